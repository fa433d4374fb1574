/*
 * Sends requests from the scene's engine to a loopback server and checks the single answer each
 * one gets. Replies come through a callback while the player runs frames, never inside Send
 * itself. The cases cover storing and fetching, the ways of failing, the size cap, and bodies that
 * go to a file.
 */
#include "engine/files/Files.h"
#include "support/HostedSceneTest.h"

using testing::HasSubstr;
using testing::Not;

namespace {

class HttpTest : public HostedSceneTest {
protected:
    // Sends one request and lets the player run for 100 ms so that its answer can arrive. The
    // answer must come exactly once and not before the call returns; with none, at(0) throws and
    // ends the test.
    HttpResponse Send(HttpRequest request)
    {
        std::vector<HttpResponse> responses;
        engine.http.Send(std::move(request), [&](HttpResponse response) { responses.push_back(response); });
        EXPECT_TRUE(responses.empty());
        player.Wait(100ms);
        EXPECT_EQ(responses.size(), 1);
        return responses.at(0);
    }
};

TEST_F(HttpTest, GetsWhatWasPut)
{
    const std::string document(300'000, 'x');
    // A request with a body stores it under its path, and the one without a body below fetches it
    // again.
    EXPECT_TRUE(Send({.url = host.Url() + "/save.json", .body = document}).Succeeded());

    std::int64_t received = 0;
    const HttpResponse response =
        Send({.url = host.Url() + "/save.json", .onProgress = [&](std::int64_t bytes) { received = bytes; }});
    EXPECT_EQ(response.body, document);
    EXPECT_EQ(received, 300'000);
}

TEST_F(HttpTest, FailsOnceWithNoBodyAndNoSecretInTheError)
{
    // The body of /long is 101 bytes against a cap of 100, one too many.
    host.answers = {{"/hangs", {"", 200, HANG}},
                    {"/cut", {"half of this", 200, CUT_OFF}},
                    {"/long", {std::string(101, 'x')}},
                    {"/broken", {"sorry", 500}}};
    const auto expectFailure = [&](const std::string& url) {
        SCOPED_TRACE(url);
        const bool hangs = url.ends_with("hangs");
        // Only the hanging request gets a short limit. The others have 10 s, so a failure of
        // theirs within the wait cannot be a timeout.
        const HttpResponse response =
            Send({.url = url + "?auth=secret", .timeLimit = hangs ? 100ms : 10s, .maxBytes = 100});
        EXPECT_FALSE(response.Succeeded());
        EXPECT_EQ(response.timedOut, hangs);
        // Neither the half that came before the cut nor the text of the 500 answer may pass for a
        // body.
        EXPECT_EQ(response.body, "");
        EXPECT_THAT(response.error, Not(HasSubstr("secret")));
    };
    for (const char* path : {"/hangs", "/cut", "/long", "/broken", "/missing"})
        expectFailure(host.Url() + path);
    expectFailure("file:///no/such/file");
    expectFailure("qrc:/icons/logo.svg");
    host.SetDown(true);
    expectFailure(host.Url() + "/down");
}

// An answer that does not tell its length, as a streamed one does, fails as too long once it passes the cap,
// and does not wait for its time limit.
TEST_F(HttpTest, AnAnswerOfNoToldLengthFailsOnceItPassesItsCap)
{
    using Manner = LoopbackServer::Manner;
    const std::int64_t CAP = HttpRequest().maxBytes;
    // One answer fills the cap exactly and the other exceeds it by 1 MiB.
    host.answers = {
        {"/within", {std::string(static_cast<std::size_t>(CAP), 'w'), 200, Manner::UNTOLD}},
        {"/long", {std::string(static_cast<std::size_t>(CAP + (1 << 20)), 'x'), 200, Manner::UNTOLD}}};
    const auto send = [&](const std::string& path) {
        return Send({.url = host.Url() + path, .timeLimit = std::chrono::seconds(5)});
    };

    // The cap itself is still allowed.
    EXPECT_EQ(send("/within").body.size(), static_cast<std::size_t>(CAP));
    const HttpResponse tooLong = send("/long");
    EXPECT_TRUE(tooLong.isTooLong);
    EXPECT_FALSE(tooLong.timedOut);
    EXPECT_THAT(tooLong.error, testing::EndsWith("failed: the answer is longer than 16 MB."));
}

// A picture streams to the device, and never longer than its cap; a failure leaves no file behind.
TEST_F(HttpTest, AnAnswerForAFileGoesIntoItWithinItsCap)
{
    host.answers = {{"/picture", {std::string(300'000, 'p')}},
                    {"/long", {std::string(300'001, 'x')}},
                    {"/broken", {"sorry", 500}}};
    const std::filesystem::path file = folder.path / "pictures/picture.download";
    const auto send = [&](const std::string& path) {
        return Send({.url = host.Url() + path, .maxBytes = 300'000, .bodyFile = file});
    };

    const HttpResponse kept = send("/picture");
    EXPECT_TRUE(kept.Succeeded()) << kept.error;
    // The bytes went to the file, so they are not held in memory as well.
    EXPECT_EQ(kept.body, "");
    EXPECT_EQ(Files::Read(file), std::string(300'000, 'p'));
    // Where the device cannot keep it, the request fails.
    const HttpResponse unkept = Send({.url = host.Url() + "/picture", .bodyFile = file / "inside"});
    // The file from the first request is an ordinary file, so nothing can be created beneath it.
    EXPECT_THAT(unkept.error, testing::EndsWith("failed: the answer's file cannot be written."));

    const HttpResponse tooLong = send("/long");
    EXPECT_TRUE(tooLong.isTooLong);
    EXPECT_THAT(tooLong.error, testing::EndsWith("failed: the answer is longer than 300000 bytes."));
    // The picture kept earlier under this path is gone too: a failed request leaves neither its
    // own part nor the older file.
    EXPECT_FALSE(exists(file));

    const HttpResponse refused = send("/broken");
    // What the server said with its error is kept apart from the body.
    EXPECT_EQ(refused.refusal, "sorry");
    EXPECT_FALSE(exists(file));
}

} // namespace
