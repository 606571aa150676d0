// What a hostile or broken client can try: guessing, injection, oversized or malformed requests,
// escapes from the content folder, plain connections to TLS.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "server/store/GameStore.h"
#include "server/text/Messages.h"
#include "tests/server/support/ServerFixture.h"

namespace vornik::server::test {
namespace {

// Sends the server broken HTTP, hostile field values, oversized forms, escaping paths and plain
// text on a TLS port, then checks both the reply and what is left behind. Requests that an HTTP
// client would refuse to build go through SendRaw on a bare socket; the others use the fixture's
// client. Several tests end with a normal request or a database query, because a refusal alone
// does not show that the server still works or that nothing was stored. Files and links that a
// test serves are made before Start().
const Messages& M() {
    return Messages::Get();
}

// Reads the bytes unchanged up to the end of the file. A file that cannot be opened gives an empty
// string, so the caller checks that it exists first.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sends `bytes` on a fresh connection and returns what comes back before the server closes or 3 s pass.
std::string SendRaw(int port, const std::string& bytes) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    // Bounds each recv, so a server that keeps the connection open cannot hang the test.
    timeval timeout{3, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    // If the connection fails the reply stays empty, which the caller's search for 200 accepts.
    // The health request after its loop is what notices a dead server.
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        // The server may close while a 100 KB request is still being sent. Without MSG_NOSIGNAL
        // that would raise SIGPIPE and end the test program.
        send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // Closes the sending side only. The server then sees the end of input and does not wait
        // for the rest of a body that was announced as 100 bytes but holds 10, while the reply can
        // still be read.
        shutdown(fd, SHUT_WR);
        char buffer[4096];
        // recv returns 0 when the server closes and -1 on a timeout or error; both end the loop
        // with what has arrived so far.
        for (ssize_t got; (got = recv(fd, buffer, sizeof buffer, 0)) > 0;) reply.append(buffer, got);
    }
    close(fd);
    return reply;
}

using SecurityTest = ServerTest;

TEST_P(SecurityTest, BrokenHttpDoesNotHurtTheServer) {
    Start();
    // The first entry gives its length because it begins with a NUL byte, where conversion from a
    // C string would stop. Among the others are a negative length, a length too big for 64 bits, a
    // chunk size that is not hexadecimal and a chunk that announces 2^48 - 1 bytes.
    const std::string attempts[] = {
        std::string("\x00\xff\xfe garbage \r\n\r\n", 17),
        "POST /api_v1/Login.php HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\nUsername=a",
        "POST /api_v1/Login.php HTTP/1.1\r\nHost: x\r\nContent-Length: -5\r\n\r\n",
        "POST /api_v1/Login.php HTTP/1.1\r\nHost: x\r\nContent-Length: 99999999999999999999\r\n\r\n",
        "POST /api_v1/Login.php HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nabc\r\n",
        "POST /api_v1/SaveGame.php HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\nFFFFFFFFFFFF\r\n",
        "GET /" + std::string(100000, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n",
        "GET /health HTTP/1.1\r\nX: " + std::string(100000, 'b') + "\r\n\r\n",
        "GET /content/%00 HTTP/1.1\r\nHost: x\r\n\r\n",
        "GARBAGE\r\n\r\n",
    };
    for (const auto& attempt : attempts) {
        std::string reply = SendRaw(server->Port(), attempt);
        // The spaces make this match the status in the first line of a reply. No reply at all also
        // passes, since dropping such a connection is a valid answer.
        EXPECT_EQ(reply.find(" 200 "), std::string::npos) << reply.substr(0, 200);
    }
    auto client = server->Client();
    auto health = client->Get("/health");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->body, "OK");
}

TEST_P(SecurityTest, PasswordsAreStoredOnlyAsArgon2idHashes) {
    Start();
    const std::string password = "Pa55-word-never-stored";
    Register("Rostam", password);
    EXPECT_EQ(server->Post("/api_v1/Login.php", Credentials("Rostam", password)).second, "OK");
    auto connection = server->Db().Acquire();
    auto rows = (*connection).Run("SELECT name, name_key, email, password_hash FROM accounts");
    ASSERT_EQ(rows.rows.size(), 1u);
    // Looks through every selected column, not just the hash, so a password copied into the name
    // or email would be found too.
    for (const auto& cell : rows.rows[0].cells) EXPECT_EQ(cell->find(password), std::string::npos);
    EXPECT_TRUE(rows.rows[0].Text(3).starts_with("$argon2id$"));
    if (db->Kind() == Backend::Sqlite) {
        // SQLite may keep recent writes in the -wal file before they reach the main one, so
        // server.db alone might not contain the account yet. Searching raw bytes also covers
        // columns that the query above does not select.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            auto file = db->Folder() / (std::string("server.db") + suffix);
            if (!std::filesystem::exists(file)) continue;
            EXPECT_EQ(ReadFile(file).find(password), std::string::npos) << file;
        }
    }
}

