#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "services/cloud/EmbeddedCloudDatabase.h"
#include "services/cloud/HttpCloudDatabase.h"
#include "services/cloud/SafeName.h"
#include "services/database/DatabaseManager.h"
#include "services/pictures/TextureDownloader.h"
#include "support/LoopbackServer.h"
#include "support/SceneTest.h"

#include <QBuffer>

using CloudJson::Json;

namespace {

// A JSON-tree service on this machine. It ignores queries, so the client has to order and limit.
struct Service {
    Service()
    {
        server.handler = [this](const LoopbackServer::Request& request) -> LoopbackServer::Answer {
            if (failure)
                return *failure;
            const std::string path =
                request.path.substr(1, request.path.size() - std::string("/.json").size());
            if (request.method == "PUT")
                tree.Write(path, CloudJson::Parse(request.body));
            if (request.method == "PATCH")
                for (const Json members = CloudJson::Parse(request.body);
                     const auto& [key, value] : CloudJson::Members(members))
                    tree.Write(path.empty() ? key : path + '/' + key, *value);
            return {CloudJson::Dump(tree.Read(path))};
        };
    }

    Settings AsCloudHost() const
    {
        Settings settings = DefaultSettings();
        settings.Set("cloud_host", server.Url());
        return settings;
    }

    TemporaryFolder treeFolder;
    JsonTree tree{treeFolder.path / "tree.db"};
    LoopbackServer server;
    std::optional<LoopbackServer::Answer> failure;
};

class Cloud : public Service, public SceneTest {
protected:
    Cloud() : SceneTest(AsCloudHost()) {}

    CloudAnswer Await(const std::function<void(CloudDatabase::Callback)>& request)
    {
        std::vector<CloudAnswer> answers;
        request([&](CloudAnswer answer) { answers.push_back(std::move(answer)); });
        EXPECT_TRUE(answers.empty());
        player.Wait(200ms);
        EXPECT_EQ(answers.size(), 1U);
        return answers.at(0);
    }

    CloudAnswer Get(CloudDatabase& cloud, const std::string& path)
    {
        return Await([&](auto callback) { cloud.Get(path, callback); });
    }

    EmbeddedCloudDatabase embedded{folder.path / "cloud", folder.path / "seeds", clock.UtcNow(),
                                   engine.dispatcher, engine.background};
    HttpCloudDatabase remote{engine.http, engine.dispatcher, server.Url(), "s3cret&token", 300ms};
};

class EitherCloud : public Cloud, public testing::WithParamInterface<bool> {
protected:
    std::string Read(const std::string& path) { return CloudJson::Dump(Get(cloud, path).value); }
    void Write(const std::string& path, const Json& value)
    {
        EXPECT_TRUE(Await([&](auto callback) { cloud.Put(path, value, callback); }).Succeeded());
    }

