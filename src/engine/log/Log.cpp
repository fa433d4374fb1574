#include "engine/log/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <cstdint>
#include <mutex>

namespace Log {
namespace {

constexpr std::size_t MAX_FILE_BYTES = 1 << 20;

struct Outputs {
    Outputs()
    {
        terminal->set_level(spdlog::level::warn);
        terminal->set_pattern("%l: %v");
        logger.flush_on(spdlog::level::info);
    }

    std::mutex mutex;
    spdlog::sink_ptr terminal = std::make_shared<spdlog::sinks::stderr_sink_st>();
    spdlog::logger logger{"game", terminal};
    std::vector<const Listener*> listeners;
};

Outputs& TheOutputs()
{
    static Outputs outputs;
    return outputs;
}

// Whoever calls, a line can neither begin another, forged, line, nor work a terminal, nor push the rest of
// the log out of its bounded file.
void Write(Level level, spdlog::level::level_enum severity, std::string_view text)
{
    const std::string line = OneLine(text);
    Outputs& outputs = TheOutputs();
    const std::scoped_lock lock(outputs.mutex);
    outputs.logger.log(severity, spdlog::string_view_t(line.data(), line.size()));
    for (const Listener* listener : outputs.listeners)
        listener->onLine({level, line});
}

constexpr std::string_view REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";

// The length of the UTF-8 character that begins at the text's start, or 0 where none does: a stray or
// overlong byte, a surrogate, or a code point past U+10FFFF.
std::size_t CharacterLength(std::string_view text)
{
    const auto byte = [&](std::size_t at) {
        return at < text.size() ? static_cast<unsigned char>(text[at]) : 0U;
    };
    const unsigned lead = byte(0);
    const auto follows = [&](std::size_t count, unsigned low = 0x80, unsigned high = 0xBF) {
        if (byte(1) < low || byte(1) > high)
            return false;
        for (std::size_t at = 2; at <= count; ++at)
            if ((byte(at) & 0xC0U) != 0x80U)
                return false;
        return true;
    };
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return follows(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF)
        return follows(2, lead == 0xE0 ? 0xA0 : 0x80, lead == 0xED ? 0x9F : 0xBF) ? 3 : 0;
    if (lead >= 0xF0 && lead <= 0xF4)
        return follows(3, lead == 0xF0 ? 0x90 : 0x80, lead == 0xF4 ? 0x8F : 0xBF) ? 4 : 0;
    return 0;
}

std::uint32_t CodePoint(std::string_view character)
{
    const auto byte = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(character[at]));
    };
    switch (character.size()) {
    case 1: return byte(0);
    case 2: return (byte(0) & 0x1FU) << 6 | (byte(1) & 0x3FU);
    case 3: return (byte(0) & 0x0FU) << 12 | (byte(1) & 0x3FU) << 6 | (byte(2) & 0x3FU);
    default:
        return (byte(0) & 0x07U) << 18 | (byte(1) & 0x3FU) << 12 | (byte(2) & 0x3FU) << 6 | (byte(3) & 0x3FU);
    }
}

// What ends a line, works a terminal or turns the text's direction where it is shown: the C0 and C1 controls,
// the line and paragraph separators, and the direction marks that could disguise a line.
bool IsBreaking(std::uint32_t codePoint)
{
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F) || codePoint == 0x2028 ||
           codePoint == 0x2029 || (codePoint >= 0x202A && codePoint <= 0x202E) ||
           (codePoint >= 0x2066 && codePoint <= 0x2069);
}

// Calls onCharacter with each character of the text as UTF-8, a byte that is none as the replacement
// character, and whether it breaks a line.
template <class OnCharacter>
void ForEachCharacter(std::string_view text, OnCharacter&& onCharacter)
{
    while (!text.empty()) {
        const std::size_t length = CharacterLength(text);
        if (length == 0) {
            onCharacter(REPLACEMENT_CHARACTER, false);
            text.remove_prefix(1);
            continue;
        }
        const std::string_view character = text.substr(0, length);
        onCharacter(character, IsBreaking(CodePoint(character)));
        text.remove_prefix(length);
    }
}

// Cut, at a whole character, to at most the length and what tells that it was cut.
std::string Cut(std::string line, std::size_t longest)
{
    if (line.size() <= longest)
        return line;
    std::size_t end = longest;
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0U) == 0x80U)
        --end;
    line.resize(end);
    return line + "...";
}

} // namespace

void Info(std::string_view text)
{
    Write(Level::INFO, spdlog::level::info, text);
}

void Warning(std::string_view text)
{
    Write(Level::WARNING, spdlog::level::warn, text);
}

void Error(std::string_view text)
{
    Write(Level::ERROR, spdlog::level::err, text);
}

std::string Outside(std::string_view text)
{
    std::string line;
    ForEachCharacter(text, [&](std::string_view character, bool isBreaking) {
        if (!isBreaking && character != " ")
            line += character;
        else if (!line.empty() && line.back() != ' ')
            line += ' ';
    });
    if (!line.empty() && line.back() == ' ')
        line.pop_back();
    return Cut(std::move(line), LONGEST_OUTSIDE_TEXT);
}

std::string OneLine(std::string_view text)
{
    std::string line;
    line.reserve(std::min(text.size(), LONGEST_LINE + 4));
    ForEachCharacter(text, [&](std::string_view character, bool isBreaking) {
        // Past the cut, nothing is kept but what tells that the line was cut.
        if (line.size() <= LONGEST_LINE)
            line += isBreaking ? std::string_view(" ") : character;
    });
    return Cut(std::move(line), LONGEST_LINE);
}

void OpenFile(const std::filesystem::path& file)
{
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), MAX_FILE_BYTES, 1);
    sink->set_pattern("%Y-%m-%d %T.%e %l: %v");
    Outputs& outputs = TheOutputs();
    const std::scoped_lock lock(outputs.mutex);
    outputs.logger.sinks() = {outputs.terminal, sink};
}

void SetTerminalEnabled(bool enabled)
{
    TheOutputs().terminal->set_level(enabled ? spdlog::level::warn : spdlog::level::off);
}

Listener::Listener(std::function<void(const Line&)> onLine) : onLine(std::move(onLine))
{
    const std::scoped_lock lock(TheOutputs().mutex);
    TheOutputs().listeners.push_back(this);
}

Listener::~Listener()
{
    const std::scoped_lock lock(TheOutputs().mutex);
    std::erase(TheOutputs().listeners, this);
}

bool Recorder::Contains(std::string_view text) const
{
    return std::ranges::any_of(lines, [&](const Line& line) { return line.text.find(text) != text.npos; });
}

} // namespace Log
