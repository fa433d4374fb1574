#pragma once

#include "engine/time/Time.h"

#include <filesystem>
#include <string>
#include <vector>

// One line of a playtest, read word by word. What is missing or malformed throws std::runtime_error.
class ScriptLine {
public:
    ScriptLine(int number, std::string text) : number(number), text(std::move(text)) {}

    std::string Word();
    // Takes the next word only if it is the given one.
    bool Take(std::string_view word);
    // All that is left, which may be nothing.
    std::string Rest();
    int Number();
    // Such as "90s", "0.1s", "5m", "-2h" or "3d".
    TimeSpan Span();

    bool AtEnd() const;
    void ExpectEnd() const;

    int number;
    std::string text;

private:
    std::size_t position = 0;
};

// The lines of a file, without blank ones and comments.
std::vector<ScriptLine> ReadScript(const std::filesystem::path& file);