    CloudDatabase& cloud = GetParam() ? static_cast<CloudDatabase&>(remote) : embedded;
};

INSTANTIATE_TEST_SUITE_P(Forms, EitherCloud, testing::Bool());

TEST_P(EitherCloud, AWriteReplacesItsWholeNodeAndNoOther)
{
    EXPECT_TRUE(Get(cloud, "users/a").Succeeded());
    Write("users/ab", 1);
    Write("users/a", CloudJson::Parse(R"({"old": 1})"));
    Write("users/a", CloudJson::Parse(R"({"list": [7, {"x": "y"}], "empty": []})"));
    EXPECT_EQ(Read("users"), R"({"a":{"list":[7,{"x":"y"}]},"ab":1})");
    EXPECT_EQ(Read("users/a/list/1/x"), R"("y")");
    EXPECT_EQ(Read("users/a/old"), "null");
}

TEST_P(EitherCloud, ADecimalKeepsAllItsDigits)
{
    const Decimal exact = Decimal::Parse("1.2345678901234567890123456789");
    Write("share", CloudJson::FromDecimal(exact));
    EXPECT_EQ(CloudJson::ToDecimal(Get(cloud, "share").value).ToString(), exact.ToString());
}

TEST_P(EitherCloud, AQueryIsOrderedAndLimited)
{
    Write("dates", CloudJson::Parse(R"({"a": {"start": 30}, "b": {"start": 100}, "c": {"start": 9.5}})"));
    const CloudAnswer answer = Await([&](auto callback) { cloud.Query("dates", {"start", 2}, callback); });
    EXPECT_EQ(CloudJson::Dump(answer.value), R"({"c":{"start":9.5},"a":{"start":30}})");
}

TEST_P(EitherCloud, OfABurstOfWritesOnlyTheFirstAndTheLatestAreSent)
{
    int answers = 0;
    for (int value = 1; value <= 60; ++value)
        cloud.Put("save", value, [&](const CloudAnswer& answer) { answers += answer.Succeeded(); });
    player.Wait(200ms);
    EXPECT_EQ(answers, 60);
    EXPECT_EQ(server.requests.size(), GetParam() ? 2U : 0U);
    EXPECT_EQ(Read("save"), "60");
}

TEST_F(Cloud, ABadAnswerIsAFailureThatDoesNotGiveAwayTheToken)
{
    using Manner = LoopbackServer::Manner;
    for (const LoopbackServer::Answer& bad : {LoopbackServer::Answer{"null", 401},
                                              {"<html>"},
                                              {""},
                                              {std::string(999, '[')},
                                              {"[1, 2]", 200, Manner::CUT_OFF},
                                              {"1", 200, Manner::HANG}}) {
        failure = bad;
        const CloudAnswer answer = Get(remote, "node");
        EXPECT_FALSE(answer.Succeeded()) << bad.body;
        EXPECT_THAT(answer.error, testing::Not(testing::HasSubstr("s3cret")));
    }
    EXPECT_THAT(server.requests.at(0).query, testing::StartsWith("auth=s3cret"));
}

TEST_F(Cloud, EveryRequestKeepsTheHostsPathAndQueryAndTheLogNeverSeesTheToken)
{
    tree.Write("dates", CloudJson::Parse(R"({"a": {"start": 30}, "b": {"start": 100}})"));
    server.handler = [this](const LoopbackServer::Request& request) -> LoopbackServer::Answer {
        if (failure)
            return *failure;
        const std::string path = request.path.substr(std::string_view("/prefix/").size());
        if (request.method == "PUT")
            return {"", 204};
        return {CloudJson::Dump(tree.Read(path.substr(0, path.size() - std::string_view(".json").size())))};
    };
    for (const std::string hostEnd : {"/prefix?ns=marrowfield", "/prefix/?ns=marrowfield"}) {
        server.requests.clear();
        HttpCloudDatabase cloud(engine.http, engine.dispatcher, server.Url() + hostEnd, "s3cret&token");
        EXPECT_EQ(Get(cloud, "dates/a").value, CloudJson::Parse(R"({"start": 30})"));
        EXPECT_EQ(Await([&](auto callback) {
                      cloud.Query("dates", {"start", 1}, callback);
                  }).value,
                  CloudJson::Parse(R"({"a": {"start": 30}})"));
        EXPECT_TRUE(Await([&](auto callback) { cloud.Put("users/a b", 1, callback); }).Succeeded());
        failure = {"", 503};
        const std::string error = Get(cloud, "users/a").error;
        failure.reset();

        std::vector<std::string> targets;
        for (const LoopbackServer::Request& request : server.requests)
            targets.push_back(request.method + " " + request.path + "?" + request.query);
        EXPECT_THAT(
            targets,
            testing::ElementsAre(
                "GET /prefix/dates/a.json?ns=marrowfield&auth=s3cret%26token",
                "GET "
                "/prefix/dates.json?ns=marrowfield&orderBy=%22start%22&limitToFirst=1&auth=s3cret%26token",
                "PUT /prefix/users/a%20b.json?ns=marrowfield&print=silent&auth=s3cret%26token",
                "GET /prefix/users/a.json?ns=marrowfield&auth=s3cret%26token"));
        EXPECT_EQ(error, "Request to " + server.Url() +
                             "/prefix/users/a.json?ns=marrowfield&auth=... failed: HTTP status 503.");
    }
}

TEST_F(Cloud, TheWritesOfAFrameGoAsOneRequestOfWhatChangedAndNowAndThenWhole)
{
    const auto write = [&](const char* save, const char* state) {
        server.requests.clear();
        remote.Put("users/a/save", CloudJson::Parse(save));
        remote.Put("users/a/state", CloudJson::Parse(state));
        player.Wait(200ms);
        std::vector<std::string> sent;
        for (const LoopbackServer::Request& request : server.requests)
            sent.push_back(request.method + " " + request.path + " " + request.body);
        EXPECT_EQ(
            CloudJson::Dump(tree.Read("users/a")),
            CloudJson::Dump(CloudJson::Parse(fmt::format(R"({{"save": {}, "state": {}}})", save, state))));
        return sent;
    };
    EXPECT_THAT(
        write(R"({"CASH": "1", "OLD": "x"})", R"({"amount": 1, "steps": [1, 2]})"),
        testing::ElementsAre(
            R"(PATCH /users/a.json {"save":{"CASH":"1","OLD":"x"},"state":{"amount":1,"steps":[1,2]}})"));
    EXPECT_THAT(write(R"({"CASH": "2"})", R"({"amount": 2, "steps": [1, 2]})"),
                testing::ElementsAre(R"(PATCH /users/a.json {"save":{"CASH":"2"},"state/amount":2})"));
    EXPECT_THAT(write(R"({"CASH": "3"})", R"({"amount": 2, "steps": [1, 2]})"),
                testing::ElementsAre(R"(PUT /users/a/save/CASH.json "3")"));

    // The state's sixty-first write goes whole; the save went whole at its second, which lost a member.
    for (int change = 3; change <= HttpCloudDatabase::CHANGES_BETWEEN_WHOLE_WRITES; ++change)
        write(R"({"CASH": "3"})", fmt::format(R"({{"amount": {}, "steps": [1, 2]}})", change).c_str());
    EXPECT_THAT(
        write(R"({"CASH": "4"})", R"({"amount": 2, "steps": [1, 2]})"),
        testing::ElementsAre(R"(PATCH /users/a.json {"save/CASH":"4","state":{"amount":2,"steps":[1,2]}})"));

    server.requests.clear();
    remote.Put("events/x", 1);
    remote.Put("offers", 2);
    player.Wait(200ms);
    ASSERT_EQ(server.requests.size(), 1U);
    EXPECT_EQ(server.requests[0].path + " " + server.requests[0].body, R"(/.json {"events/x":1,"offers":2})");

    server.SetDown(true);
    remote.Put("users/a/save", CloudJson::Parse(R"({"CASH": "5"})"));
    player.Wait(200ms);
    server.SetDown(false);
    EXPECT_THAT(write(R"({"CASH": "6"})", R"({"amount": 2, "steps": [1, 2]})"),
                testing::ElementsAre(R"(PUT /users/a/save.json {"CASH":"6"})"));
}

TEST_F(Cloud, AnOrderedQueryThatTheCloudRefusesIsOrderedOnTheDeviceAndToldOnce)
{
    const Log::Recorder log;
    tree.Write("dates", CloudJson::Parse(R"({"a": {"start": 30}, "b": {"start": 100}, "c": {"start": 9}})"));
    server.handler = [this](const LoopbackServer::Request& request) -> LoopbackServer::Answer {
        if (request.query.find("orderBy") != std::string::npos)
            return {
                R"({"error": "Index not defined, add \".indexOn\": \"start\", for path \"/dates\", to the rules"})",
                400};
        return {CloudJson::Dump(tree.Read("dates"))};
    };
    for (int query = 0; query < 2; ++query)
        EXPECT_EQ(CloudJson::Dump(Await([&](auto callback) {
                                      remote.Query("dates", {"start", 2}, callback);
                                  }).value),
                  R"({"c":{"start":9},"a":{"start":30}})");
    EXPECT_EQ(server.requests.size(), 3U);
    EXPECT_EQ(
        std::ranges::count_if(
            log.Lines(),
            [](const Log::Line& line) {
                return line.text.find(
                           R"(Index not defined, add ".indexOn": "start", for path "/dates", to the rules)") !=
                       std::string::npos;
            }),
        1);
}

