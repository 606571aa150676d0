/*
 * Gives each test its database first and its server second: SetUp creates the database for the
 * test's backend or skips the test, and Start then points a server at it. Start must run before
 * Register, which posts through that server.
 */
#include "tests/server/support/ServerFixture.h"

#include <random>

#include "server/text/Messages.h"

namespace vornik::server::test {

void ServerTest::SetUp() {
    std::string skip;
    db = TestDatabase::Create(GetParam(), skip);
    if (!db) GTEST_SKIP() << skip;
}

TestServer& ServerTest::Start(TestServer::Options options) {
    options.databaseUrl = db->Url();
    server = std::make_unique<TestServer>(options);
    return *server;
}

void ServerTest::Register(const std::string& name, const std::string& password) {
    auto [status, body] =
        server->Post("/api_v1/Register.php",
                     {{"Username", name}, {"Email", name + "@example.com"}, {"Password", password}});
    ASSERT_EQ(status, 200);
    ASSERT_EQ(body, Messages::Get().registered);
}

std::string ServerTest::Snapshot(size_t length, unsigned seed) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::mt19937 random(seed);
    std::string text(length, 'A');
    // The standard fixes the mt19937 sequence, so one length and seed give the same text in every
    // run.
    for (auto& c : text) c = alphabet[random() % 64];
    if (length >= 2) text[length - 1] = '=';
    return text;
}

}  // namespace vornik::server::test
