// GetToFile: a body streamed into a file, and a file that cannot be written reported as such.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/http/HttpClient.h"
#include "tests/engine/http/LoopbackResponder.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;

// Polls by hand with a 10 ms sleep per pass, so 2000 passes give a request at least 20 s before
// false is returned. The second check skips the sleep once a poll has completed it.
bool Finish(HttpClient& client, const HttpRequest& request) {
    for (int i = 0; i < 2000 && !request.IsDone(); ++i) {
        client.Poll();
        if (!request.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return request.IsDone();
}

std::string Reply(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

TEST(HttpDownload, TheBodyGoesIntoTheFileNotIntoMemory) {
    std::string body(300 * 1024, '\0');
    // The pattern starts 7, 38, 69; as 31 is odd it runs through all 256 byte values, zeros and
    // line ends included, so a write that stopped at a zero or translated newlines would show.
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 31 + 7);
    httptest::LoopbackResponder server(Reply(body));
    testsupport::TempFolder dir;
    HttpClient client;
    const auto file = dir.path() / "map.part";
    HttpRequest get = client.GetToFile(server.Url("/map"), file);
    ASSERT_TRUE(Finish(client, get));
    EXPECT_FALSE(get.isNetworkError()) << get.error();
    EXPECT_EQ(get.statusCode(), 200);
    EXPECT_TRUE(get.text().empty());
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both 300 KiB strings on a
    // mismatch.
    EXPECT_TRUE(s.str() == body);
}

TEST(HttpDownload, AFileThatCannotBeMadeIsAFileError) {
    httptest::LoopbackResponder server(Reply("data"));
    testsupport::TempFolder dir;
    HttpClient client;
    HttpRequest get =
        client.GetToFile(server.Url("/map"), dir.path() / "no" / "such" / "folder" / "map.part");
    ASSERT_TRUE(Finish(client, get));
    // A file error counts as a network error too, so a caller that checks just isNetworkError()
    // still notices it.
    EXPECT_TRUE(get.isNetworkError());
    EXPECT_TRUE(get.isFileError());
    EXPECT_NE(get.error().find("cannot create"), std::string::npos) << get.error();
}

TEST(HttpDownload, AFullDiskIsAFileError) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    httptest::LoopbackResponder server(Reply(std::string(200 * 1024, 'x')));
    HttpClient client;
    // On Linux /dev/full opens normally and fails each write with "no space left", so this reaches
    // the write error and not the create error above.
    HttpRequest get = client.GetToFile(server.Url("/map"), "/dev/full");
    ASSERT_TRUE(Finish(client, get));
    EXPECT_TRUE(get.isFileError());
    EXPECT_NE(get.error().find("cannot write"), std::string::npos) << get.error();
}

}  // namespace
