/*
 * Checks how FailureLog thins out a repeating failure. The first failure is written at once, later
 * ones are only counted and summed up at growing intervals, and a success closes the outage with a
 * total. Each headline has its own count, and the caller passes in the time, so hours pass without
 * waiting.
 */
#include "engine/log/FailureLog.h"

#include "engine/log/Log.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

constexpr DateTime START = FromDate(std::chrono::January / 1 / 2030);

std::vector<std::string> Texts(const Log::Recorder& log)
{
    std::vector<std::string> texts;
    for (const Log::Line& line : log.Lines())
        texts.push_back(line.text);
    return texts;
}

TEST(FailureLog, AnOutageOfHalfAnHourWritesFourLinesOfEachKind)
{
    const Log::Recorder log;
    FailureLog failures;
    DateTime now = START;
    for (; now < START + 30min; now += 1s) {
        failures.Failed("Failed to save.", "Request to http://host/save.json failed:\n  refused.", now);
        failures.Failed("Failed to send.", "Refused.", now);
    }
    failures.Succeeded("Failed to save.", now);
    // The outage is already closed, so this second success must write nothing.
    failures.Succeeded("Failed to save.", now + 1s);

    // At one failure a second, the five minute summary counts 300 plus the first, 301. Sending
    // never succeeds here, so it gets no closing line.
    EXPECT_THAT(Texts(log),
                ElementsAre("Failed to save. Request to http://host/save.json failed: refused.",
                            "Failed to send. Refused.",
                            "Failed to save. It has failed 301 times in 5 min, and still does: Request to "
                            "http://host/save.json failed: refused.",
                            "Failed to send. It has failed 301 times in 5 min, and still does: Refused.",
                            "Failed to save. It has failed 901 times in 15 min, and still does: Request to "
                            "http://host/save.json failed: refused.",
                            "Failed to send. It has failed 901 times in 15 min, and still does: Refused.",
                            "Failed to save. It failed 1,800 times in 30 min; now it succeeds."));
}

TEST(FailureLog, SummariesComeAtMostHourlyAndANewOutageIsToldAnew)
{
    const Log::Recorder log;
    FailureLog failures;
    for (DateTime now = START; now <= START + 6h; now += 1min)
        failures.Failed("Failed.", std::string(400, 'x'), now);
    // One first line and eight summaries: the waits double from 5 min up to an hour, which puts
    // summaries at 5, 15, 35, 75, 135, 195, 255 and 315 min.
    EXPECT_EQ(log.Lines().size(), 1U + 8U);
    EXPECT_EQ(log.Lines().at(0).text, "Failed. " + std::string(300, 'x') + "...");
    EXPECT_THAT(log.Lines().back().text,
                testing::StartsWith("Failed. It has failed 316 times in 5 h 15 min"));

    failures.Succeeded("Failed.", START + 6h + 30s);
    // Minutes 0 to 360 make 361 failures, and the odd 30 s are left out of the span.
    EXPECT_EQ(log.Lines().back().text, "Failed. It failed 361 times in 6 h; now it succeeds.");
    failures.Failed("Failed.", "Again.", START + 7h);
    failures.Succeeded("Failed.", START + 7h + 20s);
    const std::vector<std::string> texts = Texts(log);
    // The count and the clock began again with the new outage.
    EXPECT_THAT(std::vector(texts.end() - 2, texts.end()),
                ElementsAre("Failed. Again.", "Failed. It failed once in 20 s; now it succeeds."));
}

} // namespace
