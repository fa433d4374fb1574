#include "engine/log/Log.h"

#include "engine/log/OnceLog.h"

#include <gmock/gmock.h>

namespace {

TEST(Log, TextFromOutsideGoesIntoALineOnOneLineAndCut)
{
    const std::string longId(5086, 'w');
    // "é" takes two bytes, the second of which would be cut off.
    const std::string accents = std::string(299, 'x') + "\xC3\xA9" + "tail";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"winter", "winter"},
        {"Not found:\r\n  <html>\t</html>\n", "Not found: <html> </html>"},
        {"red\x1B[31m\x7Fgone", "red [31m gone"},
        {longId, std::string(300, 'w') + "..."},
        {accents, std::string(299, 'x') + "..."},
    };
    for (const auto& [text, line] : cases)
        EXPECT_EQ(Log::Outside(text), line);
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
