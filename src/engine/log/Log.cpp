#include "engine/log/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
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

void Write(Level level, spdlog::level::level_enum severity, std::string_view text)
{
    Outputs& outputs = TheOutputs();
    const std::scoped_lock lock(outputs.mutex);
    outputs.logger.log(severity, spdlog::string_view_t(text.data(), text.size()));
    for (const Listener* listener : outputs.listeners)
        listener->onLine({level, std::string(text)});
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
    for (const char character : text) {
        // A control character could also work a terminal that shows the log.
        const bool isSpace =
            static_cast<unsigned char>(character) < ' ' || character == '\x7F' || character == ' ';
        if (!isSpace)
            line += character;
        else if (!line.empty() && line.back() != ' ')
            line += ' ';
    }
    if (!line.empty() && line.back() == ' ')
        line.pop_back();
    if (line.size() <= LONGEST_OUTSIDE_TEXT)
        return line;
    std::size_t end = LONGEST_OUTSIDE_TEXT;
    // Not within a character of UTF-8.
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
        --end;
    return line.substr(0, end) + "...";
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
