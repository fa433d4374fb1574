#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The game's log. May be written from any thread.
namespace Log {

enum class Level { INFO, WARNING, ERROR };

struct Line {
    Level level;
    std::string text;
};

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

// Of a text from outside the game (an address, an id, a name, an answer), what goes into a line of the log.
constexpr std::size_t LONGEST_OUTSIDE_TEXT = 300;
// The text on one line, its runs of blanks and control characters made one blank, cut to LONGEST_OUTSIDE_TEXT
// bytes and a whole character.
std::string Outside(std::string_view text);

// Whatever a caller gives, each line that the log writes is one line of UTF-8 of at most this many bytes.
constexpr std::size_t LONGEST_LINE = 2048;
// The line that the log writes of a text: every control or line-separating character a blank, every byte that
// is not UTF-8 a replacement character, cut to LONGEST_LINE bytes and a whole character.
std::string OneLine(std::string_view text);

// Also writes to a size-bounded file from now on. The terminal only gets warnings and errors.
void OpenFile(const std::filesystem::path& file);
void SetTerminalEnabled(bool enabled);

// Runs one handler or frame step. An error thrown in it is logged and ends that step alone.
template <class Step>
bool Attempt(Step&& step)
{
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Error(error.what());
        return false;
    }
}

// Hears every line that is logged while it lives.
class Listener {
public:
    explicit Listener(std::function<void(const Line&)> onLine);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    const std::function<void(const Line&)> onLine;
};

// Keeps every line that is logged while it lives.
class Recorder {
public:
    const std::vector<Line>& Lines() const { return lines; }
    bool Contains(std::string_view text) const;

private:
    std::vector<Line> lines;
    Listener listener{[this](const Line& line) { lines.push_back(line); }};
};

} // namespace Log
