/*
 * Checks the HTTP client against small local servers, and against the real server program when it
 * is built. Transfers run in the background, but a request changes for its owner only when the
 * client is polled, so tests either poll by hand through Finish or let an engine's ticks do it.
 * They cover form encoding, the split between error statuses and network errors, limits, shutdown,
 * awaiting in a routine, and progress of a large download.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/http/HttpClient.h"
#include "engine/log/Log.h"
#include "tests/engine/http/LoopbackResponder.h"
#include "tests/engine/http/ServerProcess.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using httptest::LoopbackResponder;

// Polls like frames do until the request is done, for at most ~20 s of wall time.
bool Finish(HttpClient& client, const HttpRequest& request) {
    for (int i = 0; i < 2000 && !request.IsDone(); ++i) {
        client.Poll();
        // Checked again after the poll, so a request that has just ended costs no extra sleep.
        if (!request.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // False means the time ran out; callers assert on it before they read the reply.
    return request.IsDone();
}

// The length is computed from the body, so the two agree. Extra headers are inserted as given, and
// each must bring its own line ending.
std::string Reply(std::string status, std::string headers, std::string body) {
    return "HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

TEST(FormEncoding, EncodesLikeABrowserForm) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"abcXYZ019", "abcXYZ019"},
        {"a b", "a+b"},
        {"*-._", "*-._"},
        {"~!'()", "%7E%21%27%28%29"},
        {"a&b=c+d%", "a%26b%3Dc%2Bd%25"},
        {"\n\r", "%0A%0D"},
        {"سلام", "%D8%B3%D9%84%D8%A7%D9%85"},
        {"", ""},
    };
    // A space becomes a plus and other escapes work on bytes with uppercase hex, so the four
    // Persian letters, two bytes each in UTF-8, become eight escapes. The tilde is escaped while
    // the asterisk is not.
    for (const auto& c : cases) EXPECT_EQ(engine::EncodeFormComponent(c.in), c.out) << c.in;
    // An empty value keeps its name and equals sign.
    EXPECT_EQ(engine::EncodeForm({{"Username", "ali"}, {"Password", "p w&"}, {"Empty", ""}}),
              "Username=ali&Password=p+w%26&Empty=");
}

TEST(HttpClient, FormPostSendsTheFieldsInOrderAndReadsTheReply) {
    LoopbackResponder server(Reply("200 OK", "X-Answer: yes\r\n", "OK"));
    HttpClient client;
    HttpRequest r =
        client.PostForm(server.Url("/api_v1/Login.php"), {{"Username", "ali"}, {"Password", "a b"}});
    ASSERT_TRUE(Finish(client, r));
    EXPECT_FALSE(r.isNetworkError()) << r.error();
    EXPECT_EQ(r.statusCode(), 200);
    EXPECT_EQ(r.text(), "OK");
    // Fatal on purpose: the next line indexes into the data.
    ASSERT_EQ(r.data().size(), 2u);
    EXPECT_EQ(r.data()[0], 'O');
    // Header names are found in any letter case.
    EXPECT_EQ(r.GetResponseHeader("x-answer"), "yes");
    // A missing header gives an empty optional, which differs from a header with an empty value.
    EXPECT_FALSE(r.GetResponseHeader("X-Missing").has_value());
    EXPECT_EQ(r.progress(), 1.0f);

    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].starts_with("POST /api_v1/Login.php HTTP/1.1\r\n")) << requests[0];
    EXPECT_NE(requests[0].find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
    // The body follows the blank line directly and nothing comes after it.
    EXPECT_TRUE(requests[0].ends_with("\r\n\r\nUsername=ali&Password=a+b")) << requests[0];
}

TEST(HttpClient, AnErrorStatusIsAnAnswerNotANetworkError) {
    LoopbackResponder server(Reply("403 Forbidden", "", "wrong password"));
    HttpClient client;
    HttpRequest r = client.PostForm(server.Url("/x"), {});
    ASSERT_TRUE(Finish(client, r));
    // The server did answer, so callers must check the status as well as the network error flag.
    EXPECT_FALSE(r.isNetworkError());
    EXPECT_EQ(r.statusCode(), 403);
    EXPECT_EQ(r.text(), "wrong password");
}

TEST(HttpClient, NetworkFailuresEndAsErrorsWithAnEmptyBody) {
    // A port nobody listens on: take one and close it again.
    int closedPort = 0;
    {
        LoopbackResponder gone(Reply("200 OK", "", "x"));
        closedPort = gone.port();
    }
    // Stays alive through the loop, so the TLS case fails in the handshake with a listening server
    // and not on a refused connection.
    LoopbackResponder plain(Reply("200 OK", "", "not tls"));
    struct Case {
        const char* what;
        std::string url;
    } cases[] = {
        {"refused", "http://127.0.0.1:" + std::to_string(closedPort) + "/"},
        {"tls with a plain server", "https://127.0.0.1:" + std::to_string(plain.port()) + "/"},
        {"not http", "file:///etc/hostname"},
        {"no address", "not a url"},
    };
    HttpClient client;
    for (const auto& c : cases) {
        // Even an unusable address gives a request that ends in the usual way, so callers need a
        // single path for errors.
        HttpRequest r = client.Get(c.url);
        ASSERT_TRUE(Finish(client, r)) << c.what;
        EXPECT_TRUE(r.isNetworkError()) << c.what;
        EXPECT_FALSE(r.error().empty()) << c.what;
        EXPECT_TRUE(r.text().empty()) << c.what;
    }
}

TEST(HttpClient, ARequestThatReceivesNothingEndsAfterTheStallTime) {
    LoopbackResponder silent("");  // accepts, reads, never answers
    engine::HttpClientOptions options;
    // Kept well below the 20 s that Finish allows, so the stall limit ends the request first.
    options.stallTimeoutSeconds = 1;
    HttpClient client(options);
    HttpRequest r = client.Get(silent.Url("/slow"));
    ASSERT_TRUE(Finish(client, r));
    EXPECT_TRUE(r.isNetworkError());
    EXPECT_NE(r.error().find("nothing received"), std::string::npos) << r.error();
}

TEST(HttpClient, AResponseOverTheSizeLimitIsAnError) {
    LoopbackResponder server(Reply("200 OK", "", std::string(5000, 'x')));
    engine::HttpClientOptions options;
    options.maxBodyBytes = 1000;
    HttpClient client(options);
    HttpRequest r = client.Get(server.Url());
    ASSERT_TRUE(Finish(client, r));
    // The status was 200, but a body of 5000 bytes over a limit of 1000 turns the whole request
    // into an error, and no partial text is left.
    EXPECT_TRUE(r.isNetworkError());
    EXPECT_TRUE(r.text().empty());
}

TEST(HttpClient, ResultsAppearOnlyWhenPolled) {
    LoopbackResponder server(Reply("200 OK", "", "late"));
    HttpClient client;
    HttpRequest r = client.Get(server.Url());
    // However long the transfer thread has had, nothing changes before a poll.
    for (int i = 0; i < 100 && server.requests().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The server has the request by now; this pause gives its reply time to arrive, so the request
    // is still open just because nobody has polled.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(r.IsDone());
    EXPECT_TRUE(r.text().empty());
    EXPECT_EQ(client.pendingCount(), 1u);
    ASSERT_TRUE(Finish(client, r));
    EXPECT_EQ(r.text(), "late");
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST(HttpClient, DestroyingTheClientEndsRunningRequests) {
    LoopbackResponder silent("");
    // Declared outside the block so that the handle outlives the client; its state must stay
    // readable after the client is gone.
    HttpRequest r;
    {
        HttpClient client;
        r = client.Get(silent.Url());
    }
    // Nobody polled: destroying the client is what ended the request, so an owner waiting on it
    // does not wait forever.
    EXPECT_TRUE(r.IsDone());
    EXPECT_TRUE(r.isNetworkError());
}

// A component whose routine awaits a request, as game code does.
struct Fetcher : engine::Component {
    std::string url;
    // A marker no reply uses here, so the test can tell a routine still waiting from one that got
    // an empty text.
    std::string got = "(pending)";
    engine::Routine Fetch() {
        // The handle is a local of the routine and is therefore kept across the wait.
        HttpRequest request = HttpClient::Of(engine()).Get(url);
        co_await request;
        got = request.isNetworkError() ? "error" : request.text();
    }
    void Start() override { StartCoroutine(Fetch()); }
};

TEST(HttpClient, ARoutineAwaitsARequestAndTheEngineSystemPollsIt) {
    LoopbackResponder server(Reply("200 OK", "", "hello"));
    testsupport::HeadlessWorld world;
    engine::Engine& e = world.engine;
    auto* fetcher = e.CreateGameObject("Fetcher")->AddComponent<Fetcher>();
    // Start runs with a later tick, so the address can still be set after the component was added.
    fetcher->url = server.Url();
    for (int i = 0; i < 2000 && fetcher->got == "(pending)"; ++i) {
        // There is no call to Poll here: ticking the engine polls the client it holds as a system.
        e.Tick(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(fetcher->got, "hello");
    EXPECT_EQ(&HttpClient::Of(e), e.GetSystem<HttpClient>());
}

// The real server's content files: a HEAD for the size, then a 20 MB GET with progress.
class ContentServer : public ::testing::Test {
protected:
    void SetUp() override {
        // Without the server program the test is reported as skipped and not as failed.
        if (!std::filesystem::exists(httptest::ServerProcess::Binary()))
            GTEST_SKIP() << "vornik-server is not built at " << httptest::ServerProcess::Binary();
        // The process id keeps runs at the same time out of each other's folders.
        dir = std::filesystem::temp_directory_path() / ("vornik-http-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "content");
        // The stream is a temporary, so the file is complete and closed before the server starts.
        std::ofstream(dir / "content" / "big.bin", std::ios::binary) << std::string(kSize, 'b');
        server = std::make_unique<httptest::ServerProcess>(
            std::vector<std::string>{"--database", "sqlite:" + (dir / "server.db").string(), "--content-dir",
                                     (dir / "content").string()});
        // A fatal failure in SetUp keeps the test body from running without a server.
        ASSERT_NE(server->port(), 0) << "vornik-server did not start";
    }
    void TearDown() override {
        // The server goes first, because its database and content lie in the folder deleted next.
        server.reset();
        std::filesystem::remove_all(dir);
    }
    // 20 shifted left by 20 bits is 20 x 1048576 = 20971520 bytes.
    static constexpr size_t kSize = 20u << 20;
    std::filesystem::path dir;
    std::unique_ptr<httptest::ServerProcess> server;
};

TEST_F(ContentServer, HeadGivesTheLengthAndABigGetReportsProgress) {
    HttpClient client;
    HttpRequest head = client.Head(server->Url("/content/big.bin"));
    ASSERT_TRUE(Finish(client, head));
    EXPECT_EQ(head.statusCode(), 200);
    EXPECT_EQ(head.GetResponseHeader("Content-Length"), std::to_string(kSize));
    // A HEAD reply announces the size of the file but carries no body.
    EXPECT_TRUE(head.text().empty());

    // The download runs while an engine ticks frames; the client is the engine's system.
    testsupport::HeadlessWorld world;
    engine::Engine& e = world.engine;
    HttpRequest get = HttpClient::Of(e).Get(server->Url("/content/big.bin"));
    std::vector<float> seen;
    double longestFrame = 0;
    for (int i = 0; i < 4000 && !get.IsDone(); ++i) {
        auto start = std::chrono::steady_clock::now();
        e.Tick(1.0f / 60.0f);
        // Only the tick is timed; the sleep below stays outside the measurement.
        longestFrame = std::max(
            longestFrame,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        seen.push_back(get.progress());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(get.IsDone());
    EXPECT_FALSE(get.isNetworkError()) << get.error();
    EXPECT_EQ(get.data().size(), kSize);
    // Sorted samples mean that progress never went backwards between frames.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(get.progress(), 1.0f);
    // Reported, not asserted: the longest frame during the download.
    RecordProperty("longest_frame_ms", std::to_string(longestFrame));
    RecordProperty("frames", std::to_string(seen.size()));

    // Uses the first client again, which shows that it still works after its earlier request has
    // ended.
    HttpRequest health = client.Get(server->Url("/health"));
    ASSERT_TRUE(Finish(client, health));
    EXPECT_EQ(health.text(), "OK");
}

}  // namespace
