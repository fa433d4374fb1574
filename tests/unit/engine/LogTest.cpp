/*
 * Checks that text reaches the log as single, bounded lines of valid UTF-8. Log::Outside tidies a
 * piece of foreign text before it goes into a message, while the writer guards whole lines whoever
 * wrote them. A Recorder captures the lines for comparison, and OnceLog is checked for writing one
 * line per key.
 */
#include "engine/log/Log.h"

#include "engine/log/OnceLog.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(Log, TextFromOutsideGoesIntoALineOnOneLineAndCut)
{
    const std::string longId(5086, 'w');
    // "é" takes two bytes, the second of which would be cut off.
    const std::string accents = std::string(299, 'x') + "\xC3\xA9" + "tail";
    // Control characters become spaces, runs of blanks shrink to one and the end is trimmed. Each
    // byte that is not valid UTF-8 gives its own replacement mark, so an encoded surrogate of
    // three bytes gives three.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"winter", "winter"},
        {"Not found:\r\n  <html>\t</html>\n", "Not found: <html> </html>"},
        {"red\x1B[31m\x7Fgone", "red [31m gone"},
        {longId, std::string(300, 'w') + "..."},
        {accents, std::string(299, 'x') + "..."},
        // C1 controls, the line and paragraph separators, and bytes that are no UTF-8.
        {"ev\u009b31mRED\u0085NEL\u2028LS\u2029PS", "ev 31mRED NEL LS PS"},
        {"bad\xFF\xC0\xAF"
         "end\xE2\x82",
         "bad\uFFFD\uFFFD\uFFFDend\uFFFD\uFFFD"},
        {"\xED\xA0\x80 surrogate", "\uFFFD\uFFFD\uFFFD surrogate"},
    };
    for (const auto& [text, line] : cases)
        EXPECT_EQ(Log::Outside(text), line);
}

// Whoever writes it, a line cannot forge another, work a terminal, or push the rest of the log out of its
// file.
TEST(Log, TheWriterKeepsEveryLineOneBoundedLineOfUtf8)
{
    // The process number keeps test processes that run at the same time out of each other's
    // folder.
    const auto folder = std::filesystem::temp_directory_path() / ("log-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const Log::Recorder log;
    Log::OpenFile(folder / "game.log");
    Log::Info("first line");
    const std::string forged =
        "picture \n2030-01-01 00:00:00.000 error: FAKE LINE\x1b[31m\r\u0085\u2028\xFF" +
        std::string(1 << 20, 'x');
    Log::Error(forged);
    Log::Info("last line");

    ASSERT_EQ(log.Lines().size(), 3U);
    const std::string& written = log.Lines()[1].text;
    // Unlike Log::Outside, the writer swaps characters one for one: the carriage return, U+0085
    // and U+2028 leave three spaces.
    EXPECT_THAT(written,
                testing::StartsWith("picture  2030-01-01 00:00:00.000 error: FAKE LINE [31m   \uFFFDxxx"));
    EXPECT_THAT(written, testing::EndsWith("x..."));
    // The limit counts the bytes before the three dots.
    EXPECT_EQ(written.size(), Log::LONGEST_LINE + 3);

    std::ifstream file(folder / "game.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    // Reading the file line by line shows that the line break in the forged text did not start a
    // fourth line.
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_THAT(lines[0], testing::EndsWith("info: first line"));
    EXPECT_THAT(lines[1], testing::HasSubstr("error: picture  2030-01-01"));
    EXPECT_THAT(lines[2], testing::EndsWith("info: last line"));
    std::filesystem::remove_all(folder);
}

TEST(OnceLog, EachKeyIsToldOnce)
{
    const Log::Recorder log;
    OnceLog once;
    for (int time = 0; time < 3; ++time) {
        once.Error("a", "A is broken.");
        once.Error("b", "B is broken.");
    }
    ASSERT_EQ(log.Lines().size(), 2U);
    EXPECT_EQ(log.Lines()[1].text, "B is broken.");
}

} // namespace