TEST_F(Cloud, ARefusedTokenIsToldOnceAndEachFailureSaysWhatTheCloudSaid)
{
    const Log::Recorder log;
    failure = {R"({"error" : "Could not parse auth token."})", 401};
    for (int request = 0; request < 3; ++request)
        EXPECT_THAT(Get(remote, "events/dates").error,
                    testing::EndsWith("HTTP status 401. Could not parse auth token."));
    // The token is taken, and the rules keep the player's node from it.
    failure = {R"({"error" : "Permission denied"})", 401};
    for (int request = 0; request < 3; ++request)
        EXPECT_THAT(Get(remote, "users/a/save").error,
                    testing::EndsWith("HTTP status 401. Permission denied"));
    EXPECT_TRUE(
        Await([&](auto callback) { remote.Put("users/a/save", 1, callback); }).error.ends_with("denied"));
    failure = {"<html><body>\n  Bad gateway\n</body></html>", 502};
    EXPECT_THAT(Get(remote, "users/a").error,
                testing::EndsWith("HTTP status 502. <html><body> Bad gateway </body></html>"));
    failure = {"<p>No such page: /users/a.json?auth=s3cret%26token</p>", 404};
    EXPECT_THAT(Get(remote, "users/a").error,
                testing::EndsWith("HTTP status 404. <p>No such page: /users/a.json?auth=...</p>"));
    // Quoted where the line is cut, or escaped in JSON, the token is still hidden.
    for (const std::string& refusal : {std::string(276, '.') + " /users/a.json?auth=s3cret%26token",
                                       std::string(R"({"error": "No access for s3cret\u0026token"})")}) {
        failure = {refusal, 403};
        EXPECT_THAT(Get(remote, "users/a").error, testing::Not(testing::HasSubstr("s3c"))) << refusal;
    }
    failure = {"<html>Welcome</html>", 200};
    EXPECT_THAT(Get(remote, "users/a").error, testing::StartsWith("The cloud's answer is no JSON"));
    EXPECT_EQ(std::ranges::count_if(log.Lines(),
                                    [](const Log::Line& line) {
                                        return line.text ==
                                               "The cloud refuses the token that cloud_token gives.";
                                    }),
              1);
    EXPECT_EQ(std::ranges::count_if(log.Lines(),
                                    [](const Log::Line& line) {
                                        return line.text.starts_with(
                                                   "The cloud refuses this player's node users/a: ") &&
                                               line.text.ends_with("docs/live-operations.md says why.");
                                    }),
              1);
}

