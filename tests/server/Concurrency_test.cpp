// Many clients at once: a gift's last use, one account saving from several devices.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <thread>

#include "server/store/GameStore.h"
#include "tests/server/support/ServerFixture.h"

namespace vornik::server::test {
namespace {

using ConcurrencyTest = ServerTest;

// Runs `body(i)` on `count` threads released together.
template <typename Body>
void RunTogether(int count, Body body) {
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i) {
        threads.emplace_back([&, i] {
            ++ready;
            while (ready.load() < count) std::this_thread::yield();
            body(i);
        });
    }
    for (auto& thread : threads) thread.join();
}

std::string GiftMessage(const std::string& body) {
    if (body.find(":[{") == std::string::npos) return "no json: " + body;
    return nlohmann::json::parse(body).at("STATE").at(0).at("MSG").get<std::string>();
}

TEST_P(ConcurrencyTest, TheLastUseOfAGiftIsGrantedOnce) {
    TestServer::Options options;
    options.poolSize = 16;
    Start(options);
    {
        auto connection = server->Db().Acquire();
        ASSERT_TRUE(GameStore(*connection).AddGift({"LAST", 500, 1, 0, std::nullopt}, 0));
        ASSERT_TRUE(GameStore(*connection).AddGift({"MANY", 7, 1000, 0, std::nullopt}, 0));
    }
    std::vector<std::string> replies(50);
    RunTogether(50, [&](int i) {
        replies[i] = GiftMessage(
            server
                ->Post("/api_v1/Gift.php", {{"DWDJDADNWDMANDKADJWODUFF", "device-" + std::to_string(i)},
                                            {"POITQFDGWDBQDNDBYCAYSGC", "LAST"}})
                .second);
    });
    for (const auto& reply : replies) EXPECT_TRUE(reply == "500" || reply == "ERROR") << reply;
    EXPECT_EQ(std::count(replies.begin(), replies.end(), "500"), 1);
    EXPECT_EQ(std::count(replies.begin(), replies.end(), "ERROR"), 49);

    // One device racing itself on a code with uses to spare still gets it once.
    RunTogether(20, [&](int i) {
        replies[i] = GiftMessage(server
                                     ->Post("/api_v1/Gift.php", {{"DWDJDADNWDMANDKADJWODUFF", "same"},
                                                                 {"POITQFDGWDBQDNDBYCAYSGC", "MANY"}})
                                     .second);
    });
    EXPECT_EQ(std::count(replies.begin(), replies.begin() + 20, "7"), 1);
    auto connection = server->Db().Acquire();
    for (const auto& gift : GameStore(*connection).ListGifts()) EXPECT_EQ(gift.used, 1) << gift.code;
}

TEST_P(ConcurrencyTest, ConcurrentSavesOfOneAccountKeepOneWholeSave) {
    TestServer::Options options;
    options.poolSize = 16;
    Start(options);
    Register("Rostam", "secret12");
    constexpr int kSavers = 16;
    std::vector<std::string> snapshots, replies(kSavers);
    for (int i = 0; i < kSavers; ++i) snapshots.push_back(Snapshot(8 * 1024, 100 + i));
    RunTogether(kSavers, [&](int i) {
        Fields fields = Credentials("Rostam", "secret12");
        fields.push_back({"Dollars", std::to_string(i)});
        fields.push_back({"Items", snapshots[i]});
        replies[i] = server->Post("/api_v1/SaveGame.php", fields).second;
    });
    EXPECT_EQ(std::count(replies.begin(), replies.end(), "DONE"), 1);
    EXPECT_EQ(std::count(replies.begin(), replies.end(), "REPLACED"), kSavers - 1);
    auto loaded = server->Post("/api_v1/LoadGame.php", Credentials("Rostam", "secret12")).second;
    EXPECT_NE(std::find(snapshots.begin(), snapshots.end(), loaded), snapshots.end())
        << "a mixed or lost save";
}

VORNIK_ON_BOTH_DATABASES(ConcurrencyTest);

}  // namespace
}  // namespace vornik::server::test
