/*
 * Drives the download manager against a scripted host and a real folder, so each test can change
 * what the host serves and then see what is fetched, kept or refused. A test publishes bytes with
 * a matching catalogue, restarts the manager where it must forget its memory, and asks for a size
 * or an asset. Successes and failures land in one list, in the order they arrive.
 */
#include "engine/files/Files.h"
#include "services/downloads/RemoteAssetDownloadManager.h"
#include "support/HostedSceneTest.h"

using testing::ElementsAre;

namespace {

struct Text {
    static Text Parse(std::string_view bytes)
    {
        // Gives the tests bytes that match their catalogue entry and still cannot become an asset.
        if (bytes == "rubbish")
            throw std::invalid_argument("Not a text.");
        return {std::string(bytes)};
    }

    std::string value;
};

class Downloads : public HostedSceneTest {
protected:
    static constexpr char TANK_PATH[] = "/assets/Tank.txt";

    Downloads()
    {
        PublishTank("first version");
        Restart();
    }

    // Updates the asset and its catalogue entry together, so size and digest agree. Tests that
    // want a mismatch overwrite the host's answer for TANK_PATH afterwards.
    void PublishTank(const std::string& bytes)
    {
        host.answers[TANK_PATH] = {bytes};
        host.answers["/catalogue.json"] = {
            Catalogue{{{"Tank.txt", std::ssize(bytes), Catalogue::Sha256(bytes)}}}.Write()};
    }

    // Drops what the manager holds in memory but leaves the folder alone, so whatever is still
    // served without a fetch came from disk.
    void Restart()
    {
        Scene::Destroy(manager);
        manager =
            &Load<RemoteAssetDownloadManager>("RemoteAssetDownloadManager { timeLimitMilliseconds: 500 }");
    }

    // The one answer that a request gets.
    std::string Await()
    {
        // An answer left over from an earlier request would be taken for this one's, so the list
        // must be empty before the wait and is emptied again after it.
        EXPECT_TRUE(answers.empty());
        player.Wait(200ms);
        EXPECT_EQ(answers.size(), 1);
        return std::exchange(answers, {}).at(0);
    }

    // Only sends the request; the caller must run frames before an answer can be expected.
    void Ask(const std::string& name)
    {
        manager->DownloadAsync<Text>(
            name, [&](std::shared_ptr<const Text> text) { answers.push_back((lastAsset = text)->value); },
            [&](float value) { progress.push_back(value); }, noteError);
    }

    std::string Download(const std::string& name = "Tank")
    {
        Ask(name);
        return Await();
    }

    std::string Size(const std::string& name = "Tank")
    {
        manager->GetPrefabRequiredDownloadSize(
            name, [&](const std::string&, std::int64_t size) { answers.push_back(std::to_string(size)); },
            noteError);
        return Await();
    }

    std::vector<std::filesystem::path> KeptFiles() const
    {
        // The folder may not exist before the first asset is kept; the error code turns that into
        // an empty list instead of an exception.
        std::error_code mayBeAbsent;
        return {std::filesystem::directory_iterator(folder.path / "assets", mayBeAbsent), {}};
    }

