// The vornik-server binary itself: serve, the admin subcommands on the same database, --help.
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "server/text/Messages.h"
#include "server/text/PersianText.h"
#include "tests/server/support/ServerFixture.h"
#include "tests/server/support/ServerProcess.h"

namespace vornik::server::test {
namespace {

TEST(ServerBinary, HelpForTheBinaryAndEveryCommand) {
    const std::vector<std::vector<std::string>> commands = {
        {"--help"},
        {"serve", "--help"},
        {"user", "--help"},
        {"gift", "--help"},
        {"announce", "--help"},
        {"stats", "--help"},
        {"migrate", "--help"},
        {"gift", "add", "--help"},
    };
    for (const auto& args : commands) {
        auto result = RunServerCommand(args);
        EXPECT_EQ(result.status, 0) << args[0];
        EXPECT_NE(result.out.find("usage: vornik-server"), std::string::npos)
            << args[0] << ": " << result.out;
    }
}

TEST(ServerBinary, RefusesBadCommandLines) {
    TempFolder folder;
    const std::string db = "--database=sqlite:" + (folder.Path() / "x.db").string();
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"frobnicate"}, "unknown command"},
        {{"serve", "--listen", "0.0.0.0:0", db}, "refusing plain HTTP"},
        // Loopback is checked on the resolved address, not on how the name begins.
        {{"serve", "--listen", "127.example.com:0", db}, "refusing plain HTTP"},
        {{"serve", "--tls-cert", "c.pem", db}, "go together"},
        {{"serve", "--threads", "zero", db}, "bad value"},
        {{"serve", "--bogus"}, "unknown option"},
        {{"serve", "--database", "mysql://x"}, "unsupported database"},
        {{"gift", "add", "CODE", "lots", db}, "AMOUNT"},
        {{"gift", "add", "CODE", "99999999999", db}, "AMOUNT"},
        {{"gift", "add", "CODE", "5", "--uses", "0", db}, "--uses"},
        {{"gift", "add", "CODE", "5", "--expires", "soon", db}, "--expires"},
        {{"announce", "set", "--line1", "x", db}, "--key"},
        // Keys of the game's own store: plain ones, and the cipher text of "Bank".
        {{"announce", "set", "--key", "ISsetName", db}, "the game itself stores"},
        {{"announce", "set", "--key", "PlayerName", db}, "the game itself stores"},
        {{"announce", "set", "--key", "Wt3tvLnL1aM=", db}, "encrypted key"},
        {{"announce", "set", "--key", "AnnouncementSeen:x", db}, "AnnouncementSeen"},
        {{"user", "rename", db}, "usage"},
    };
    for (const auto& c : cases) {
        auto result = RunServerCommand(c.args);
        EXPECT_EQ(result.status, 2) << c.args[0] << " " << result.err;
        EXPECT_NE(result.err.find(c.error), std::string::npos) << result.err;
    }
}

TEST(ServerBinary, ASecondServerCannotTakeAPortInUse) {
    TempFolder folder;
    const std::string db = "sqlite:" + (folder.Path() / "x.db").string();
    ServerProcess first({"--listen", "127.0.0.1:0", "--database", db}, folder.Path());
    ASSERT_TRUE(first.Started()) << first.ErrorOutput();
    auto second = RunServerCommand(
        {"serve", "--listen", "127.0.0.1:" + std::to_string(first.Port()), "--database", db});
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.err.find("cannot bind"), std::string::npos) << second.err;
}

using BinaryTest = ServerTest;

