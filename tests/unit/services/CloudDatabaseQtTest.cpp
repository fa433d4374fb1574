/*
 * Checks the HTTP and embedded cloud databases, the typed documents above them and the picture
 * downloads, by what callers get back and by what reaches a server on this machine. The fixtures
 * build on one another: a JSON tree behind a loopback server, a scene with both database forms,
 * then one for the limits of a start and one for documents and pictures. A test queues requests,
 * lets the player's frames run, and then compares the collected answers with server.requests, the
 * files and the log. Setting failure replaces the tree's answers until it is reset, unless a test
 * installs its own handler.
 */
#include "engine/files/Files.h"
#include "engine/http/StartPatience.h"
#include "engine/log/Log.h"
#include "services/cloud/EmbeddedCloudDatabase.h"
#include "services/cloud/HttpCloudDatabase.h"
#include "services/cloud/SafeName.h"
#include "services/database/DatabaseManager.h"
#include "services/pictures/TextureDownloader.h"
#include "support/JpegScans.h"
#include "support/LoopbackServer.h"
#include "support/SceneTest.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImageWriter>
#include <QThread>

using CloudJson::Json;

namespace {

// The start of a PNG file, up to the end of its header: enough to tell what it would take once decoded.
// Of 2 x 2 pixels.
std::string SmallPng()
{
    QImage image(2, 2, QImage::Format_RGB32);
    // The same bytes each time.
    image.fill(Qt::darkGreen);
    // The buffer need not be opened here: Qt's image writer opens a closed device for writing by
    // itself.
    QBuffer png;
    image.save(&png, "png");
    return png.data().toStdString();
}

// Gives the four bytes of a PNG's integers, the highest first: 768 becomes 00 00 03 00.
std::string BigEndian(std::uint32_t value)
{
    std::string bytes;
    // The shift must be signed, since the loop ends by stepping from 0 to -8. Shifting binds
    // tighter than the mask, so each pass moves the wanted byte down before cutting it out.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>(value >> shift & 0xFF);
    return bytes;
}

// With a CRC of zeros, which only a decoder checks.
std::string PngChunk(std::string_view type, const std::string& data)
{
    // The length counts the data alone, without the type or the CRC, so an empty IEND has a length
    // of 0.
    return BigEndian(static_cast<std::uint32_t>(data.size())) + std::string(type) + data +
           std::string(4, '\0');
}

std::string PngHeader(std::uint32_t width, std::uint32_t height, int bits, int colourType = 6)
{
    // The header's data is 13 bytes: two sizes of 4 bytes, the bits a channel, the colour type,
    // and three zeros for compression, filter and interlacing. The braces build a string of
    // exactly those five last characters, zeros included, which a plain literal would cut at its
    // first zero. Colour type 6, the default, is red, green, blue and alpha.
    return "\x89PNG\r\n\x1A\n" +
           PngChunk("IHDR", BigEndian(width) + BigEndian(height) +
                                std::string{static_cast<char>(bits), static_cast<char>(colourType), 0, 0, 0});
}

// A whole file, which need not decode: what it holds decides.
std::string PngFile(std::uint32_t width, std::uint32_t height, int bits, int colourType = 6,
                    const std::string& pixels = "the pixels")
{
    return PngHeader(width, height, bits, colourType) + PngChunk("IDAT", pixels) + PngChunk("IEND", "");
}

// Zeros as a PNG's pixel data holds them.
std::string Deflated(qsizetype bytes)
{
    // Without the length that Qt puts first.
    return qCompress(QByteArray(bytes, '\0'), 9).mid(4).toStdString();
}

// A real picture with more in it than its pixels, as a hostile host would send: the chunks go before its
// pixels.
std::string WithChunks(const std::string& png, const std::string& chunks)
{
    // A chunk begins with its length, 4 bytes ahead of its type, so the cut falls there and the
    // pixel chunk stays whole. The picture must have an IDAT chunk: without one the second substr
    // throws.
    const std::size_t pixels = png.find("IDAT") - 4;
    return png.substr(0, pixels) + chunks + png.substr(pixels);
}

// A progressive file sends its picture in several scans, which the tests of the scan limit need;
// the writer has to be told so before it writes. One flat colour keeps the file small.
std::string ProgressiveJpeg(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QBuffer jpeg;
    QImageWriter writer(&jpeg, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    return jpeg.data().toStdString();
}

// A JSON-tree service on this machine. It ignores queries, so the client has to order and limit.
struct Service {
    Service()
    {
        // The handler holds a pointer to this object, so the service has to stay where it was
        // built. It runs the same steps for each request: a set failure first, then any write,
        // then the answer.
        server.handler = [this](const LoopbackServer::Request& request) -> LoopbackServer::Answer {
            // Comes before the writes, so a request that gets the failure leaves the tree as it
            // was. Tests rely on this when they read the tree after a failed write.
            if (failure)
                return *failure;
            // Takes off the leading slash and the ".json" at the end, 6 characters in all:
            // "/users/a.json" has 13, and the 7 left are "users/a". The root's "/.json" leaves an
            // empty path.
            const std::string path =
                request.path.substr(1, request.path.size() - std::string("/.json").size());
            if (request.method == "PUT")
                tree.Write(path, CloudJson::Parse(request.body));
            // A member's key may itself be a path: "state/amount" in a PATCH of "users/a" writes
            // "users/a/state/amount" and leaves the rest of "state" alone. At the root the key is
            // the whole path, without a slash before it. The parsed body is named in the loop's
            // head so that it lives as long as the loop that goes through its members.
            if (request.method == "PATCH")
                for (const Json members = CloudJson::Parse(request.body);
                     const auto& [key, value] : CloudJson::Members(members))
                    tree.Write(path.empty() ? key : path + '/' + key, *value);
            if (request.query.find("print=silent") != std::string::npos)
                return {"", 204};
            // A write without "print=silent" also comes here, and gets back the node as the tree
            // now holds it.
            return {CloudJson::Dump(tree.Read(path))};
        };
    }

    Settings AsCloudHost() const
    {
        Settings settings = DefaultSettings();
        settings.Set("cloud_host", server.Url());
        return settings;
    }

    // Declared before the tree, whose file lies in it: the folder exists when the tree is opened
    // and goes after the tree is closed.
    TemporaryFolder treeFolder;
    JsonTree tree{treeFolder.path / "tree.db"};
    LoopbackServer server;
    // While this is set, the service's own handler gives it to whatever is asked, reads and writes
    // alike.
    std::optional<LoopbackServer::Answer> failure;
};

class Cloud : public Service, public SceneTest {
protected:
    // Service is the first base, so its server is already there when AsCloudHost puts its address
    // into the scene's settings. With the bases the other way round, the scene would be built from
    // a server that had not been constructed.
    Cloud() : SceneTest(AsCloudHost()) {}

    // Sends one request and returns its answer. It also holds two rules for whatever is passed in:
    // the callback does not run within the call itself, and it runs exactly once by the end of the
    // wait. With no answer at all, at(0) throws and ends the test instead of reading past the end.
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
    StartPatience patience{engine.http, engine.dispatcher};
    // The token has an ampersand in it on purpose. Sent as it stands, it would end the auth
    // parameter early, so the tests can see that it goes out as "s3cret%26token" and that errors
    // show neither form. The patience object is declared above since this one is constructed with
    // it.
    HttpCloudDatabase remote{patience, engine.dispatcher, server.Url(), "s3cret&token", 300ms};
};

// Runs its tests once for each form, true for the HTTP one and false for the embedded one, so that
// both keep the same rules. Where the two differ, as in the number of requests, a test asks
// GetParam.
class EitherCloud : public Cloud, public testing::WithParamInterface<bool> {
protected:
    std::string Read(const std::string& path) { return CloudJson::Dump(Get(cloud, path).value); }
    void Write(const std::string& path, const Json& value)
    {
        EXPECT_TRUE(Await([&](auto callback) { cloud.Put(path, value, callback); }).Succeeded());
    }

    // The cast gives both branches one type to meet in: two sibling classes have no common type
    // that the conditional could find by itself. Both forms are built in either case, and this
    // picks the one under test.
    CloudDatabase& cloud = GetParam() ? static_cast<CloudDatabase&>(remote) : embedded;
};

INSTANTIATE_TEST_SUITE_P(Forms, EitherCloud, testing::Bool());

TEST_P(EitherCloud, AWriteReplacesItsWholeNodeAndNoOther)
{
    // A node that is not there reads as null with success, so absence is not a failure.
    EXPECT_TRUE(Get(cloud, "users/a").Succeeded());
    // "users/ab" begins with the text of "users/a" but is a node beside it. A store that matched
    // paths by their first characters would lose it when "users/a" is replaced.
    Write("users/ab", 1);
    Write("users/a", CloudJson::Parse(R"({"old": 1})"));
    Write("users/a", CloudJson::Parse(R"({"list": [7, {"x": "y"}], "empty": []})"));
    // The empty list is gone from what is read back, as a node without members is not kept. "old"
    // went with the first value, since a write sets the whole node and does not merge.
    EXPECT_EQ(Read("users"), R"({"a":{"list":[7,{"x":"y"}]},"ab":1})");
    // An element of a list is reached by its index as one step of the path.
    EXPECT_EQ(Read("users/a/list/1/x"), R"("y")");
    EXPECT_EQ(Read("users/a/old"), "null");
}

TEST_P(EitherCloud, ADecimalKeepsAllItsDigits)
{
    // These are 29 significant digits, where a double keeps about 17, so the value survives only
    // if no step on the way turns it into a double.
    const Decimal exact = Decimal::Parse("1.2345678901234567890123456789");
    Write("share", CloudJson::FromDecimal(exact));
    EXPECT_EQ(CloudJson::ToDecimal(Get(cloud, "share").value).ToString(), exact.ToString());
}

TEST_P(EitherCloud, AQueryIsOrderedAndLimited)
{
    // The numbers tell an order by value from one by text: by value 9.5 comes before 30 and 100,
    // so a limit of 2 leaves c and a. As text, "100" would come first and let b in. The expected
    // answer also lists c before a, so the order itself has to survive in the result.
    Write("dates", CloudJson::Parse(R"({"a": {"start": 30}, "b": {"start": 100}, "c": {"start": 9.5}})"));
    const CloudAnswer answer = Await([&](auto callback) { cloud.Query("dates", {"start", 2}, callback); });
    EXPECT_EQ(CloudJson::Dump(answer.value), R"({"c":{"start":9.5},"a":{"start":30}})");
}

// Each of the 60 callbacks is told of success, though the HTTP form sends two requests: writes to
// one path that wait together are settled by the latest of them. The embedded form sends none. The
// requests are counted before Read, which sends one more for the HTTP form.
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
    // Naming the type of the first element lets the others be bare braces, as the list's type is
    // taken from it. Among these are answers with a status of success whose body is no JSON, an
    // error object, empty, or a thousand levels deep short of one, and two whose transfer never
    // completes.
    for (const LoopbackServer::Answer& bad : {LoopbackServer::Answer{"null", 401},
                                              {"<html>"},
                                              {R"({"error": "Permission denied"})"},
                                              {""},
                                              {std::string(999, '[')},
                                              {"[1, 2]", 200, Manner::CUT_OFF},
                                              {"1", 200, Manner::HANG}}) {
        failure = bad;
        const CloudAnswer answer = Get(remote, "node");
        EXPECT_FALSE(answer.Succeeded()) << bad.body;
        EXPECT_THAT(answer.error, testing::Not(testing::HasSubstr("s3cret")));
    }
    // Shows that the token did go out with the request, without which its absence from the errors
    // would prove nothing.
    EXPECT_THAT(server.requests.at(0).query, testing::StartsWith("auth=s3cret"));
}

TEST_F(Cloud, EveryRequestKeepsTheHostsPathAndQueryAndTheLogNeverSeesTheToken)
{
    tree.Write("dates", CloudJson::Parse(R"({"a": {"start": 30}, "b": {"start": 100}})"));
    server.handler = [this](const LoopbackServer::Request& request) -> LoopbackServer::Answer {
        if (failure)
            return *failure;
        // Takes the host's own path off the front, so "/prefix/dates/a.json" becomes
        // "dates/a.json"; a request that lost the prefix would read the wrong node. A PUT is
        // answered without being stored, as this test looks at its address alone.
        const std::string path = request.path.substr(std::string_view("/prefix/").size());
        if (request.method == "PUT")
            return {"", 204};
        return {CloudJson::Dump(tree.Read(path.substr(0, path.size() - std::string_view(".json").size())))};
    };
    // With or without a slash before the query, the host has to give the same addresses, so one
    // list of expected requests serves both.
    for (const std::string hostEnd : {"/prefix?ns=marrowfield", "/prefix/?ns=marrowfield"}) {
        server.requests.clear();
        HttpCloudDatabase cloud(patience, engine.dispatcher, server.Url() + hostEnd, "s3cret&token");
        EXPECT_EQ(Get(cloud, "dates/a").value, CloudJson::Parse(R"({"start": 30})"));
        EXPECT_EQ(Await([&](auto callback) {
                      cloud.Query("dates", {"start", 1}, callback);
                  }).value,
                  CloudJson::Parse(R"({"a": {"start": 30}})"));
        EXPECT_TRUE(Await([&](auto callback) { cloud.Put("users/a b", 1, callback); }).Succeeded());
        // Lasts for the one read whose error text is checked below, and that read still appears as
        // the last of the four requests.
        failure = {"", 503};
        const std::string error = Get(cloud, "users/a").error;
        failure.reset();

        std::vector<std::string> targets;
        for (const LoopbackServer::Request& request : server.requests)
            targets.push_back(request.method + " " + request.path + "?" + request.query);
        // The host's own query stays in front, the request's parameters follow and the token comes
        // last. The space in "a b", the quotes around "start" and the token's ampersand are all
        // escaped.
        EXPECT_THAT(
            targets,
            testing::ElementsAre(
                "GET /prefix/dates/a.json?ns=marrowfield&auth=s3cret%26token",
                "GET "
                "/prefix/dates.json?ns=marrowfield&orderBy=%22start%22&limitToFirst=1&auth=s3cret%26token",
                "PUT /prefix/users/a%20b.json?ns=marrowfield&print=silent&auth=s3cret%26token",
                "GET /prefix/users/a.json?ns=marrowfield&auth=s3cret%26token"));
        // The error names the whole address, with the host's query, but has dots where the token
        // was.
        EXPECT_EQ(error, "Request to " + server.Url() +
                             "/prefix/users/a.json?ns=marrowfield&auth=... failed: HTTP status 503.");
    }
}

TEST_F(Cloud, TheWritesOfAFrameGoAsOneRequestOfWhatChangedAndNowAndThenWhole)
{
    // Writes both documents within one frame and gives back the requests that this took, as text.
    // Whatever form the requests had, the tree must then hold exactly the two documents, so a
    // change left out by mistake shows here. The doubled braces are fmt's way to write a single
    // one.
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
    // Nothing is known yet of what the cloud holds, so both documents go whole, joined in one
    // PATCH of users/a, the nearest node above both.
    EXPECT_THAT(
        write(R"({"CASH": "1", "OLD": "x"})", R"({"amount": 1, "steps": [1, 2]})"),
        testing::ElementsAre(
            R"(PATCH /users/a.json {"save":{"CASH":"1","OLD":"x"},"state":{"amount":1,"steps":[1,2]}})"));
    // "OLD" is no longer in the save, and the save goes whole to be rid of it. The state has the
    // same members with one changed, so its amount goes alone, under the path "state/amount".
    EXPECT_THAT(write(R"({"CASH": "2"})", R"({"amount": 2, "steps": [1, 2]})"),
                testing::ElementsAre(R"(PATCH /users/a.json {"save":{"CASH":"2"},"state/amount":2})"));
    // With a single change in the frame there is nothing to join, and it goes as a PUT of the
    // member itself. The state is the same as before and is not sent at all.
    EXPECT_THAT(write(R"({"CASH": "3"})", R"({"amount": 2, "steps": [1, 2]})"),
                testing::ElementsAre(R"(PUT /users/a/save/CASH.json "3")"));

    // The state's sixty-first write goes whole; the save went whole at its second, which lost a member.
    for (int change = 3; change <= HttpCloudDatabase::CHANGES_BETWEEN_WHOLE_WRITES; ++change)
        write(R"({"CASH": "3"})", fmt::format(R"({{"amount": {}, "steps": [1, 2]}})", change).c_str());
    // In the loop the amount is also the number of the state's writes that changed it, so the loop
    // ends just as CHANGES_BETWEEN_WHOLE_WRITES of them have gone. This one changes a single
    // member again, yet goes whole. The save was last whole at its second write and has had few
    // changes since, so it still goes by its member.
    EXPECT_THAT(
        write(R"({"CASH": "4"})", R"({"amount": 2, "steps": [1, 2]})"),
        testing::ElementsAre(R"(PATCH /users/a.json {"save/CASH":"4","state":{"amount":2,"steps":[1,2]}})"));

    server.requests.clear();
    remote.Put("events/x", 1);
    remote.Put("offers", 2);
    player.Wait(200ms);
    ASSERT_EQ(server.requests.size(), 1U);
    // The two paths share no node but the root, so the update goes to "/.json" with their whole
    // paths as keys.
    EXPECT_EQ(server.requests[0].path + " " + server.requests[0].body, R"(/.json {"events/x":1,"offers":2})");

    // After a write that got no answer, the client cannot tell what the cloud holds. The next
    // write of the save therefore goes whole, where a known copy would have let "CASH" go alone.
    // The state was not part of the failure, is unchanged and stays out of the request.
    server.SetDown(true);
    remote.Put("users/a/save", CloudJson::Parse(R"({"CASH": "5"})"));
    player.Wait(200ms);
    server.SetDown(false);
    EXPECT_THAT(write(R"({"CASH": "6"})", R"({"amount": 2, "steps": [1, 2]})"),
                testing::ElementsAre(R"(PUT /users/a/save.json {"CASH":"6"})"));
}

// A captive portal or a proxy answers in the service's place, with a success that is no landed write.
TEST_F(Cloud, AWriteLandsOnlyOnTheServicesOwnAnswerAndTheNextOneAfterAnyOtherGoesWhole)
{
    using Manner = LoopbackServer::Manner;
    // Returns the answer together with the address and body of the first request, which shows
    // whether the client sent a member or the whole node. If nothing was sent, at(0) throws.
    const auto put = [&](const char* save) {
        server.requests.clear();
        const CloudAnswer answer =
            Await([&](auto callback) { remote.Put("users/a/save", CloudJson::Parse(save), callback); });
        return std::pair(answer, server.requests.at(0).path + " " + server.requests.at(0).body);
    };
    // A second write's answer, and how the error that it leads to begins; an empty error means
    // that the write lands.
    struct Case {
        LoopbackServer::Answer answer;
        std::string error;
    };
    // The second write sends 2 for the member A, so what counts as the service's answer is an
    // empty 204 or that same number, "2.0" included. The whole node is no such answer, even with
    // the right A in it, and an empty body needs the 204. The errors quote the start of what came:
    // the message of an error object, the first line of a page, or "nothing".
    for (const auto& [answer, error] :
         {Case{{"", 204}, ""},
          {{"2"}, ""},
          {{"2.0"}, ""},
          {{R"({"A": 2, "B": 1})"},
           R"(The cloud's answer is not the service's: HTTP status 200, {"A": 2, "B": 1})"},
          {{R"({"error": "Permission denied"})"},
           "The cloud's answer is not the service's: HTTP status 200, Permission denied"},
          {{"{}"}, "The cloud's answer is not the service's: HTTP status 200, {}"},
          {{"null"}, "The cloud's answer is not the service's: HTTP status 200, null"},
          {{"3"}, "The cloud's answer is not the service's: HTTP status 200, 3"},
          {{"<!DOCTYPE html>\n<html><body>Accept the terms</body></html>"},
           "The cloud's answer is not the service's: HTTP status 200, <!DOCTYPE html>"},
          {{"", 200}, "The cloud's answer is not the service's: HTTP status 200, nothing"},
          {{"<p>Moved</p>", 202}, "The cloud's answer is not the service's: HTTP status 202, <p>Moved</p>"},
          {{R"({"A": 2, "B": 1})", 200, Manner::CUT_OFF}, "Request to "}}) {
        // Each pass starts from a write that landed, so the second write has a known copy to
        // compare with and changes A alone.
        failure.reset();
        EXPECT_TRUE(put(R"({"A": 1, "B": 1})").first.Succeeded());
        failure = answer;
        const auto [written, request] = put(R"({"A": 2, "B": 1})");
        EXPECT_EQ(request, R"(/users/a/save/A.json 2)") << answer.body;
        EXPECT_THAT(written.error, testing::StartsWith(error)) << answer.body;
        // Each text starts with the empty one, so the line above would let any error through where
        // none is expected. This one compares emptiness as well.
        EXPECT_EQ(written.error.empty(), error.empty()) << answer.body;
        // A third write shows what the client made of the second. If that one landed, the change
        // from 2 to 3 goes as A alone. If not, the node goes whole, though a single member differs
        // from the value before.
        failure.reset();
        // Built on what the cloud was last seen to hold.
        EXPECT_EQ(put(R"({"A": 3, "B": 1})").second,
                  error.empty() ? R"(/users/a/save/A.json 3)" : R"(/users/a/save.json {"A":3,"B":1})")
            << answer.body;
    }
}

// A host in between may drop "print=silent"; the service then gives back what it was sent, as it keeps it.
TEST_F(Cloud, AnAnswerThatIsNotSilentLandsAWriteWhenItGivesBackWhatWasWritten)
{
    // What is put in one frame, the one request that it must make, the body that comes back with
    // status 200, and whether that body proves the writes landed.
    struct Case {
        std::vector<std::pair<std::string, std::string>> writes;
        std::string request;
        std::string answer;
        bool lands;
    };
    const std::vector<std::pair<std::string, std::string>> whole = {
        {"users/a/save", R"({"at": 638000000000000001, "list": [1, 2], "none": {}, "share": 0.1})"}};
    // Against the start of each pass, where A, B and C are 1 in both documents, this changes A and
    // B of the save and C of the state. The update therefore has three members, and an answer must
    // account for these and no others.
    const std::vector<std::pair<std::string, std::string>> update = {
        {"users/a/save", R"({"A": 2, "B": 2, "C": 1})"}, {"users/a/state", R"({"A": 1, "B": 1, "C": 2})"}};
    const std::string wholly =
        R"(PUT /users/a/save.json {"at":638000000000000001,"list":[1,2],"none":{},"share":0.1})";
    const std::string updated = R"(PATCH /users/a.json {"save/A":2,"save/B":2,"state/C":2})";
    // The comparison allows for how the service keeps values: numbers as doubles, in which
    // 638000000000000001 and 638000000000000000 are one, a list as an object keyed by index, and
    // an empty object not at all. It does not allow another order in a list, text for a number, or
    // a missing member. An update may come back by paths or nested, but not with a member too few,
    // one too many, or a value that contradicts another.
    for (const auto& [writes, request, answer, lands] : {
             Case{whole, wholly,
                  R"({"at": 638000000000000000, "list": {"0": 1, "1": 2}, "share": 0.10000000000000001})",
                  true},
             {whole, wholly, R"({"at": 638000000000000001, "list": [2, 1], "share": 0.1})", false},
             {whole, wholly, R"({"at": "638000000000000001", "list": [1, 2], "share": 0.1})", false},
             {whole, wholly, R"({"at": 638000000000000001, "list": [1, 2]})", false},
             {update, updated, R"({"save/B": 2, "state/C": 2, "save/A": 2})", true},
             {update, updated, R"({"save": {"A": 2, "B": 2}, "state": {"C": 2}})", true},
             {update, updated, R"({"save/A": 2, "state/C": 2})", false},
             {update, updated, R"({"save": 1, "save/A": 2, "save/B": 2, "state/C": 2})", false},
             {update, updated, R"({"A": 2, "B": 2, "C": 2})", false},
             {update, updated, R"({"save": {"A": 2, "B": 2, "Z": 1}, "state": {"C": 2}})", false},
         }) {
        // The setup has to reach the tree, so the previous pass's answer goes first. Writing both
        // documents gives the client a known copy, and the answer under test is set after that.
        // The requests are then cleared so that the count below covers this frame alone.
        failure.reset();
        for (const char* path : {"users/a/save", "users/a/state"})
            Await([&](auto callback) {
                remote.Put(path, CloudJson::Parse(R"({"A": 1, "B": 1, "C": 1})"), callback);
            });
        failure = LoopbackServer::Answer{answer};
        server.requests.clear();
        std::vector<CloudAnswer> answers;
        for (const auto& [path, value] : writes)
            remote.Put(path, CloudJson::Parse(value), [&](CloudAnswer given) { answers.push_back(given); });
        player.Wait(200ms);
        ASSERT_EQ(answers.size(), writes.size()) << answer;
        ASSERT_EQ(server.requests.size(), 1U) << answer;
        EXPECT_EQ(server.requests[0].method + " " + server.requests[0].path + " " + server.requests[0].body,
                  request);
        // An update lands or fails as one, so each write in it is given the same outcome.
        for (const CloudAnswer& given : answers)
            EXPECT_EQ(given.Succeeded(), lands) << answer << " " << given.error;
    }
}

// The service bounds a node's whole path, its members' paths included, and refuses all of an update for one
// of its writes.
TEST_F(Cloud, AWriteThatTheServiceRefusesDoesNotHoldBackTheWritesOfItsFrame)
{
    // Judges a request by its body as a whole: one refused value fails the update that carries it,
    // along with the writes joined to it. Nothing is stored.
    server.handler = [this](const LoopbackServer::Request& request) -> LoopbackServer::Answer {
        if (request.body.find("refused") != std::string::npos)
            return {R"({"error": "Invalid data"})", 400};
        return {"", 204};
    };
    // "/users/a/state/" has 15 characters, so this name has 753 and the member's path comes to
    // exactly 768, the longest that still goes. One more "n" makes 769.
    const std::string longest(768 - std::string("/users/a/state/").size(), 'n');
    struct Case {
        std::string path;
        Json state;
        std::vector<std::string> sent;
    };
    // The first state just fits and goes with the save. The next two pass the bound, by a member's
    // name and by the node's own, and fail on the device while the save goes alone. The last is
    // refused by the server: the update fails, and each write is then tried by itself, which makes
    // three requests and fails the state alone.
    for (const auto& [path, state, sent] :
         {Case{"users/a/state",
               Json{{longest, 1}},
               {R"(PATCH /users/a.json {"save":{"CASH":"1"},"state":{")"}},
          {"users/a/state", Json{{longest + "n", 1}}, {R"(PUT /users/a/save.json {"CASH":"1"})"}},
          {"users/a/" + std::string(768, 's'), Json(1), {R"(PUT /users/a/save.json {"CASH":"1"})"}},
          {"users/a/state",
           Json{{"x", "refused"}},
           {R"(PATCH /users/a.json {"save":{"CASH":"1"},"state":{"x":"refused"}})",
            R"(PUT /users/a/save.json {"CASH":"1"})", R"(PUT /users/a/state.json {"x":"refused"})"}}}) {
        server.requests.clear();
        std::optional<CloudAnswer> saved;
        std::optional<CloudAnswer> stated;
        // A new client for each pass knows nothing of the cloud's copy, so its writes go whole,
        // and no path has been set apart yet.
        HttpCloudDatabase cloud(patience, engine.dispatcher, server.Url(), "", 300ms);
        cloud.Put("users/a/save", CloudJson::Parse(R"({"CASH": "1"})"),
                  [&](CloudAnswer answer) { saved = answer; });
        cloud.Put(path, state, [&](CloudAnswer answer) { stated = answer; });
        player.Wait(200ms);
        ASSERT_TRUE(saved && stated) << path.size();
        EXPECT_TRUE(saved->Succeeded()) << saved->error;
        // The state's write succeeds just where the one request was the PATCH that joined both.
        // Where the save went alone, the state was not sent.
        EXPECT_EQ(stated->Succeeded(), sent.size() == 1 && sent[0].starts_with("PATCH")) << stated->error;
        std::vector<std::string> requests;
        for (const LoopbackServer::Request& request : server.requests)
            requests.push_back(request.method + " " + request.path + " " + request.body);
        ASSERT_EQ(requests.size(), sent.size()) << testing::PrintToString(requests);
        // Compares the beginnings only, so that the first case need not spell out a name of 753
        // characters.
        for (std::size_t index = 0; index < sent.size(); ++index)
            EXPECT_THAT(requests[index], testing::StartsWith(sent[index]));
        if (sent.size() == 3) {
            // Set apart for the rest of the run.
            server.requests.clear();
            cloud.Put("users/a/save", CloudJson::Parse(R"({"CASH": "2"})"));
            cloud.Put(path, Json{{"x", "refused again"}});
            player.Wait(200ms);
            // Two requests mean that the writes went apart from the start. Joined first, they
            // would have made three, as before: the refused update and then one for each.
            EXPECT_EQ(server.requests.size(), 2U);
        }
    }
}

// The start waits one limit in all, whatever its requests of the cloud and of the pictures do.
class Patience : public Cloud {
protected:
    // Leaves the cloud hanging from the outset, with the pictures on a server of their own so that
    // the two count as different hosts. Begin comes last, so the start's time does not run during
    // the setup.
    Patience()
    {
        // The limits tested here pass in real time, so the frames must not stop for work in the
        // background; WaitUntil sleeps between them instead.
        player.waitsForBackground = false;
        failure = {"1", 200, LoopbackServer::Manner::HANG};
        pictureHost.answers["/late.png"] = {SmallPng()};
        pictureHost.answers["/slow.png"] = {SmallPng(), 200, LoopbackServer::Manner::STALL};
        startPatience.Begin();
    }

    // Keeps what the callback is given under the picture's name. An empty Picture there means that
    // none was had, while a missing entry means that no answer has come.
    void AskPicture(const std::string& name, std::chrono::milliseconds timeLimit = 10s)
    {
        std::vector<TextureDownloader::Request> requests;
        requests.push_back({pictureHost.Url() + "/" + name, folder.path / name,
                            [this, name](const Picture& picture) { pictures[name].push_back(picture); },
                            timeLimit});
        TextureDownloader::GetRemoteTextures(startPatience, std::move(requests), reports);
    }

    // Runs frames and real time side by side, for at most 300 passes of at least 10 ms each, so
    // about 3 seconds or twice LIMIT. It gives up silently, so the caller has to check what it
    // waited for.
    void WaitUntil(const std::function<bool()>& isDone)
    {
        for (int frame = 0; frame < 300 && !isDone(); ++frame) {
            player.Wait(10ms);
            QThread::msleep(10);
        }
    }

    long Told(std::string_view text) const
    {
        return std::ranges::count_if(
            log.Lines(), [&](const Log::Line& line) { return line.text.find(text) != std::string::npos; });
    }

    std::size_t Sent() const { return server.requests.size() + pictureHost.requests.size(); }

    static constexpr auto LIMIT = 1500ms;
    // Apart from the patience that Cloud has: a client or a picture must be given this one for the
    // limits of the start to hold for it.
    StartPatience startPatience{engine.http, engine.dispatcher, LIMIT, 400ms};
    LoopbackServer pictureHost;
    std::map<std::string, std::vector<Picture>> pictures;
    // Shared by all the pictures of a test, so that a cause told for one is not told again for the
    // next.
    const std::shared_ptr<OnceLog> reports = std::make_shared<OnceLog>();
};

// The error of a request that was dropped or held back on account of its host. The request that
// ran out of time itself says "timed out" instead, and the tests tell the two apart by this text.
constexpr char GIVEN_UP[] = "Given up for the start, since the network gave no answer in time.";

TEST_F(Patience, AHostThatGaveNoAnswerIsNotAskedAgainDuringTheStartWhileOtherHostsAre)
{
    HttpCloudDatabase cloud(startPatience, engine.dispatcher, server.Url(), "", 300ms);
    std::map<std::string, CloudAnswer> answers;
    // Makes a callback that files its answer under a name. The name is copied into it, since the
    // callback runs long after this call, while the map is shared by reference.
    const auto keep = [&](std::string name) {
        return [&answers, name](CloudAnswer answer) { answers[name] = std::move(answer); };
    };

    cloud.Get("events/dates", keep("first read"));
    player.Wait(10ms);
    // Puts the first read well ahead of the two requests below, each with the same 300 ms. When it
    // times out they still have about half of their time left, so their error shows that they were
    // given up with it and did not run out themselves.
    QThread::msleep(150);
    cloud.Get("users/a/save", keep("read under way"));
    cloud.Put("users/a/offers", 1, keep("write under way"));
    WaitUntil([&] { return answers.size() == 3; });
    EXPECT_EQ(answers["first read"].error, "Database get value request timed out.");
    for (const char* name : {"read under way", "write under way"})
        EXPECT_EQ(answers[name].error, GIVEN_UP) << name;
    EXPECT_EQ(Told("gives no answer in time, so the start goes on with what this device holds"), 1);

    // Taken before the later requests, to show that these are answered without anything being sent
    // to the cloud or the picture host.
    const std::size_t sent = Sent();
    cloud.Get("events/tokens/1", keep("later read"));
    cloud.Put("users/a/offers", 2, keep("later write"));
    player.Wait(10ms);
    player.Wait(10ms);
    EXPECT_EQ(answers.size(), 5U);
    EXPECT_EQ(answers["later read"].error, GIVEN_UP);
    EXPECT_EQ(answers["later write"].error, GIVEN_UP);
    EXPECT_EQ(Sent(), sent);
    // Another host is asked all the same.
    AskPicture("late.png");
    WaitUntil([&] { return pictures.contains("late.png"); });
    EXPECT_THAT(pictures["late.png"], testing::ElementsAre(Files::Url(folder.path / "late.png")));

    // Then the game asks again, and waits as long as each request takes.
    startPatience.End();
    failure.reset();
    cloud.Put("users/a/offers", 3, keep("write in play"));
    WaitUntil([&] { return answers.size() == 6; });
    EXPECT_TRUE(answers["write in play"].Succeeded());
    // The write held back earlier is not sent afterwards: the last body is 3, the value put once
    // the start had ended.
    EXPECT_EQ(server.requests.back().body, "3");
    EXPECT_EQ(Told("the start goes on"), 1);
}

// A host that begins its answers and never ends them, as the cloud that sends its head alone, or a host of
// pictures whose connections all stall, would hold every request of the start for a limit of its own.
TEST_F(Patience, AtItsLimitTheStartGivesUpAllUnderWayAndAsksOnlyAHostThatHasAnsweredForAWhile)
{
    failure.reset();
    // A limit of 10 seconds for each request is far beyond LIMIT, so whatever ends within this
    // test is ended by the limit of the start.
    HttpCloudDatabase cloud(startPatience, engine.dispatcher, server.Url(), "", 10s);
    std::map<std::string, CloudAnswer> answers;
    const auto keep = [&](std::string name) {
        return [&answers, name](CloudAnswer answer) { answers[name] = std::move(answer); };
    };
    // A full answer before the limit is what later sets this host apart from the one with the
    // pictures.
    cloud.Get("events/dates", keep("answered"));
    WaitUntil([&] { return answers.size() == 1; });
    ASSERT_TRUE(answers["answered"].Succeeded()) << answers["answered"].error;

    failure = {"{}", 200, LoopbackServer::Manner::STALL};
    cloud.Get("users/a/save", keep("stalled read"));
    cloud.Put("users/a/offers", 1, keep("stalled write"));
    // More than a host is given connections at once.
    for (int picture = 0; picture < 8; ++picture) {
        pictureHost.answers[fmt::format("/stalled{}.png", picture)] = {SmallPng(), 200,
                                                                       LoopbackServer::Manner::STALL};
        AskPicture(fmt::format("stalled{}.png", picture));
    }
    QElapsedTimer waited;
    waited.start();
    WaitUntil([&] { return answers.size() == 3 && pictures.size() == 8; });
    // Bounds the wait for all ten requests by 2000 ms together. If each waited for its own limit,
    // or if the pictures queued behind one another's, it would take far longer.
    EXPECT_LT(waited.elapsed(), (LIMIT + 500ms).count());
    EXPECT_EQ(answers["stalled read"].error, "Database get value request timed out.");
    EXPECT_FALSE(answers["stalled write"].Succeeded());
    for (const auto& [name, got] : pictures)
        EXPECT_THAT(got, testing::ElementsAre("")) << name;
    // One line for them all.
    EXPECT_EQ(Told("the start goes on with what this device holds"), 1);
    EXPECT_EQ(Told("Error receiving image"), 0);

    // Past the limit, the host that has answered is still asked; one that has not is not.
    failure.reset();
    // Counts what reached the server for this path: the first read makes one and the late read
    // two. The count must stay at two when the later read is held back.
    const auto reads = [this] { return server.CountRequests("/events/dates.json"); };
    cloud.Get("events/dates", keep("late read"));
    AskPicture("late.png");
    WaitUntil([&] { return answers.size() == 4 && pictures.contains("late.png"); });
    EXPECT_TRUE(answers["late read"].Succeeded()) << answers["late read"].error;
    EXPECT_THAT(pictures["late.png"], testing::ElementsAre(""));
    EXPECT_EQ(reads(), 2);
    EXPECT_EQ(pictureHost.CountRequests("/late.png"), 0);

    // For a while only.
    player.Wait(10ms);
    // Outlasts the 400 ms given to startPatience after its limit, so the host that had answered is
    // now held back as well.
    QThread::msleep(500);
    cloud.Get("events/dates", keep("later read"));
    WaitUntil([&] { return answers.size() == 5; });
    EXPECT_EQ(answers["later read"].error, GIVEN_UP);
    EXPECT_EQ(reads(), 2);
    EXPECT_EQ(Told("the start goes on"), 1);

    // A start begun again, after the player asked to try again, waits afresh.
    startPatience.Begin();
    // The host was being held back a moment ago, so this answer shows that Begin clears what was
    // held against it.
    cloud.Get("events/dates", keep("read of a new try"));
    WaitUntil([&] { return answers.size() == 6; });
    EXPECT_TRUE(answers["read of a new try"].Succeeded()) << answers["read of a new try"].error;
}

// A host that answers, however slowly, is no hung one: only its own request fails.
TEST_F(Patience, ASlowAnswerGivesUpOnlyItself)
{
    failure.reset();
    HttpCloudDatabase cloud(startPatience, engine.dispatcher, server.Url(), "", 10s);
    // The picture's host starts its answer and stalls, and the picture's own 300 ms end it long
    // before the 1500 ms of the start. The failure is told as this picture's, with no line about
    // the start.
    AskPicture("slow.png", 300ms);
    WaitUntil([&] { return pictures.contains("slow.png"); });
    EXPECT_THAT(pictures["slow.png"], testing::ElementsAre(""));
    EXPECT_EQ(Told("Error receiving image"), 1);
    EXPECT_EQ(Told("the start goes on"), 0);

    std::optional<CloudAnswer> read;
    // Goes to the other server, to show that the failed picture did not stop the start from
    // asking.
    cloud.Get("events/dates", [&](CloudAnswer answer) { read = std::move(answer); });
    WaitUntil([&] { return read.has_value(); });
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->Succeeded()) << read->error;
}

TEST_F(Cloud, AnOrderedQueryThatTheCloudRefusesIsOrderedOnTheDeviceAndToldOnce)
{
    // A recorder of this test's own, which hides the fixture's under the same name.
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
    // The first query takes two requests, the ordered one that is refused and a plain one. The
    // second remembers the refusal and sends the plain one alone, which makes three.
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
    // A refusal of the token concerns all requests and gives one line in the log for the three of
    // them, while each caller still gets the cloud's message in its error.
    failure = {R"({"error" : "Could not parse auth token."})", 401};
    for (int request = 0; request < 3; ++request)
        EXPECT_THAT(Get(remote, "events/dates").error,
                    testing::EndsWith("HTTP status 401. Could not parse auth token."));
    // The token is taken, and the rules keep the player's node from it.
    failure = {R"({"error" : "Permission denied"})", 401};
    for (int request = 0; request < 3; ++request)
        EXPECT_THAT(Get(remote, "users/a/save").error,
                    testing::EndsWith("HTTP status 401. Permission denied"));
    // A refused write to the same node adds no line of its own: the reads and this write are
    // counted together for users/a below.
    EXPECT_TRUE(
        Await([&](auto callback) { remote.Put("users/a/save", 1, callback); }).error.ends_with("denied"));
    // A page's line breaks and indents are folded into single spaces, which keeps the error on one
    // line.
    failure = {"<html><body>\n  Bad gateway\n</body></html>", 502};
    EXPECT_THAT(Get(remote, "users/a").error,
                testing::EndsWith("HTTP status 502. <html><body> Bad gateway </body></html>"));
    // A server may quote the address that it was asked for, so the token is taken out of the
    // answer's text as well as out of the request's address.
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
    EXPECT_EQ(Get(remote, "users/a").error,
              "The cloud's answer is not the service's: HTTP status 200, <html>Welcome</html>");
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
    // The embedded database was built with the fixture, before this file is written, and still
    // takes it up at its first request.
    Files::Replace(folder.path / "seeds/events.json", R"({"events/dates": {"end": "{now+14d}"}})");
    EXPECT_EQ(Get(embedded, "events/dates/end").value, 1'893'456'000 + 14 * 86'400);

    // Opens the same folder two days later. The placeholder became a number when it was first
    // read, 1893456000 + 1209600 = 1894665600, and a second seeding would move that by 48 hours.
    EmbeddedCloudDatabase later(folder.path / "cloud", folder.path / "seeds", clock.UtcNow() + 48h,
                                engine.dispatcher, engine.background);
    EXPECT_EQ(Get(later, "events/dates/end").value, 1'893'456'000 + 14 * 86'400);
}

// The smallest document that DatabaseManager can handle: it is converted to and from JSON for the
// cloud, and to and from plain data for the callers. Here both are a single integer.
struct ScoreModel {
    // "{user}" is filled with the id of the signed-in player, so that "ann" gets users/ann/score
    // and the file users_ann_score.bin. Signed out, the document is kept as score.bin.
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