    RemoteAssetDownloadManager* manager = nullptr;
    std::vector<std::string> answers;
    std::vector<float> progress;
    std::shared_ptr<const Text> lastAsset;
    const DownloadManager::ErrorCallback noteError = [&](const std::string& name) {
        answers.push_back("failed " + name);
    };
};

TEST_F(Downloads, AnAssetIsFetchedOnceAndThenServesWithoutTheHost)
{
    EXPECT_EQ(Size(), "13");
    EXPECT_EQ(Download(), "first version");
    // Taking the list also clears it, so the check at the end proves that no later download
    // reported progress.
    EXPECT_EQ(std::exchange(progress, {}).back(), 1);
    // Holding the first asset keeps its address in use, so equal pointers below mean the same
    // object and not a new one in its old place.
    const auto first = lastAsset;
    Download();
    EXPECT_EQ(lastAsset, first);

    // The second round has no host at all, so both the size and the asset must come from what was
    // kept.
    for (const bool isDown : {false, true}) {
        host.SetDown(isDown);
        Restart();
        EXPECT_EQ(Size(), "0");
        EXPECT_EQ(Download(), "first version");
    }
    EXPECT_EQ(host.CountRequests(TANK_PATH), 1);
    EXPECT_TRUE(progress.empty());
}

TEST_F(Downloads, ANewVersionOrADamagedCopyIsFetchedAgain)
{
    Download();
    PublishTank("second");
    Restart();
    EXPECT_EQ(Download(), "second");
    ASSERT_EQ(KeptFiles().size(), 1);

    // "sekond" is as long as "second", so the size cannot reveal the change; the digest has to.
    // The required size is then the full 6 bytes again.
    Files::Replace(KeptFiles()[0], "sekond");
    Restart();
    EXPECT_EQ(Size(), "6");
    EXPECT_EQ(Download(), "second");
}

TEST_F(Downloads, ABadFileFailsAndIsNotKeptAndTheRetryStartsAfresh)
{
    // The last three answers arrive whole but differ from the catalogue: too short, too long, and
    // the right 13 bytes in length with one letter changed.
    for (const Answer& bad : {Answer{"", 404}, Answer{"", 200, HANG}, Answer{"first version", 200, CUT_OFF},
                              Answer{"first"}, Answer{"first version and more"}, Answer{"first versioN"}}) {
        host.answers[TANK_PATH] = bad;
        EXPECT_EQ(Download(), "failed Tank") << bad.body;
    }
    // Here size and digest are right and Parse throws, which must also leave no file behind.
    PublishTank("rubbish");
    EXPECT_EQ(Download(), "failed Tank");
    EXPECT_TRUE(KeptFiles().empty());

    PublishTank("mended");
    EXPECT_EQ(Download(), "mended");
}

TEST_F(Downloads, ABadCatalogueOffersNothing)
{
    // Has to exist before the loop to record what the bad catalogues cause to be logged.
    const Log::Recorder log;
    const std::string digest = Catalogue::Sha256("first version");
    const std::string forgedName =
        "\n2030-01-01 00:00:00.000 error: FAKE LINE\x1b[31m" + std::string(1 << 20, 'x');
    // Besides broken JSON, the cases cover a file name and a digest that climb out of the folder,
    // a size one byte over the limit, a fraction, a number too large for 64 bits, a name of over a
    // million characters with a line break in it, and a million nested lists.
    for (const std::string& bad :
         {std::string("<html>"), std::string(R"({"assets": [7]})"),
          Catalogue{{{"Tank./../../save", 13, digest}}}.Write(),
          Catalogue{{{"Tank.txt", 13, "/../save"}}}.Write(),
          Catalogue{{{"Tank.txt", Catalogue::MAX_ASSET_BYTES + 1, digest}}}.Write(),
          R"({"assets": [{"file": "Tank.txt", "size": 13.5, "sha256": ")" + digest + R"("}]})",
          R"({"assets": [{"file": "Tank.txt", "size": 1e30, "sha256": ")" + digest + R"("}]})",
          Catalogue{{{forgedName, 13, digest}}}.Write(), "{\"assets\": [" + std::string(1 << 20, '[')}) {
        host.answers["/catalogue.json"] = {bad};
        EXPECT_EQ(Size(), "failed Tank") << bad.substr(0, 100);
    }
    // The host's text goes into the log as outside text.
    for (const Log::Line& line : log.Lines())
        EXPECT_LE(line.text.size(), 2 * Log::LONGEST_OUTSIDE_TEXT) << line.text.substr(0, 100);
}

TEST_F(Downloads, ASilentHostIsWaitedForOnlyOnce)
{
    Download();
    Restart();
    host.answers["/catalogue.json"].manner = HANG;
    // Forgets the requests of the first download, so the count below covers only the restarted
    // manager.
    host.requests.clear();
    EXPECT_EQ(Size(), "0");
    EXPECT_EQ(Download(), "first version");
    // Size already met the silence, so Download must go by that result and the kept copy without
    // asking for the catalogue again.
    EXPECT_EQ(host.requests.size(), 1);
}

TEST_F(Downloads, AnUnknownNameFailsAfterTheFramesCompletions)
{
    EXPECT_EQ(Size("tank"), "failed tank");
    Download();
    // Uses Ask because two answers are due and Await accepts exactly one. Tank was asked for
    // second yet is answered first: a failure known at once still waits behind the completions of
    // that frame.
    Ask("Nothing");
    Ask("Tank");
    player.RunFrame();
    EXPECT_THAT(answers, ElementsAre("first version", "failed Nothing"));
}

} // namespace