TEST_P(SecurityTest, InjectionAttemptsAreJustText) {
    TestServer::Options options;
    // The loop makes two failed logins and one failed gift per entry, 24 and 12 in all, from one
    // address. The raised limits keep throttling from replacing the replies that the test
    // compares.
    options.throttle = {1000, 1000, 60, 600};
    options.limits.giftFailuresPerAddress = 1000;
    options.limits.giftFailuresPerDevice = 1000;
    Start(options);
    // The password is itself the first entry of the list, which shows that quotes in a password
    // are ordinary characters.
    Register("Rostam", "' OR '1'='1");
    const std::string attacks[] = {
        "' OR '1'='1",
        "x'; DROP TABLE accounts; --",
        "\"; DELETE FROM saves; --",
        "1; UPDATE gifts SET used=0",
        "') ON CONFLICT DO NOTHING; --",
        "$1",
        "?",
        "%",
        "\\'",
        "../../etc/passwd",
        "$(rm -rf /)",
        "`id`",
    };
    {
        auto connection = server->Db().Acquire();
        // The gift allows 100 uses, more than the twelve entries that redeem it below.
        ASSERT_TRUE(GameStore(*connection).AddGift({"GIFT", 10, 100, 0, std::nullopt}, 0));
    }
    for (const auto& attack : attacks) {
        EXPECT_EQ(server
                      ->Post("/api_v1/Register.php",
                             {{"Username", attack}, {"Email", "a@example.com"}, {"Password", "secret12"}})
                      .second,
                  M().usernameInvalid);
        EXPECT_EQ(server
                      ->Post("/api_v1/Register.php",
                             {{"Username", "Valid1"}, {"Email", attack}, {"Password", "secret12"}})
                      .second,
                  M().emailInvalid);
        EXPECT_EQ(server->Post("/api_v1/Login.php", Credentials(attack, "secret12")).second, M().loginFailed);
        // The first entry is Rostam's real password and would log in, so "x" takes its place.
        EXPECT_EQ(
            server->Post("/api_v1/Login.php", Credentials("Rostam", attack == attacks[0] ? "x" : attack))
                .second,
            M().loginFailed);
        Fields save = Credentials("Rostam", "' OR '1'='1");
        save.push_back({"Dollars", attack});
        save.push_back({"Items", Snapshot(600)});
        EXPECT_EQ(server->Post("/api_v1/SaveGame.php", save).second, M().dollarsInvalid);
        // back() is the Items field. Dollars is still bad at this point, so the expected message
        // also pins down that items are checked before dollars.
        save.back().second = attack + Snapshot(600);
        EXPECT_EQ(server->Post("/api_v1/SaveGame.php", save).second, M().itemsInvalid);
        auto gift = server->Post("/api_v1/Gift.php",
                                 {{"DWDJDADNWDMANDKADJWODUFF", attack}, {"POITQFDGWDBQDNDBYCAYSGC", attack}});
        EXPECT_EQ(gift.second, R"({"STATE":[{"MSG":"ERROR"}]})");
        // As a device name the same text is acceptable, and since every entry is a different
        // device, each one can redeem GIFT once.
        EXPECT_EQ(server
                      ->Post("/api_v1/Gift.php",
                             {{"DWDJDADNWDMANDKADJWODUFF", attack}, {"POITQFDGWDBQDNDBYCAYSGC", "GIFT"}})
                      .second,
                  R"({"STATE":[{"MSG":"10"}]})");
        // The reply is not looked at here; the device rows counted after the loop show the effect.
        server->Post("/api_v1/UserOnline.php", {{"QMNGDYFSBDFF", attack}, {"MJDDGOCBWPPS", attack}});
    }
    // The password with quotes works as a password, and nothing was dropped or rewritten.
    EXPECT_EQ(server->Post("/api_v1/Login.php", Credentials("Rostam", "' OR '1'='1")).second, "OK");
    auto connection = server->Db().Acquire();
    GameStore store(*connection);
    auto stats = store.GetStats(1'800'000'000);
    // One account means that no Valid1 was registered. The device and redemption counts equal the
    // number of entries, so each text became a single row and the refused codes left none.
    EXPECT_EQ(stats.accounts, 1);
    EXPECT_EQ(stats.devices, static_cast<std::int64_t>(std::size(attacks)));
    EXPECT_EQ(stats.redemptions, static_cast<std::int64_t>(std::size(attacks)));
    // The text is bound as a parameter, so the row is found only if it was stored character for
    // character.
    auto device = (*connection).Run("SELECT money FROM devices WHERE device_id = ?", {attacks[1]});
    ASSERT_EQ(device.rows.size(), 1u);
    EXPECT_EQ(device.rows[0].Text(0), attacks[1]);
}

TEST_P(SecurityTest, MalformedAndOversizedRequestsGetAClearStatus) {
    TestServer::Options options;
    // Also keeps the accepted body size small enough for the 40000 byte row to exceed it.
    options.maxSaveBytes = 4096;
    Start(options);
    Register("Rostam", "secret12");
    std::string manyFields;
    // Builds f0=1&f1=1& and so on up to f39, forty different names, so the row fails on the number
    // of fields and not on a duplicate.
    for (int i = 0; i < 40; ++i) manyFields += "f" + std::to_string(i) + "=1&";
    struct Case {
        const char* label;
        std::string body;
        std::string type;
        int status;
        const std::string& message;
    };
    const std::string form = "application/x-www-form-urlencoded";
    // Two limits meet in the user name rows: 2000 characters pass the general value limit but are
    // refused for this field with 400, while 5000 exceed the general limit and give 413. The wrong
    // content type shares its message with the malformed rows, so its status 415 is what sets it
    // apart.
    const Case cases[] = {
        {"broken escape", "Username=%zz&Password=x", form, 400, M().badRequest},
        {"cut escape", "Username=abc%4", form, 400, M().badRequest},
        {"invalid UTF-8", "Username=%ff%fe&Password=x", form, 400, M().badRequest},
        {"NUL byte", "Username=a%00b&Password=x", form, 400, M().badRequest},
        {"duplicate field", "Username=a&Username=b&Password=x", form, 400, M().badRequest},
        {"too many fields", manyFields, form, 400, M().badRequest},
        {"long field name", std::string(100, 'n') + "=1", form, 400, M().badRequest},
        {"long user name", "Username=" + std::string(2000, 'a') + "&Password=x", form, 400, M().badRequest},
        {"long value", "Username=" + std::string(5000, 'a') + "&Password=x", form, 413, M().tooLarge},
        {"not a form", "{\"Username\":\"a\"}", "application/json", 415, M().badRequest},
        {"body over the limit", "Username=a&Items=" + std::string(40000, 'A'), form, 413, M().tooLarge},
    };
    for (const auto& c : cases) {
        auto [status, body] = server->PostRaw("/api_v1/Login.php", c.body, c.type);
        EXPECT_EQ(status, c.status) << c.label;
        EXPECT_EQ(body, c.message) << c.label;
    }
    // The server is still there and nothing was saved.
    EXPECT_EQ(server->Post("/api_v1/LastSave.php", Credentials("Rostam", "secret12")).second, "NULL");
}

TEST_P(SecurityTest, ContentIsServedOnlyFromItsFolder) {
    auto root = db->Folder() / "content";
    std::filesystem::create_directories(root / "maps");
    std::ofstream(root / "chalosmap.txt") << "5,3";
    std::ofstream(root / "maps" / "inner.txt") << "inner";
    std::ofstream(root / ".hidden") << "hidden";
    // Lies beside the content folder, not in it, and is the target of the escaping paths below.
    std::ofstream(db->Folder() / "secret.txt") << "secret";
    std::string bundle(300 * 1024, '\0');
    // The bytes run 3, 10, 17 and so on modulo 256. As 7 is odd, all 256 values occur, including
    // NUL and line ends, so a reply cut at a NUL or converted as text would differ.
    for (size_t i = 0; i < bundle.size(); ++i) bundle[i] = static_cast<char>(i * 7 + 3);
    std::ofstream(root / "chalosmap.bundle", std::ios::binary) << bundle;
    // The links differ in where they end: out-link and dir-link lead outside the content folder,
    // in-link stays inside and must keep working.
    std::filesystem::create_symlink(db->Folder() / "secret.txt", root / "out-link");
    std::filesystem::create_symlink(root / "chalosmap.txt", root / "in-link");
    std::filesystem::create_directory_symlink(db->Folder(), root / "dir-link");

    TestServer::Options options;
    options.contentDir = root.string();
    Start(options);
    auto client = server->Client();
    auto bundleReply = client->Get("/content/chalosmap.bundle");
    ASSERT_TRUE(bundleReply);
    EXPECT_EQ(bundleReply->status, 200);
    EXPECT_EQ(bundleReply->get_header_value("Content-Length"), std::to_string(bundle.size()));
    EXPECT_TRUE(bundleReply->body == bundle);
    auto head = client->Head("/content/chalosmap.txt");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    // HEAD has to announce the three bytes of "5,3" without sending them.
    EXPECT_EQ(head->get_header_value("Content-Length"), "3");
    EXPECT_TRUE(head->body.empty());

    struct Case {
        const char* path;
        int status;
    };
    // Dots and slashes appear plain and percent-encoded in both letter cases, so a check made
    // before decoding would miss some rows. The %00 row would open chalosmap.txt if the name were
    // cut at the NUL. Refusals are 404, the same as for a missing file, so they do not reveal what
    // exists.
    const Case cases[] = {
        {"/content/chalosmap.txt", 200},
        {"/content/maps/inner.txt", 200},
        {"/content/in-link", 200},
        {"/content/../secret.txt", 404},
        {"/content/..%2fsecret.txt", 404},
        {"/content/%2e%2e/secret.txt", 404},
        {"/content/%2E%2E%2Fsecret.txt", 404},
        {"/content/maps/../../secret.txt", 404},
        {"/content/maps/%2e%2e/%2e%2e/secret.txt", 404},
        {"/content/..%5csecret.txt", 404},
        {"/content//etc/passwd", 404},
        {"/content/%2fetc%2fpasswd", 404},
        {"/content/out-link", 404},
        {"/content/dir-link/secret.txt", 404},
        {"/content/.hidden", 404},
        {"/content/maps", 404},
        {"/content/chalosmap.txt%00.bundle", 404},
        {"/content/missing", 404},
    };
    for (const auto& c : cases) {
        auto reply = client->Get(c.path);
        ASSERT_TRUE(reply) << c.path;
        EXPECT_EQ(reply->status, c.status) << c.path;
        // Several paths contain this word themselves, so an error body that repeated the path
        // would fail as well.
        EXPECT_EQ(reply->body.find("secret"), std::string::npos) << c.path;
        // HEAD must give the same status as GET, or it could be used to learn what GET hides.
        auto headReply = client->Head(c.path);
        ASSERT_TRUE(headReply) << c.path;
        EXPECT_EQ(headReply->status, c.status) << c.path;
    }
}

TEST_P(SecurityTest, ServesTlsWithACertificate) {
    auto cert = db->Folder() / "cert.pem";
    auto key = db->Folder() / "key.pem";
    std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
        "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
        key.string() + "' -out '" + cert.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "openssl could not make a test certificate";
    TestServer::Options options;
    options.tlsCert = cert.string();
    options.tlsKey = key.string();
    Start(options);
    Register("Rostam", "secret12");
    // The certificate is self-signed, so no system authority vouches for it and the client is
    // given the file itself.
    auto client = server->Client(cert.string());
    auto reply = client->Post("/api_v1/Login.php", EncodeForm(Credentials("Rostam", "secret12")),
                              "application/x-www-form-urlencoded");
    ASSERT_TRUE(reply) << httplib::to_string(reply.error());
    EXPECT_EQ(reply->body, "OK");

    // Speaks plain HTTP to the TLS port. A failed request and a status other than 200 both count
    // as refusal, and the short timeouts bound the wait.
    httplib::Client plain("http://127.0.0.1:" + std::to_string(server->Port()));
    plain.set_connection_timeout(2, 0);
    plain.set_read_timeout(2, 0);
    auto plainReply = plain.Get("/health");
    EXPECT_TRUE(!plainReply || plainReply->status != 200);
}

VORNIK_ON_BOTH_DATABASES(SecurityTest);

}  // namespace
}  // namespace vornik::server::test