    // Gives nullopt when there is no document that can be read, and checks that a fetch answers
    // exactly once.
    std::optional<int> Fetch()
    {
        std::vector<std::optional<int>> answers;
        DatabaseManager::FetchData<ScoreModel>([&](std::optional<int> score) { answers.push_back(score); });
        player.Wait(100ms);
        EXPECT_EQ(answers.size(), 1U);
        return answers.at(0);
    }

    // The wait lets the write reach both the device's file and the cloud, so callers can look at
    // either straight away.
    void Store(int score)
    {
        DatabaseManager::SetData<ScoreModel>(score);
        player.Wait(100ms);
    }

    // Asks for the files together, each from the server under its own name; what each gets comes into
    // answers.
    void AskPictures(std::initializer_list<std::filesystem::path> files)
    {
        std::vector<TextureDownloader::Request> requests;
        for (const std::filesystem::path& file : files)
            requests.push_back({server.Url() + "/" + file.filename().string(), file,
                                [this, file](const Picture& picture) { answers[file].push_back(picture); }});
        TextureDownloader::GetRemoteTextures(patience, std::move(requests), std::make_shared<OnceLog>());
    }

    // Looking up a file that got no answer yields an empty list, which is how tests see that a
    // picture has not come yet.
    std::map<std::filesystem::path, std::vector<Picture>> answers;
};

TEST_F(TypedCloud, SignedOutADocumentLivesOnTheDeviceAlone)
{
    EXPECT_EQ(Fetch(), std::nullopt);
    Store(5);
    EXPECT_EQ(Fetch(), 5);
    EXPECT_TRUE(server.requests.empty());

    ASSERT_TRUE(exists(folder.path / "data_cache/score.bin"));
    // Changed behind the manager's back, so the next fetch shows that the file is read again and
    // that an unreadable one counts as no document.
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
    // The read before this got a 500, so the cloud's 100 is unknown to the device. The write has
    // to stay back: sent now, it would replace a score that nobody here has seen.
    Store(1);
    EXPECT_EQ(Fetch(), 100);

    // By now the 100 has been read, so writes go through. With the server down, the fetch then
    // answers 101 from the device's copy.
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
    // Signing out and in again stands for a new run, in which nothing has been read from the cloud
    // yet.
    DatabaseManager::SetUserId("ann");
    EXPECT_EQ(Fetch(), 101);
    Store(102);

    server.SetDown(false);
    // The cloud still has 100, but the device's unsent 102 was built on that same 100, so it wins
    // and is sent. Once it has landed, the ".unsent" file goes, and the cloud's next value, 7, is
    // taken as usual.
    EXPECT_EQ(Fetch(), 102);
    player.Wait(100ms);
    EXPECT_EQ(tree.Read("users/ann/score"), 102);
    EXPECT_FALSE(exists(folder.path / "data_cache/users_ann_score.unsent"));
    tree.Write("users/ann/score", 7);
    EXPECT_EQ(Fetch(), 7);
}

TEST_F(TypedCloud, ACloudCopyThatCannotBeReadIsToldOnceAndReplaced)
{
    tree.Write("users/ann/score", "garbage");
    DatabaseManager::SetUserId("ann");
    EXPECT_EQ(Fetch(), std::nullopt);
    // Unlike a read that failed, a value that came and cannot be understood does not hold the
    // write back.
    Store(5);
    EXPECT_EQ(tree.Read("users/ann/score"), 5);
    EXPECT_EQ(std::ranges::count_if(log.Lines(),
                                    [](const Log::Line& line) {
                                        return line.text ==
                                               "[DATABASE] The cloud's users/ann/score cannot be "
                                               "read, so this device's copy replaces it.";
                                    }),
              1);
}

// A read that got no answer is tried again in the background, and settled as if it had come in time; but a
// copy that this device has not seen is never sent over unseen.
TEST_F(TypedCloud, AReadThatGotNoAnswerIsSettledOnceTheCloudAnswers)
{
    // One course of events: what the device writes while offline, what happens to the cloud's copy
    // meanwhile (-1 removes it, nullopt leaves it), whether an owner follows the document, and
    // then the cloud's value and the changes the owner is told of.
    struct Case {
        const char* name;
        std::optional<int> written;
        std::optional<int> cloudMeanwhile;
        bool isFollowed;
        Json cloudAfter;
        std::vector<int> changes;
    };
    for (const auto& [name, written, cloudMeanwhile, isFollowed, cloudAfter, changes] : {
             // The device last saw 100. If the cloud still has that, or has nothing, the device's
             // 101 goes up. If another device has put 7 there, the 101 is held back, and the 7
             // reaches this device's owner only where one follows the document.
             Case{"the cloud has what the device had", 101, std::nullopt, false, 101, {}},
             Case{"the cloud lost it", 101, -1, false, 101, {}},
             Case{"nothing was written", std::nullopt, std::nullopt, false, 100, {}},
             Case{"another device wrote, and the device keeps its own", 101, 7, false, 7, {}},
             Case{"another device wrote, and the owner takes it", 101, 7, true, 7, {7}},
         }) {
        tree.Write("users/ann/score", 100);
        DatabaseManager::SetUserId("ann");
        EXPECT_EQ(Fetch(), 100);
        DatabaseManager::SetUserId("");

        // The next start finds no service.
        server.SetDown(true);
        DatabaseManager::SetUserId("ann");
        std::vector<int> taken;
        if (isFollowed)
            DatabaseManager::FetchAndFollow<ScoreModel>(
                [](std::optional<int>) {},
                // As an owner does, it writes what it takes, and its write settles the device's copy.
                [&](std::optional<int> score) {
                    taken.push_back(score.value_or(0));
                    Store(score.value_or(0));
                });
        else
            EXPECT_EQ(Fetch(), 100);
        player.Wait(100ms);
        if (written)
            Store(*written);
        // Writes straight into the tree, past the server that is down, as another device would
        // change the cloud unnoticed by this one.
        if (cloudMeanwhile)
            tree.Write("users/ann/score", *cloudMeanwhile == -1 ? Json() : Json(*cloudMeanwhile));
        server.SetDown(false);
        // Frames of a second let 30 seconds of pauses between tries pass in few frames. The usual
        // length is put back before Store, whose wait is only 100 ms.
        player.frameLength = 1s;
        player.Wait(30s);
        player.frameLength = Player::DEFAULT_FRAME_LENGTH;
        EXPECT_EQ(tree.Read("users/ann/score"), cloudAfter) << name;
        EXPECT_EQ(taken, changes) << name;
        // Kept for the next start, which sends the device's copy over the cloud's, as it did before.
        EXPECT_EQ(exists(folder.path / "data_cache/users_ann_score.unsent"),
                  cloudAfter != Json(written.value_or(100)) && !isFollowed)
            << name;

        // Then the player's writes go up, once the device knows what the cloud holds.
        Store(55);
        // The write goes up in all cases but the fourth. There the cloud's 7 is still unsettled
        // against the device's own copy, so even a new write does not replace it in this run.
        EXPECT_EQ(tree.Read("users/ann/score"), cloudAfter == Json(7) && !isFollowed ? Json(7) : Json(55))
            << name;
        DatabaseManager::SetUserId("");
        // The fourth case leaves this file behind, and at the next pass's sign-in it would send
        // the old copy over the cloud's new 100.
        std::filesystem::remove(folder.path / "data_cache/users_ann_score.unsent");
    }
}

// A write that the cloud did not take goes again, in the same run, once the service answers properly.
TEST_F(TypedCloud, AWriteThatFailedGoesAgainOnceTheServiceAnswers)
{
    tree.Write("users/ann/score", 100);
    DatabaseManager::SetUserId("ann");
    EXPECT_EQ(Fetch(), 100);
    // A page with status 200 stands in the service's place, so neither write may count as landed,
    // although the requests went well.
    failure = {"<!DOCTYPE html>\n<html><body>Accept the terms</body></html>"};
    Store(101);
    Store(102);
    player.frameLength = 1s;
    player.Wait(20s);
    EXPECT_EQ(tree.Read("users/ann/score"), 100);
    const std::size_t triesBehindThePortal = server.requests.size();
    failure.reset();
    // Leaves room for the pause that has grown during the failures. What then lands is 102, the
    // latest value, and not the two writes one after the other.
    player.Wait(40s);
    EXPECT_EQ(tree.Read("users/ann/score"), 102);
    EXPECT_FALSE(exists(folder.path / "data_cache/users_ann_score.unsent"));
    // The pauses grow while it fails, and stop once it has landed.
    EXPECT_LE(triesBehindThePortal, 6U);
    const std::size_t sent = server.requests.size();
    player.Wait(10min);
    EXPECT_EQ(server.requests.size(), sent);
}

TEST_F(TypedCloud, APictureIsDownloadedOnceAndRubbishIsNotKept)
{
    const std::string url = server.Url() + "/picture.png";
    std::vector<Picture> pictures;
    // The first body is refused and leaves nothing behind, the second is kept, and the third must
    // not be asked for: two requests for three calls.
    for (const std::string& body : {std::string("<svg/>"), SmallPng(), std::string("unused")}) {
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
    failure = {SmallPng()};
    const std::filesystem::path kept = folder.path / "kept.png";
    const std::filesystem::path rubbish = folder.path / "rubbish.png";
    const std::filesystem::path absent = folder.path / "absent.png";
    Files::Replace(kept, SmallPng());
    Files::Replace(rubbish, "<svg/>");

    AskPictures({kept, rubbish, absent, kept});
    // Checked before any frame has run, so the picture on the device was handed over within the
    // call, once for each time it was asked for. The one that is rubbish waits for its download,
    // which then overwrites it.
    EXPECT_THAT(answers[kept], testing::ElementsAre(Files::Url(kept), Files::Url(kept)));
    EXPECT_TRUE(answers[rubbish].empty());

    player.Wait(100ms);
    EXPECT_THAT(answers[rubbish], testing::ElementsAre(Files::Url(rubbish)));
    EXPECT_THAT(answers[absent], testing::ElementsAre(Files::Url(absent)));
    EXPECT_EQ(Files::Read(rubbish), SmallPng());
    EXPECT_EQ(server.requests.size(), 2U);
}

TEST_F(TypedCloud, APictureOnTheDeviceIsKnownWithoutDecodingAndOneThatIsTooLargeOrHoldsMoreIsFetchedAgain)
{
    failure = {SmallPng()};
    // It was decoded when it was kept, so what its chunks say is enough.
    const std::filesystem::path kept = folder.path / "kept.png";
    const std::filesystem::path tooLarge = folder.path / "too-large.png";
    // As an older version kept it: whatever shows it would inflate its text.
    const std::filesystem::path withText = folder.path / "with-text.png";
    Files::Replace(kept, PngFile(2, 2, 8));
    // By its header this one takes 4000 x 4000 x 8 bytes, about 122 MB, so the file is turned down
    // without a look at its pixels.
    Files::Replace(tooLarge, PngFile(4000, 4000, 16));
    Files::Replace(withText, WithChunks(SmallPng(), PngChunk("zTXt", "Comment\0\0compressed")));

    AskPictures({kept, tooLarge, withText});
    EXPECT_THAT(answers[kept], testing::ElementsAre(Files::Url(kept)));
    player.Wait(100ms);
    for (const std::filesystem::path& file : {tooLarge, withText}) {
        EXPECT_THAT(answers[file], testing::ElementsAre(Files::Url(file))) << file;
        EXPECT_EQ(Files::Read(file), SmallPng()) << file;
    }
    EXPECT_EQ(server.requests.size(), 2U);
}

// Two places that ask for one picture apart, at once, as two event tokens of one icon do.
TEST_F(TypedCloud, APictureAskedForTwiceAtOnceComesToBoth)
{
    failure = {SmallPng()};
    const std::filesystem::path file = folder.path / "icon.png";
    // Two separate calls name the same file while neither download is done. Both callbacks must
    // get it, and the file must be whole afterwards.
    AskPictures({file});
    AskPictures({file});
    player.Wait(100ms);
    EXPECT_THAT(answers[file], testing::ElementsAre(Files::Url(file), Files::Url(file)));
    EXPECT_EQ(Files::Read(file), SmallPng());
}

// What is kept is what a decoder needs, whatever else the file held; so whatever shows it decodes nothing
// more.
TEST_F(TypedCloud, APictureIsKeptWithItsPixelsAndColoursAlone)
{
    const std::string compressedText =
        "Comment\0\0" + qCompress(QByteArray(4 << 20, 'a')).mid(4).toStdString();
    failure = {WithChunks(SmallPng(), PngChunk("zTXt", compressedText) +
                                          PngChunk("prVt", std::string(1 << 20, 'x')) +
                                          PngChunk("iCCP", "profile\0\0" + compressedText))};
    AskPictures({folder.path / "png.png"});
    player.Wait(100ms);
    EXPECT_EQ(Files::Read(folder.path / "png.png"), SmallPng());

    // The segments below go in after the two bytes that open a JPEG. Each length counts its own
    // two bytes: 7 for "comme" and 5 for "abc". The sizes 9 and 7 are given outright because a
    // zero byte would end the literal, and the text stands in a literal of its own because its
    // first letter would be read as part of the hex escape.
    std::string jpeg = ProgressiveJpeg(16);
    // A comment and an application's segment, after the start of the file.
    jpeg.insert(2, std::string("\xFF\xFE\x00\x07"
                               "comme",
                               9) +
                       std::string("\xFF\xE1\x00\x05"
                                   "abc",
                                   7));
    failure = {jpeg};
    AskPictures({folder.path / "jpeg.png"});
    player.Wait(100ms);
    const std::optional<std::string> kept = Files::Read(folder.path / "jpeg.png");
    ASSERT_TRUE(kept);
    // Whatever format came, what is kept is a PNG written anew, so the segments of the JPEG have
    // nowhere to remain.
    EXPECT_TRUE(kept->starts_with("\x89PNG"));
    for (const char* left : {"comme", "abc"})
        EXPECT_EQ(kept->find(left), std::string::npos) << left;
    EXPECT_THAT(answers[folder.path / "jpeg.png"],
                testing::ElementsAre(Files::Url(folder.path / "jpeg.png")));
}

// A picture that its host keeps sending is not fetched again; one that failed for a while is.
TEST_F(TypedCloud, APictureIsToldOnceForEachCause)
{
    const Log::Recorder log;
    const auto reports = std::make_shared<OnceLog>();
    const std::string url = server.Url() + "/Events/flaky.png";
    for (const LoopbackServer::Answer& answer :
         {LoopbackServer::Answer{"", 500}, LoopbackServer::Answer{"<html>Sign in</html>"},
          LoopbackServer::Answer{"", 500}, LoopbackServer::Answer{"<html>Sign in</html>"}}) {
        failure = answer;
        std::vector<TextureDownloader::Request> requests;
        requests.push_back({url, folder.path / "flaky.png", [](const Picture&) {}});
        TextureDownloader::GetRemoteTextures(patience, std::move(requests), reports);
        player.Wait(100ms);
    }
    // All four were sent, since neither a failed request nor a page in the picture's place counts
    // as a lasting refusal. The log has two lines, one for each cause, as all four calls share one
    // set of reports.
    EXPECT_EQ(server.requests.size(), 4U);
    std::vector<std::string> told;
    for (const Log::Line& line : log.Lines())
        told.push_back(line.text);
    EXPECT_THAT(told, testing::ElementsAre(testing::EndsWith("failed: HTTP status 500."),
                                           testing::EndsWith(": It is not a picture.")));
}

TEST_F(TypedCloud, APictureThatCannotBeHadIsFetchedOnceForAllItsPlacesAndToldOnce)
{
    failure = {PngFile(4000, 4000, 16)};
    const Log::Recorder log;
    const auto reports = std::make_shared<OnceLog>();
    const std::string url = server.Url() + "/Events/huge.png";
    std::vector<Picture> pictures;
    // The three places of the first batch share one download. The second batch sends nothing,
    // since the picture was refused for what it is and would be no smaller next time.
    for (int batch = 0; batch < 2; ++batch) {
        std::vector<TextureDownloader::Request> requests;
        for (int place = 0; place < 3; ++place)
            requests.push_back({url, folder.path / "huge.png",
                                [&](const Picture& picture) { pictures.push_back(picture); }});
        TextureDownloader::GetRemoteTextures(patience, std::move(requests), reports);
        player.Wait(100ms);
    }
    // Each place takes its default, and the refusal is remembered.
    EXPECT_THAT(pictures, testing::ElementsAre("", "", "", "", "", ""));
    EXPECT_EQ(server.requests.size(), 1U);
    EXPECT_FALSE(exists(folder.path / "huge.png"));
    const std::string refusal = "It is 4000 x 4000 pixels at 16 bits a channel, which would take 122 MB once "
                                "decoded, more than the 16 MB that a picture may take";
    std::vector<std::string> told;
    for (const Log::Line& line : log.Lines())
        told.push_back(line.text);
    EXPECT_THAT(told, testing::ElementsAre("[EVENTS] Error receiving image " + url + ": " + refusal + "."));

    // The next start tells it again, from the device, and another address of the same name is fetched.
    std::vector<TextureDownloader::Request> requests;
    requests.push_back(
        {url, folder.path / "huge.png", [&](const Picture& picture) { pictures.push_back(picture); }});
    // The refusal belongs to the address and not to the file's name, so the same name under
    // another address is fetched.
    requests.push_back({url + "?v=2", folder.path / "huge.png", [](const Picture&) {}});
    TextureDownloader::GetRemoteTextures(patience, std::move(requests), std::make_shared<OnceLog>());
    // Seven before any frame has run: the remembered refusal is answered within the call, and the
    // new address is still under way.
    EXPECT_EQ(pictures.size(), 7U);
    player.Wait(100ms);
    EXPECT_EQ(server.requests.size(), 2U);
    EXPECT_EQ(log.Lines().at(1).text, "[EVENTS] Error receiving image " + url + ": " + refusal +
                                          ", as at an earlier start, so it is not downloaded again.");
}

// What the file says decides, before a pixel is decoded, and the refusal says which bound the picture passes.
TEST(PictureHeader, APictureIsRefusedWhenItWouldTakeMoreThanTheScreenShows)
{
    QBuffer jpeg;
    QImage(8, 8, QImage::Format_RGB32).save(&jpeg, "jpeg");
    std::string largeJpeg = jpeg.data().toStdString();
    // The height and width of its frame, which follow the marker, its length and its precision.
    const std::size_t frame = largeJpeg.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    // From the marker on there are 2 bytes of marker, 2 of length and 1 of precision, so the
    // height and width begin 5 bytes in. 0B B8 is 3000, which makes the small picture claim 3000 x
    // 3000 while its data stays the same.
    largeJpeg.replace(frame + 5, 4, std::string("\x0B\xB8\x0B\xB8", 4));
    const std::string progressive = ProgressiveJpeg(64);

    // The bounds are met exactly: 2048 x 2048 x 4 bytes are 16 MB and pass, one more column makes
    // 16.01 MB. At 16 bits a pixel takes 8 bytes, so 1448 x 1448 just fits. A side has its own
    // limit of 4096, which stops 4097 x 1 although it is tiny. The bytes needed count one extra
    // for each row: 64 x (1 + 64 x 4) = 16448.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {PngFile(2048, 2048, 8), ""},
        {PngFile(1448, 1448, 16), ""},
        {PngFile(256, 256, 1, 3), ""},
        {jpeg.data().toStdString(), ""},
        {progressive, ""},
        // At the same size, a picture of 16 bits a channel takes twice as much.
        {PngFile(2048, 2048, 16),
         "It is 2048 x 2048 pixels at 16 bits a channel, which would take 32.00 MB once "
         "decoded, more than the 16 MB that a picture may take"},
        {PngFile(4000, 4000, 16),
         "It is 4000 x 4000 pixels at 16 bits a channel, which would take 122 MB once "
         "decoded, more than the 16 MB that a picture may take"},
        {PngFile(2049, 2048, 8), "It is 2049 x 2048 pixels at 8 bits a channel, which would take 16.01 MB"},
        {PngFile(4000, 4000, 8, 0), "It is 4000 x 4000 pixels at 8 bits a channel"},
        {PngFile(4097, 1, 8), "It is 4097 x 1 pixels, wider than the 4096 pixels that a picture may be"},
        {PngFile(2, 8000, 8), "It is 2 x 8000 pixels, taller than the 4096 pixels that a picture may be"},
        {largeJpeg, "It is 3000 x 3000 pixels at 8 bits a channel"},
        // Its rows take 5 bytes; deflate does not make them 600 KB.
        {PngFile(1, 1, 8, 6, std::string(600 << 10, '\0')),
         "Its pixel data is 614400 bytes long, far longer than the 5 bytes that its 1 x 1 pixels need"},
        // Short on the wire, since deflate makes a thousand bytes of one, but not what its decoder inflates.
        {PngFile(64, 64, 8, 6, Deflated(64 * (1 + 64 * 4))), ""},
        {PngFile(64, 64, 8, 6, Deflated(4 << 20)),
         "Its pixel data inflates to more than 19528 bytes, far more than the 16448 bytes that its 64 x 64 "
         "pixels need"},
        {WithLastScanRepeated(progressive, PictureFile::MOST_SCANS),
         "It has more than 40 scans, and a real one has about ten"},
        {WithLastScanRepeated(progressive, 5000), "It has more than 40 scans"},
        {PngFile(0, 16, 8), "It is not a picture"},
        {PngFile(16, 16, 4, 6), "It is not a picture"},
        {PngFile(16, 16, 8).substr(0, 20), "It is not a picture"},
        // Cut short, with a chunk that no decoder knows, or with no pixels.
        {PngHeader(16, 16, 8) + PngChunk("IDAT", "the pixels"), "It is not a picture"},
        {WithChunks(PngFile(16, 16, 8), PngChunk("ABCD", "")), "It is not a picture"},
        {PngHeader(16, 16, 8) + PngChunk("IEND", ""), "It is not a picture"},
        {jpeg.data().toStdString().substr(0, jpeg.data().size() - 2), "It is not a picture"},
        {"<svg/>", "It is not a picture"},
    };
    for (const auto& [bytes, refusal] : cases) {
        const std::string told = TextureDownloader::Refusal(bytes);
        // Compares as much of the message as the case gives, so a case may state just its
        // beginning. An empty expectation matches any message this way, which is why the next line
        // also compares emptiness.
        EXPECT_EQ(told.substr(0, refusal.size()), refusal) << told;
        EXPECT_EQ(told.empty(), refusal.empty()) << told;
    }
}

} // namespace