TEST_F(Cloud, TheEmbeddedFormIsSeededOnceFromTheMomentOfItsFirstUse)
{
    Files::Replace(folder.path / "seeds/events.json", R"({"events/dates": {"end": "{now+14d}"}})");
    EXPECT_EQ(Get(embedded, "events/dates/end").value, 1'893'456'000 + 14 * 86'400);

    EmbeddedCloudDatabase later(folder.path / "cloud", folder.path / "seeds", clock.UtcNow() + 48h,
                                engine.dispatcher, engine.background);
    EXPECT_EQ(Get(later, "events/dates/end").value, 1'893'456'000 + 14 * 86'400);
}

struct ScoreModel {
    static constexpr std::string_view DATA_PATH = "users/{user}/score";

    static ScoreModel FromJson(const Json& json) { return {CloudJson::ToInt(json)}; }
    Json ToJson() const { return score; }
    static ScoreModel FromData(int data) { return {data}; }
    int ToData() const { return score; }

    int score;
};

class TypedCloud : public Cloud {
protected:
    TypedCloud() { Load("DatabaseManager {}"); }

    std::optional<int> Fetch()
    {
        std::vector<std::optional<int>> answers;
        DatabaseManager::FetchData<ScoreModel>([&](std::optional<int> score) { answers.push_back(score); });
        player.Wait(100ms);
        EXPECT_EQ(answers.size(), 1U);
        return answers.at(0);
    }

    void Store(int score)
    {
        DatabaseManager::SetData<ScoreModel>(score);
        player.Wait(100ms);
    }
};

TEST_F(TypedCloud, SignedOutADocumentLivesOnTheDeviceAlone)
{
    EXPECT_EQ(Fetch(), std::nullopt);
    Store(5);
    EXPECT_EQ(Fetch(), 5);
    EXPECT_TRUE(server.requests.empty());

    ASSERT_TRUE(exists(folder.path / "data_cache/score.bin"));
    Files::Replace(folder.path / "data_cache/score.bin", "rubbish");
    EXPECT_EQ(Fetch(), std::nullopt);
}

