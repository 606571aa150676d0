// The seven operations through a real HTTP client, on SQLite and PostgreSQL.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "server/store/GameStore.h"
#include "server/text/Messages.h"
#include "server/text/TextRules.h"
#include "tests/server/support/ServerFixture.h"

namespace vornik::server::test {
namespace {

// Starts a server on the database named by the test parameter, posts form fields to it and
// compares the reply with a Messages text, a fixed word such as DONE or NULL, or a small JSON
// record. Start() has to run before Register() or a request, because it brings up the server they
// talk to. State that the endpoints cannot set up or show, such as gifts and device rows, is
// reached through a connection taken from the server's own database. The time checks rely on a
// test clock standing at 1,800,000,000.
const Messages& M() {
    return Messages::Get();
}

using ProtocolTest = ServerTest;

TEST_P(ProtocolTest, RegisterRefusesBadInputWithMessages) {
    Start();
    Register("Rostam", "secret12");
    struct Case {
        std::string name;
        std::string email;
        std::string password;
        // Refers to a message inside the object that M() returns, so the rows copy no text and
        // follow any rewording.
        const std::string& expected;
    };
    // Each row spoils one thing and keeps the rest valid, so the message shows which rule refused
    // it. The lengths sit just outside the limits: names of 2 and 21 characters, passwords of 5
    // and 65. The last two rows are well formed and clash with Rostam only because names are
    // compared without regard to case.
    const Case cases[] = {
        {"ab", "a@example.com", "secret12", M().usernameInvalid},
        {"abcdefghijklmnopqrstu", "a@example.com", "secret12", M().usernameInvalid},
        {"bad name", "a@example.com", "secret12", M().usernameInvalid},
        {"_start", "a@example.com", "secret12", M().usernameInvalid},
        {"نام", "a@example.com", "secret12", M().usernameInvalid},
        {"Sohrab", "not-an-email", "secret12", M().emailInvalid},
        {"Sohrab", "a@b", "secret12", M().emailInvalid},
        {"Sohrab", "a@@example.com", "secret12", M().emailInvalid},
        {"Sohrab", "", "secret12", M().emailInvalid},
        {"Sohrab", "s@example.com", "12345", M().passwordInvalid},
        {"Sohrab", "s@example.com", std::string(65, 'x'), M().passwordInvalid},
        {"rostam", "r@example.com", "secret12", M().usernameTaken},
        {"ROSTAM", "r@example.com", "secret12", M().usernameTaken},
    };
    for (const auto& c : cases) {
        auto [status, body] = server->Post(
            "/api_v1/Register.php", {{"Username", c.name}, {"Email", c.email}, {"Password", c.password}});
        EXPECT_EQ(body, c.expected) << c.name << " / " << c.email;
    }
}

// The name ignores case but the password does not. An unknown name and a missing password get the
// same reply as a wrong password, so the reply does not tell whether an account exists.
TEST_P(ProtocolTest, LoginAnswersOkOnlyForTheRightPassword) {
    Start();
    Register("Rostam", "secret12");
    EXPECT_EQ(server->Post("/api_v1/Login.php", Credentials("Rostam", "secret12")).second, "OK");
    EXPECT_EQ(server->Post("/api_v1/Login.php", Credentials("rOSTAM", "secret12")).second, "OK");
    EXPECT_EQ(server->Post("/api_v1/Login.php", Credentials("Rostam", "Secret12")).second, M().loginFailed);
    EXPECT_EQ(server->Post("/api_v1/Login.php", Credentials("Nobody", "secret12")).second, M().loginFailed);
    EXPECT_EQ(server->Post("/api_v1/Login.php", {{"Username", "Rostam"}}).second, M().loginFailed);
}

TEST_P(ProtocolTest, SaveLoadAndLastSaveRoundTrip) {
    Start();
    Register("Rostam", "secret12");
    auto credentials = Credentials("Rostam", "secret12");
    // With nothing saved yet, LastSave answers the literal word NULL while LoadGame answers a
    // message for the player.
    EXPECT_EQ(server->Post("/api_v1/LastSave.php", credentials).second, "NULL");
    EXPECT_EQ(server->Post("/api_v1/LoadGame.php", credentials).second, M().noSave);

    // The second text is four characters longer than the first, 20484 against 20480, so a load
    // that returned the old save or cut the new one to the old length would be noticed.
    const std::string first = Snapshot(20 * 1024, 1);
    const std::string second = Snapshot(20 * 1024 + 4, 2);
    auto save = [&](const std::string& items, const std::string& dollars) {
        // Copying the credentials gives every call a fresh field list; appending to the shared one
        // would send Dollars and Items twice on the next save.
        Fields fields = credentials;
        fields.push_back({"Dollars", dollars});
        fields.push_back({"Items", items});
        return server->Post("/api_v1/SaveGame.php", fields).second;
    };
    EXPECT_EQ(save(first, "1234567"), "DONE");
    // Comparing inside EXPECT_TRUE keeps 20 KB of text out of the failure output. The size check
    // further down prints the two lengths if a load comes back short.
    EXPECT_TRUE(server->Post("/api_v1/LoadGame.php", credentials).second == first);
    EXPECT_EQ(save(second, "-250"), "REPLACED");
    auto loaded = server->Post("/api_v1/LoadGame.php", credentials).second;
    EXPECT_EQ(loaded.size(), second.size());
    EXPECT_TRUE(loaded == second);

    auto line = server->Post("/api_v1/LastSave.php", credentials).second;
    EXPECT_NE(line.find("-250"), std::string::npos) << line;
    // The save must carry the test clock's minute, 2027-01-15 08:00 UTC, not the real time.
    EXPECT_NE(line.find(TextRules::FormatUtc(1'800'000'000)), std::string::npos) << line;
    EXPECT_EQ(save(first, "1234567"), "REPLACED");
    // Dollars are sent as plain digits but shown grouped: 1234567 comes back as 1,234,567.
    EXPECT_NE(server->Post("/api_v1/LastSave.php", credentials).second.find("1,234,567"), std::string::npos);
}

TEST_P(ProtocolTest, SaveGameRefusesWhatLoadGameCouldNotReturn) {
    TestServer::Options options;
    // A low limit lets the too-large rows get by with bodies of a few kilobytes.
    options.maxSaveBytes = 4096;
    Start(options);
    Register("Rostam", "secret12");
    struct Case {
        std::string items;
        std::string dollars;
        const std::string& expected;
    };
    // LoadGame returns items or a message in the same body, and a length of up to 500 means a
    // message, so valid Base64 of 500 or 496 characters is still refused. 1001 is not a multiple
    // of four, and 4100 is the first multiple of four above the 4096 limit. The grouped form 1,000
    // is output only and is not accepted as input.
    const Case cases[] = {
        {Snapshot(500), "10", M().itemsInvalid},  // would come back as a message
        {Snapshot(496), "10", M().itemsInvalid},
        {"", "10", M().itemsInvalid},
        {Snapshot(1000).replace(10, 1, "*"), "10", M().itemsInvalid},
        {Snapshot(1000).replace(10, 1, "="), "10", M().itemsInvalid},
        {Snapshot(1001), "10", M().itemsInvalid},
        {Snapshot(4100), "10", M().itemsTooLarge},
        {Snapshot(8000), "10", M().itemsTooLarge},
        {Snapshot(1000), "ten", M().dollarsInvalid},
        {Snapshot(1000), "", M().dollarsInvalid},
        {Snapshot(1000), "99999999999", M().dollarsInvalid},
        {Snapshot(1000), "1,000", M().dollarsInvalid},
    };
    for (const auto& c : cases) {
        Fields fields = Credentials("Rostam", "secret12");
        fields.push_back({"Dollars", c.dollars});
        fields.push_back({"Items", c.items});
        EXPECT_EQ(server->Post("/api_v1/SaveGame.php", fields).second, c.expected) << c.items.size();
    }
    // NULL proves that none of the refused rows was stored, and it is also why the save below
    // answers DONE and not REPLACED.
    EXPECT_EQ(server->Post("/api_v1/LastSave.php", Credentials("Rostam", "secret12")).second, "NULL");
    Fields fields = Credentials("Rostam", "secret12");
    fields.push_back({"Dollars", "0"});
    // 504 is the smallest multiple of four above 500, so it is the shortest save that can be
    // accepted.
    fields.push_back({"Items", Snapshot(504)});
    EXPECT_EQ(server->Post("/api_v1/SaveGame.php", fields).second, "DONE");
}

TEST_P(ProtocolTest, EveryMessageOfLoadGameFitsInFiveHundredCharacters) {
    Start();
    Register("Rostam", "secret12");
    // The four requests take different paths: a right login without a save, a wrong password, an
    // unknown name and no fields at all.
    for (const auto& fields : {Credentials("Rostam", "secret12"), Credentials("Rostam", "wrong123"),
                               Credentials("Nobody", "x"), Fields{}}) {
        auto body = server->Post("/api_v1/LoadGame.php", fields).second;
        EXPECT_FALSE(body.empty());
        // The limit counts code points, not bytes, since a shaped Persian letter takes three bytes
        // in UTF-8.
        EXPECT_LE(TextRules::CodePoints(body), GameService::kMaxMessageLength) << body;
    }
}

TEST_P(ProtocolTest, SaveAndLoadNeedTheRightPassword) {
    Start();
    Register("Rostam", "secret12");
    Fields fields = Credentials("Rostam", "wrong123");
    fields.push_back({"Dollars", "5"});
    // Items and dollars are valid here, so the password is the sole reason for the refusal. The
    // NULL at the end shows that nothing was written.
    fields.push_back({"Items", Snapshot(600)});
    EXPECT_EQ(server->Post("/api_v1/SaveGame.php", fields).second, M().loginFailed);
    EXPECT_EQ(server->Post("/api_v1/LastSave.php", Credentials("Rostam", "wrong123")).second,
              M().loginFailed);
    EXPECT_EQ(server->Post("/api_v1/LoadGame.php", Credentials("Rostam", "wrong123")).second,
              M().loginFailed);
    EXPECT_EQ(server->Post("/api_v1/LastSave.php", Credentials("Rostam", "secret12")).second, "NULL");
}

TEST_P(ProtocolTest, GiftRepliesWithTheStateRecord) {
    Start();
    // NOROOZ pays -250, can be redeemed three times and has no end date. OLD ended at
    // 1,700,000,000, before the test clock.
    GameStore::Gift gift{"NOROOZ", -250, 3, 0, std::nullopt};
    GameStore::Gift expired{"OLD", 100, 10, 0, 1'700'000'000};
    {
        auto connection = server->Db().Acquire();
        ASSERT_TRUE(GameStore(*connection).AddGift(gift, 0));
        ASSERT_TRUE(GameStore(*connection).AddGift(expired, 0));
    }
    auto redeem = [&](const std::string& device, const std::string& code) {
        auto [status, body] = server->Post(
            "/api_v1/Gift.php", {{"DWDJDADNWDMANDKADJWODUFF", device}, {"POITQFDGWDBQDNDBYCAYSGC", code}});
        // Checks the raw text, because the parser would also accept spaces between these
        // characters and hide a change in the exact layout.
        EXPECT_NE(body.find(":[{"), std::string::npos);
        auto json = nlohmann::json::parse(body);
        EXPECT_EQ(json.size(), 1u);
        return json.at("STATE").at(0).at("MSG").get<std::string>();
    };
    // The order matters. Devices 1, 2 and 3 take the three uses, and the refused tries in between
    // must not consume one, or device-3 would find the code used up.
    EXPECT_EQ(redeem("device-1", "NOROOZ"), "-250");
    EXPECT_EQ(redeem("device-1", "NOROOZ"), "ERROR");  // once per device
    EXPECT_EQ(redeem("device-2", "NOROOZ"), "-250");
    EXPECT_EQ(redeem("device-3", "norooz"), "ERROR");  // codes are exact
    EXPECT_EQ(redeem("device-3", "NOROOZ"), "-250");
    EXPECT_EQ(redeem("device-4", "NOROOZ"), "ERROR");  // used up
    EXPECT_EQ(redeem("device-1", "OLD"), "ERROR");     // expired
    EXPECT_EQ(redeem("device-1", "MISSING"), "ERROR");
    EXPECT_EQ(redeem("", "NOROOZ"), "ERROR");
    EXPECT_EQ(redeem("device-9", ""), "ERROR");
}

TEST_P(ProtocolTest, UserOnlineRecordsPresenceAndSendsTheAnnouncement) {
    Start();
    auto report = [&](const std::string& device, const std::string& money) {
        auto body =
            server->Post("/api_v1/UserOnline.php", {{"QMNGDYFSBDFF", device}, {"MJDDGOCBWPPS", money}})
                .second;
        EXPECT_NE(body.find(":[{"), std::string::npos) << body;
        // The return type is a plain value, so the element is copied out before the parsed
        // document is destroyed.
        return nlohmann::json::parse(body).at("ECHO").at(0);
    };
    auto off = report("device-1", "15,000");
    // Without an announcement ON is "0", yet the other members must still be present as strings.
    EXPECT_EQ(off.at("ON"), "0");
    for (const char* member : {"MSG", "Line1", "Line2", "Line3", "Line4", "Line5", "KEY"})
        EXPECT_TRUE(off.at(member).is_string()) << member;

    {
        auto connection = server->Db().Acquire();
        GameStore(*connection).SetAnnouncement({"news-7", "m", "l1", "l2", "l3", "l4", "l5"}, 0);
    }
    auto on = report("device-2", "0");
    EXPECT_EQ(on.at("ON"), "1");
    EXPECT_EQ(on.at("KEY"), "news-7");
    EXPECT_EQ(on.at("Line1"), "l1");
    EXPECT_EQ(on.at("Line5"), "l5");
    // A second report from the same device must update its row: money becomes the latest text,
    // comma included, and seen_count becomes 2.
    report("device-1", "16,000");

    auto connection = server->Db().Acquire();
    auto row =
        (*connection)
            .Run("SELECT money, seen_count FROM devices WHERE device_id = ?", {std::string("device-1")});
    ASSERT_EQ(row.rows.size(), 1u);
    EXPECT_EQ(row.rows[0].Text(0), "16,000");
    EXPECT_EQ(row.rows[0].Int(1), 2);
    // Three reports came in, but they came from two devices, and devices are what is counted.
    EXPECT_EQ(GameStore(*connection).GetStats(1'800'000'000).devicesLast5Minutes, 2);
}

TEST_P(ProtocolTest, HealthAndUnknownPaths) {
    Start();
    auto client = server->Client();
    auto health = client->Get("/health");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->body, "OK");
    auto missing = client->Post("/api_v1/Nothing.php", "a=b", "application/x-www-form-urlencoded");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
    EXPECT_EQ(missing->body, M().notFound);
    // A known path with the wrong method is told apart from an unknown path: 405 here, 404 above.
    auto wrongMethod = client->Get("/api_v1/Login.php");
    ASSERT_TRUE(wrongMethod);
    EXPECT_EQ(wrongMethod->status, 405);
}

// A TEST_P body runs only for the parameter values its suite is instantiated with, so a new suite
// needs a line like this too.
VORNIK_ON_BOTH_DATABASES(ProtocolTest);

}  // namespace
}  // namespace vornik::server::test
