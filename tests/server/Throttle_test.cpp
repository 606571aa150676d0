// Guessing passwords and gift codes, and flooding registrations: slowed per source, never a lockout of the
// owner by a stranger.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "server/auth/AttemptThrottle.h"
#include "server/store/GameStore.h"
#include "server/text/Messages.h"
#include "tests/server/support/ServerFixture.h"

namespace vornik::server::test {
namespace {

const Messages& M() {
    return Messages::Get();
}

const char* kLogin = "/api_v1/Login.php";

using ThrottleTest = ServerTest;

TEST(AttemptThrottleRule, DelaysDoubleAfterTheFreeAttemptsUpToTheCap) {
    AttemptThrottle throttle({"x", 3, 60, 3600});
    const std::int64_t expected[] = {0, 0, 1, 2, 4, 8, 16, 32, 60, 60, 60};
    for (std::int64_t attempts = 1; attempts <= 11; ++attempts)
        EXPECT_EQ(throttle.DelayAfter(attempts), expected[attempts - 1]) << attempts;
    EXPECT_EQ(throttle.DelayAfter(1000), 60);
}

TEST(AttemptThrottleRule, IPv6AddressesCountByTheirNetwork) {
    EXPECT_EQ(AddressSubject("203.0.113.9"), "203.0.113.9");
    EXPECT_EQ(AddressSubject("2001:db8:1:2:aaaa::1"), "2001:db8:1:2::/64");
    EXPECT_EQ(AddressSubject("2001:db8:1:2:bbbb::7"), "2001:db8:1:2::/64");
    EXPECT_EQ(AddressSubject("::ffff:198.51.100.4"), "198.51.100.4");
    EXPECT_EQ(AddressSubject("not an address"), "not an address");
}

TEST_P(ThrottleTest, AThousandGuessesFromOneAddressDoNotLockTheOwnerOut) {
    TestServer::Options options;
    options.trustForwardedFor = true;
    Start(options);
    Register("Rostam", "secret12");
    const auto verifiedBefore = server->Hasher().Verifications();
    int wrong = 0, slowed = 0;
    for (int i = 0; i < 1000; ++i) {
        auto [status, body] =
            server->PostFrom("203.0.113.66", kLogin, Credentials("Rostam", "guess" + std::to_string(i)));
        if (status == 403) ++wrong;
        if (status == 429) {
            EXPECT_EQ(body, M().tooManyAttempts);
            ++slowed;
        }
    }
    EXPECT_EQ(wrong, 5);  // the free failures; the clock stood still, so no delay passed
    EXPECT_EQ(slowed, 995);
    EXPECT_EQ(server->Hasher().Verifications() - verifiedBefore, 5u);
    // The owner, from an address that has not failed, logs in at once; so do saves with the password.
    EXPECT_EQ(server->PostFrom("198.51.100.7", kLogin, Credentials("Rostam", "secret12")).second, "OK");
    EXPECT_EQ(
        server->PostFrom("198.51.100.7", "/api_v1/LastSave.php", Credentials("Rostam", "secret12")).second,
        "NULL");
    // The guesser is slowed, not locked out: even the right password waits for its delay...
    EXPECT_EQ(server->PostFrom("203.0.113.66", kLogin, Credentials("Rostam", "secret12")).first, 429);
    server->AdvanceClock(600);
    // ...and goes through once it has passed.
    EXPECT_EQ(server->PostFrom("203.0.113.66", kLogin, Credentials("Rostam", "secret12")).second, "OK");
    EXPECT_FALSE(server->Notices().empty());
}

TEST_P(ThrottleTest, GuessesGetThroughAtAGrowingDelay) {
    TestServer::Options options;
    options.trustForwardedFor = true;
    Start(options);
    Register("Rostam", "secret12");
    // One guess a second for an hour: how many are checked in the first minute and in the whole hour.
    int checkedInFirstMinute = 0, checked = 0;
    for (int second = 0; second < 3600; ++second) {
        auto status = server->PostFrom("203.0.113.66", kLogin, Credentials("Rostam", "guess")).first;
        if (status == 403) {
            ++checked;
            if (second < 60) ++checkedInFirstMinute;
        }
        server->AdvanceClock(1);
    }
    // 5 free, then 1, 2, 4, 8, 16 s apart: 10 in the first minute; then at most one per 10 minutes.
    EXPECT_EQ(checkedInFirstMinute, 10);
    EXPECT_LE(checked, 20);
}

TEST_P(ThrottleTest, ParallelGuessesAreCheckedNoMoreThanTheLimit) {
    TestServer::Options options;
    options.connectionsPerAddress = 256;
    Start(options);
    Register("Rostam", "secret12");
    const auto verifiedBefore = server->Hasher().Verifications();
    std::vector<std::thread> guessers;
    std::atomic<int> answered{0};
    for (int i = 0; i < 200; ++i)
        guessers.emplace_back([&, i] {
            if (server->Post(kLogin, Credentials("Rostam", "guess" + std::to_string(i))).first > 0)
                ++answered;
        });
    for (auto& guesser : guessers) guesser.join();
    EXPECT_EQ(answered.load(), 200);
    EXPECT_LE(server->Hasher().Verifications() - verifiedBefore, 5u);
}

TEST_P(ThrottleTest, AnAccountUnderAttackSlowsOnlyTheSourcesThatFailed) {
    TestServer::Options options;
    options.trustForwardedFor = true;
    options.throttle = {5, 10, 3600, 600};
    Start(options);
    Register("Rostam", "secret12");
    // Twenty addresses guess three times each, within what each address is allowed. Once the account has
    // had ten failures, the addresses that failed before share one delay on it.
    int checked = 0;
    for (int a = 0; a < 20; ++a)
        for (int i = 0; i < 3; ++i)
            checked +=
                server->PostFrom("203.0.113." + std::to_string(a), kLogin, Credentials("Rostam", "guess"))
                    .first == 403;
    EXPECT_LT(checked, 60 - 20);
    EXPECT_EQ(server->PostFrom("203.0.113.2", kLogin, Credentials("Rostam", "guess")).first, 429);
    server->AdvanceClock(600);
    EXPECT_EQ(server->PostFrom("203.0.113.2", kLogin, Credentials("Rostam", "guess")).first, 403);
    // ...while a clean one goes straight through.
    EXPECT_EQ(server->PostFrom("198.51.100.7", kLogin, Credentials("Rostam", "secret12")).second, "OK");
}

TEST_P(ThrottleTest, WrongGiftCodesAreSlowedPerAddressAndPerDevice) {
    TestServer::Options options;
    options.trustForwardedFor = true;
    options.limits.giftFailuresPerAddress = 30;
    options.limits.giftFailuresPerDevice = 5;
    Start(options);
    {
        auto connection = server->Db().Acquire();
        ASSERT_TRUE(GameStore(*connection).AddGift({"NOROOZ", 250, 100, 0, std::nullopt}, 0));
    }
    auto gift = [&](const std::string& address, const std::string& device, const std::string& code) {
        return server->PostFrom(address, "/api_v1/Gift.php",
                                {{"DWDJDADNWDMANDKADJWODUFF", device}, {"POITQFDGWDBQDNDBYCAYSGC", code}});
    };
    const std::string refused = R"({"STATE":[{"MSG":"ERROR"}]})";
    const std::string slowed = R"({"STATE":[{"MSG":")" + M().tooManyGiftCodes + R"("}]})";
    // One device: five wrong codes, then even the right one waits.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(gift("203.0.113.5", "phone-1", "WRONG" + std::to_string(i)).second, refused);
    EXPECT_EQ(gift("203.0.113.5", "phone-1", "WRONG").second, slowed);
    EXPECT_EQ(gift("203.0.113.5", "phone-1", "NOROOZ").first, 429);
    // A guesser that invents a device id per guess meets the address's limit.
    int wrong = 0;
    for (int i = 0; i < 40; ++i) {
        auto [status, body] = gift("203.0.113.5", "forged-" + std::to_string(i), "WRONG");
        if (body == refused) ++wrong;
        if (status == 429) {
            EXPECT_EQ(body, slowed);
        }
    }
    EXPECT_EQ(wrong, 30 - 5);
    // Another player behind another address still gets the right code.
    EXPECT_EQ(gift("198.51.100.7", "phone-2", "NOROOZ").second, R"({"STATE":[{"MSG":"250"}]})");
    bool logged = false;
    for (const auto& notice : server->Notices()) logged |= notice.find("wrong codes") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_P(ThrottleTest, RegistrationsAreLimitedPerAddress) {
    TestServer::Options options;
    options.trustForwardedFor = true;
    options.limits.registersPerAddress = 3;
    Start(options);
    auto registration = [&](const std::string& address, const std::string& name) {
        return server->PostFrom(address, "/api_v1/Register.php",
                                {{"Username", name}, {"Email", "a@example.com"}, {"Password", "secret12"}});
    };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(registration("203.0.113.5", "Flood" + std::to_string(i)).second, M().registered);
    EXPECT_EQ(registration("203.0.113.5", "Flood9").second, M().tooManyRegistrations);
    EXPECT_EQ(registration("198.51.100.7", "Rostam").second, M().registered);
    server->AdvanceClock(2);
    EXPECT_EQ(registration("203.0.113.5", "Flood9").second, M().registered);
}

TEST_P(ThrottleTest, ADeletedAccountIsRefusedAtOnceThoughItsCredentialWasRemembered) {
    Start();
    Register("Rostam", "secret12");
    EXPECT_EQ(server->Post(kLogin, Credentials("Rostam", "secret12")).second, "OK");
    {
        auto connection = server->Db().Acquire();
        ASSERT_TRUE(GameStore(*connection).DeleteAccount("rostam"));
    }
    for (const char* path : {"/api_v1/LastSave.php", "/api_v1/LoadGame.php"})
        EXPECT_EQ(server->Post(path, Credentials("Rostam", "secret12")).second, M().loginFailed) << path;
    Fields save = Credentials("Rostam", "secret12");
    save.push_back({"Dollars", "5"});
    save.push_back({"Items", Snapshot(600)});
    EXPECT_EQ(server->Post("/api_v1/SaveGame.php", save).second, M().loginFailed);
}

VORNIK_ON_BOTH_DATABASES(ThrottleTest);

}  // namespace
}  // namespace vornik::server::test
