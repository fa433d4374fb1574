/*
 * Finds, checks and overwrites configuration values by name. ReadIni hands each meaningful line to
 * Assign, which splits it and passes both halves to Set. No entry is ever added here, so a name
 * missing from the defaults is an error.
 */
#include "engine/settings/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace {

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view BLANKS = " \t\r";
    // For text of blanks alone both searches give npos: the prefix is cut to the full size, and
    // npos + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

} // namespace

const std::string& Settings::Get(std::string_view name) const
{
    return entries[IndexOf(name)].value;
}

void Settings::Set(std::string_view name, std::string_view value)
{
    Entry& entry = entries[IndexOf(name)];
    if (entry.isValid && !entry.isValid(value))
        throw std::invalid_argument(fmt::format("Bad value for the setting '{}': {}.", name, entry.help));
    entry.value = value;
}

void Settings::Assign(std::string_view assignment)
{
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos)
        throw std::invalid_argument(fmt::format("'{}' is not of the form name=value.", assignment));
    // Splits at the first equals sign, so "a=b=c" sets a to "b=c".
    Set(Trimmed(assignment.substr(0, equals)), Trimmed(assignment.substr(equals + 1)));
}

void Settings::ReadIni(std::string_view text)
{
    while (!text.empty()) {
        // Counts the line break if there is one: 3 for "ab\ncd", then 2 for "cd".
        const std::size_t length = std::min(text.find('\n'), text.size() - 1) + 1;
        const std::string_view line = Trimmed(text.substr(0, std::min(text.find('\n'), length)));
        text.remove_prefix(length);
        if (!line.empty() && !line.starts_with('#') && !line.starts_with(';') && !line.starts_with('['))
            Assign(line);
    }
}

std::size_t Settings::IndexOf(std::string_view name) const
{
    const auto found = std::ranges::find(entries, name, &Entry::name);
    if (found == entries.end())
        throw std::invalid_argument(fmt::format("Unknown setting '{}'.", name));
    return static_cast<std::size_t>(found - entries.begin());
}
