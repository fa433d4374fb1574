/*
 * Runs the downloader against a hosted server and checks which of three documents it accepts: the
 * main one, the old one or the copy kept in the store. Each case sets both answers and the kept
 * copy, starts one download and then looks at the callback, the limit that was applied and what
 * the store holds afterwards.
 */
#include "support/HostedSceneTest.h"
#include "workshop/construction/ConstructionJsonDownloader.h"

namespace {

// The advertisement limit tells which document was applied.
std::string Document(int limit, std::string_view version = "7")
{
    return fmt::format(R"({{"version": "{}", "ad_cap": {{"ad_limit": "{}"}}}})", version, limit);
}

using DocumentDownload = HostedSceneTest;

TEST_F(DocumentDownload, FallsBackOnTheOldDocumentAndThenOnTheKeptCopy)
{
    // The sources double as advertisement limits: a document made with OLD carries limit 2, so the
    // applied limit names its source.
    enum Source { NONE, MAIN, OLD, KEPT };
    struct Case {
        Answer main;
        Answer old;
        std::string kept;
        Source accepted;
    };
    const Answer missing{"", 404};
    // A main answer with text that cannot be used leads to the old document. One that is missing,
    // blank, cut off or hanging goes straight to the kept copy. An old document of the wrong
    // version ends in failure, even with a good kept copy.
    const std::vector<Case> cases{
        {{Document(MAIN)}, {Document(OLD)}, Document(KEPT), MAIN},
        {{Document(MAIN, "8")}, {Document(OLD)}, Document(KEPT), OLD},
        {{"[1]"}, {Document(OLD)}, "", OLD},
        {{Document(MAIN, "8")}, {Document(OLD, "6")}, Document(KEPT), NONE},
        {{"<html>"}, missing, Document(KEPT), KEPT},
        {{"<html>"}, {"<html>"}, Document(KEPT), KEPT},
        {{" "}, {Document(OLD)}, Document(KEPT), KEPT},
        {{Document(MAIN), 200, CUT_OFF}, {Document(OLD)}, Document(KEPT), KEPT},
        {{"", 200, HANG}, {Document(OLD)}, Document(KEPT), KEPT},
        {missing, {Document(OLD)}, "", NONE},
        {missing, missing, Document(KEPT, "6"), NONE},
    };

    using Downloader = ConstructionJsonDownloader;
    auto& downloader = Load<Downloader>("ConstructionJsonDownloader { timeLimitMilliseconds: 500 }");
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases.data());
        host.answers = {{Downloader::CONSTRUCTION_JSON_URL, test.main},
                        {Downloader::OLD_CONSTRUCTION_JSON_URL, test.old}};
        engine.store.SetString("CONSTRUCTCTION_JSON", test.kept);

        std::vector<int> outcomes;
        downloader.Download(
            "7", [&] { outcomes.push_back(downloader.timeWarpLimits.maxConsequentAdsCount); },
            [&] { outcomes.push_back(NONE); });
        player.Wait(200ms);

        // Exactly one callback may run, and only once.
        EXPECT_THAT(outcomes, testing::ElementsAre(test.accepted));
        // An accepted document replaces the kept copy, while a failure leaves the copy as it was.
        EXPECT_EQ(engine.store.GetString("CONSTRUCTCTION_JSON"),
                  test.accepted == NONE ? test.kept : Document(test.accepted));
    }
    EXPECT_TRUE(log.Contains("Construction Json Download Timeout"));
}

} // namespace