TEST_F(TypedCloud, APlayersDocumentIsNotOverwrittenBeforeItHasBeenRead)
{
    tree.Write("users/ann/score", 100);
    DatabaseManager::SetUserId("ann");
    failure = {"", 500};
    EXPECT_EQ(Fetch(), std::nullopt);
    failure.reset();
    Store(1);
    EXPECT_EQ(Fetch(), 100);

    Store(101);
    EXPECT_EQ(tree.Read("users/ann/score"), 101);
    server.SetDown(true);
    EXPECT_EQ(Fetch(), 101);
    EXPECT_TRUE(exists(folder.path / "data_cache/users_ann_score.bin"));
}

TEST_F(TypedCloud, AWriteMadeOfflineOnTheCloudsCopyReplacesItAtTheNextRead)
{
    tree.Write("users/ann/score", 100);
    DatabaseManager::SetUserId("ann");
    EXPECT_EQ(Fetch(), 100);
    server.SetDown(true);
    Store(101);
    // The next run, still offline, has not read the cloud.
    DatabaseManager::SetUserId("");
    DatabaseManager::SetUserId("ann");
    EXPECT_EQ(Fetch(), 101);
    Store(102);

    server.SetDown(false);
    EXPECT_EQ(Fetch(), 102);
    player.Wait(100ms);
    EXPECT_EQ(tree.Read("users/ann/score"), 102);
    EXPECT_FALSE(exists(folder.path / "data_cache/users_ann_score.unsent"));
    tree.Write("users/ann/score", 7);
    EXPECT_EQ(Fetch(), 7);
}

TEST_F(TypedCloud, APictureIsDownloadedOnceAndRubbishIsNotKept)
{
    QBuffer png;
    QImage(2, 2, QImage::Format_RGB32).save(&png, "png");
    const std::string url = server.Url() + "/picture.png";
    std::vector<Picture> pictures;
    for (const std::string& body : {std::string("<svg/>"), png.data().toStdString(), std::string("unused")}) {
        failure = {body};
        DatabaseManager::GetTexture(url, [&](const Picture& picture) { pictures.push_back(picture); });
        player.Wait(100ms);
    }
    const Picture kept = Files::Url(folder.path / "textures_cache" / SafeName::Digest(url));
    EXPECT_THAT(pictures, testing::ElementsAre("", kept, kept));
    EXPECT_EQ(server.requests.size(), 2U);
}

TEST_F(TypedCloud, OfPicturesAskedForTogetherThoseOnTheDeviceComeAtOnceAndOnlyTheOthersAreFetched)
{
    QBuffer png;
    QImage(2, 2, QImage::Format_RGB32).save(&png, "png");
    failure = {png.data().toStdString()};
    const std::filesystem::path kept = folder.path / "kept.png";
    const std::filesystem::path rubbish = folder.path / "rubbish.png";
    const std::filesystem::path absent = folder.path / "absent.png";
    Files::Replace(kept, png.data().toStdString());
    Files::Replace(rubbish, "<svg/>");

    std::map<std::filesystem::path, std::vector<Picture>> answers;
    std::vector<TextureDownloader::Request> requests;
    for (const std::filesystem::path& file : {kept, rubbish, absent, kept})
        requests.push_back({server.Url() + "/" + file.filename().string(), file,
                            [&answers, file](const Picture& picture) { answers[file].push_back(picture); }});
    TextureDownloader::GetRemoteTextures(Engine::Get().http, std::move(requests));
    EXPECT_THAT(answers[kept], testing::ElementsAre(Files::Url(kept), Files::Url(kept)));
    EXPECT_TRUE(answers[rubbish].empty());

    player.Wait(100ms);
    EXPECT_THAT(answers[rubbish], testing::ElementsAre(Files::Url(rubbish)));
    EXPECT_THAT(answers[absent], testing::ElementsAre(Files::Url(absent)));
    EXPECT_EQ(Files::Read(rubbish), png.data().toStdString());
    EXPECT_EQ(server.requests.size(), 2U);
}

} // namespace