TEST_P(BinaryTest, AdminCommandsWorkOnTheServersDatabase) {
    auto content = db->Folder() / "content";
    std::filesystem::create_directories(content);
    std::ofstream(content / "chalosmap.txt") << "5,3";
    ServerProcess process(
        {"--listen", "127.0.0.1:0", "--database", db->Url(), "--content-dir", content.string(), "--argon-ops",
         "1", "--argon-mem-kib", "8", "--threads", "8", "--db-pool", "4"},
        db->Folder());
    ASSERT_TRUE(process.Started()) << process.ErrorOutput();
    httplib::Client client("127.0.0.1", process.Port());
    client.set_connection_timeout(5, 0);
    client.set_read_timeout(30, 0);
    auto post = [&](const char* path, const Fields& fields) {
        auto reply = client.Post(path, EncodeForm(fields), "application/x-www-form-urlencoded");
        return reply ? reply->body : std::string("<no reply>");
    };
    auto admin = [&](std::vector<std::string> args) {
        args.push_back("--database=" + db->Url());
        return RunServerCommand(args);
    };
    const std::string password = "Very-Secret-Pass-1";
    EXPECT_EQ(post("/api_v1/Register.php",
                   {{"Username", "Rostam"}, {"Email", "r@example.com"}, {"Password", password}}),
              Messages::Get().registered);
    EXPECT_EQ(post("/api_v1/Login.php", {{"Username", "Rostam"}, {"Password", password}}), "OK");
    auto file = client.Get("/content/chalosmap.txt");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->body, "5,3");

    EXPECT_EQ(admin({"gift", "add", "WELCOME", "250", "--uses", "2", "--expires", "2099-01-01"}).status, 0);
    EXPECT_EQ(admin({"gift", "add", "WELCOME", "1"}).status, 1);
    auto redeemed = post("/api_v1/Gift.php",
                         {{"DWDJDADNWDMANDKADJWODUFF", "d1"}, {"POITQFDGWDBQDNDBYCAYSGC", "WELCOME"}});
    EXPECT_EQ(redeemed, R"({"STATE":[{"MSG":"250"}]})");
    EXPECT_NE(admin({"gift", "list"}).out.find("WELCOME\t250\t1/2\t2099-01-02 00:00 UTC"), std::string::npos);

    EXPECT_EQ(
        admin({"announce", "set", "--key", "spring", "--msg", "m", "--line1", "سلام", "--line5", "پایان"})
            .status,
        0);
    auto online = nlohmann::json::parse(
        post("/api_v1/UserOnline.php", {{"QMNGDYFSBDFF", "d1"}, {"MJDDGOCBWPPS", "1,000"}}))["ECHO"][0];
    EXPECT_EQ(online["ON"], "1");
    EXPECT_EQ(online["KEY"], "spring");
    EXPECT_EQ(online["Line1"], PersianText::ToVisual("سلام"));
    EXPECT_EQ(online["Line5"], PersianText::ToVisual("پایان"));
    EXPECT_EQ(admin({"announce", "off"}).status, 0);
    online = nlohmann::json::parse(
        post("/api_v1/UserOnline.php", {{"QMNGDYFSBDFF", "d2"}, {"MJDDGOCBWPPS", "0"}}))["ECHO"][0];
    EXPECT_EQ(online["ON"], "0");

    auto stats = admin({"stats"});
    EXPECT_EQ(stats.status, 0);
    EXPECT_NE(stats.out.find("accounts: 1\n"), std::string::npos) << stats.out;
    EXPECT_NE(stats.out.find("devices seen in the last 5 minutes: 2\n"), std::string::npos) << stats.out;
    EXPECT_NE(stats.out.find("devices seen in the last 24 hours: 2\n"), std::string::npos) << stats.out;
    EXPECT_NE(admin({"user", "list"}).out.find("Rostam\tr@example.com"), std::string::npos);

    EXPECT_EQ(admin({"user", "delete", "rostam"}).status, 0);
    EXPECT_EQ(admin({"user", "delete", "rostam"}).status, 1);
    EXPECT_EQ(post("/api_v1/Login.php", {{"Username", "Rostam"}, {"Password", password}}),
              Messages::Get().loginFailed);

    EXPECT_EQ(process.Stop(), 0);
    auto log = process.ErrorOutput();
    EXPECT_NE(log.find("POST /api_v1/Register.php 200"), std::string::npos) << log;
    EXPECT_EQ(log.find(password), std::string::npos);
    EXPECT_EQ(log.find("WELCOME"), std::string::npos);
}

VORNIK_ON_BOTH_DATABASES(BinaryTest);

}  // namespace
}  // namespace vornik::server::test
