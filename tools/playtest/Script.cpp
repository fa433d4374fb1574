/*
 * Reads a script into lines and hands out each line's words from left to right. A position in the
 * line marks how far it has been read: Word, Number, Span and Rest move it on, while AtEnd and
 * ExpectEnd only look.
 */
#include "playtest/Script.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <map>

namespace {

constexpr std::string_view BLANKS = " \t\r";

template <class Number>
Number Parse(std::string_view word)
{
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // Without the second test "12x" would pass as 12, since from_chars stops at the first
    // character it can't use.
    if (error != std::errc{} || end != word.data() + word.size())
        throw std::runtime_error(fmt::format("'{}' is not a number", word));
    return number;
}

} // namespace

std::string ScriptLine::Word()
{
    if (AtEnd())
        throw std::runtime_error("the line ends too soon");
    const std::size_t start = text.find_first_not_of(BLANKS, position);
    // The last word has no blank after it, so npos is cut to the text's length. In "wait 5m" the
    // position goes from 0 to 4, then to 7.
    position = std::min(text.find_first_of(BLANKS, start), text.size());
    return text.substr(start, position - start);
}

bool ScriptLine::Take(std::string_view word)
{
    // Word moves the position even when the word is a different one, so it is put back for the
    // next attempt.
    const std::size_t before = position;
    if (!AtEnd() && Word() == word)
        return true;
    position = before;
    return false;
}

std::string ScriptLine::Rest()
{
    const std::size_t start = std::min(text.find_first_not_of(BLANKS, position), text.size());
    position = text.size();
    return text.substr(start);
}

int ScriptLine::Number()
{
    return Parse<int>(Word());
}

TimeSpan ScriptLine::Span()
{
    static const std::map<char, double> SECONDS_PER_UNIT{{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    const std::string word = Word();
    const auto unit = SECONDS_PER_UNIT.find(word.back());
    if (unit == SECONDS_PER_UNIT.end())
        throw std::runtime_error(fmt::format("'{}' does not end in s, m, h or d", word));
    // "-2h" gives -2 * 3600, so -7200 seconds; a lone "s" leaves an empty text, which Parse
    // rejects.
    return FromSeconds(Parse<double>(word.substr(0, word.size() - 1)) * unit->second);
}

bool ScriptLine::AtEnd() const
{
    return text.find_first_not_of(BLANKS, position) == std::string::npos;
}

void ScriptLine::ExpectEnd() const
{
    if (!AtEnd())
        throw std::runtime_error(fmt::format("'{}' is left over", text.substr(position + 1)));
}

std::vector<ScriptLine> ReadScript(const std::filesystem::path& file)
{
    std::ifstream input(file);
    if (!input || is_directory(file))
        throw std::runtime_error(fmt::format("Cannot read {}.", file.string()));
    std::vector<ScriptLine> lines;
    std::string text;
    for (int number = 1; std::getline(input, text); ++number) {
        // On a blank line nothing is found and npos + 1 wraps to 0, which erases the whole text.
        text.erase(text.find_last_not_of(BLANKS) + 1);
        if (!text.empty() && text[text.find_first_not_of(BLANKS)] != '#')
            lines.emplace_back(number, text);
    }
    return lines;
}
