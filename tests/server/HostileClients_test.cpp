// One client trying to crash or freeze the server: endless headers, trickled and idle connections,
// stalled TLS handshakes, overlapping ranges, ambiguous lengths. Others must keep being answered
// promptly, and the server's memory must stay bounded.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include "server/text/Messages.h"
#include "tests/server/support/TestDatabase.h"
#include "tests/server/support/TestServer.h"

namespace vornik::server::test {
namespace {

using Clock = std::chrono::steady_clock;

// A connection from a chosen loopback address (127.0.0.0/8 is all loopback), so that an attacker and
// the clients it must not hurt have addresses of their own.
int Connect(int port, const char* from = "127.0.0.1") {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, from, &local.sin_addr);
    bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    int yes = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    return fd;
}

// Reads until the peer closes or `timeout` passes.
std::string ReadAll(int fd, std::chrono::milliseconds timeout) {
    std::string reply;
    auto end = Clock::now() + timeout;
    char buffer[65536];
    while (Clock::now() < end) {
        pollfd p{fd, POLLIN, 0};
        int left = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count());
        if (poll(&p, 1, std::max(1, left)) <= 0) break;
        ssize_t got = recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        reply.append(buffer, static_cast<size_t>(got));
    }
    return reply;
}

std::string Exchange(int port, const std::string& request, const char* from = "127.0.0.1") {
    int fd = Connect(port, from);
    if (fd < 0) return {};
    send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string reply = ReadAll(fd, std::chrono::milliseconds(5000));
    close(fd);
    return reply;
}

// Time for a fresh client to get /health answered, in milliseconds (-1: no answer).
double Probe(int port) {
    auto start = Clock::now();
    std::string reply = Exchange(port, "GET /health HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    if (reply.find("200 OK") == std::string::npos || !reply.ends_with("OK")) return -1;
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    return 0;
}

// Probes the server `count` times while an attack runs; the median and worst answer times.
struct Probes {
    double median = 0, worst = 0;
    int failed = 0;
};
Probes ProbeWhile(int port, int count) {
    std::vector<double> times;
    Probes result;
    for (int i = 0; i < count; ++i) {
        double ms = Probe(port);
        if (ms < 0) {
            ++result.failed;
        } else {
            times.push_back(ms);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::sort(times.begin(), times.end());
    if (!times.empty()) {
        result.median = times[times.size() / 2];
        result.worst = times.back();
    }
    return result;
}

class HostileClientsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string skip;
        db = TestDatabase::Create(Backend::Sqlite, skip);
        ASSERT_TRUE(db) << skip;
    }
    TestServer& Start(TestServer::Options options = {}) {
        options.databaseUrl = db->Url();
        server = std::make_unique<TestServer>(options);
        return *server;
    }
    // Others answered promptly: the median probe within 100 ms, none lost, none past 1 s.
    void ExpectOthersAnswered(const char* attack) {
        Probes probes = ProbeWhile(server->Port(), 20);
        EXPECT_EQ(probes.failed, 0) << attack;
        EXPECT_LT(probes.median, 100.0) << attack;
        EXPECT_LT(probes.worst, 1000.0) << attack;
        RecordProperty(std::string(attack) + "_median_ms", std::to_string(probes.median));
        std::printf("%s: others answered in %.2f ms (median), %.2f ms (worst)\n", attack, probes.median,
                    probes.worst);
    }

    std::unique_ptr<TestDatabase> db;
    std::unique_ptr<TestServer> server;
};

TEST_F(HostileClientsTest, EndlessHeadersAreCutOffAtTheConnectionsMemoryLimit) {
    Start();
    const long before = ResidentKiB();
    std::atomic<bool> stop{false};
    std::atomic<long> sentTotal{0};
    std::vector<std::thread> flooders;
    for (int f = 0; f < 8; ++f)
        flooders.emplace_back([&] {
            while (!stop) {
                int fd = Connect(server->Port(), "127.0.0.2");
                if (fd < 0) continue;
                std::string start = "GET /health HTTP/1.1\r\nHost: x\r\n";
                send(fd, start.data(), start.size(), MSG_NOSIGNAL);
                const std::string line = "X-Flood: " + std::string(1000, 'h') + "\r\n";
                // Up to 20 MB of headers per connection, until the server shuts it.
                for (int i = 0; i < 20000 && !stop; ++i) {
                    ssize_t sent = send(fd, line.data(), line.size(), MSG_NOSIGNAL);
                    if (sent <= 0) break;
                    sentTotal += sent;
                }
                close(fd);
            }
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ExpectOthersAnswered("header flood");
    stop = true;
    for (auto& flooder : flooders) flooder.join();
    const long grown = ResidentKiB() - before;
    std::printf("header flood: %ld KiB of headers sent, server process grew by %ld KiB\n", sentTotal / 1024,
                grown);
    // The stated bound: 32 KiB per connection for its headers. The process (with the sanitizers' own
    // bookkeeping of freed memory) stays within 128 MiB, while gigabytes were sent.
    EXPECT_LT(grown, 128 * 1024);

    // A single request with too many header bytes is refused with a status, not read to the end.
    std::string big = "GET /health HTTP/1.1\r\nHost: x\r\n";
    for (int i = 0; i < 100; ++i)
        big += "X-Big-" + std::to_string(i) + ": " + std::string(1000, 'b') + "\r\n";
    std::string reply = Exchange(server->Port(), big + "\r\n");
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 4")) << reply.substr(0, 80);
}

TEST_F(HostileClientsTest, TricklingAndIdleConnectionsHoldNoWorker) {
    TestServer::Options options;
    options.threads = 4;  // fewer workers than attacking connections
    options.readTimeoutSeconds = 2;
    options.connectionsPerAddress = 512;
    Start(options);
    // 64 connections that send a header line every 300 ms, and 300 that send nothing.
    std::vector<int> trickling, idle;
    for (int i = 0; i < 64; ++i) {
        int fd = Connect(server->Port(), "127.0.0.3");
        ASSERT_GE(fd, 0);
        send(fd, "POST /api_v1/Login.php HTTP/1.1\r\n", 33, MSG_NOSIGNAL);
        trickling.push_back(fd);
    }
    for (int i = 0; i < 300; ++i) {
        int fd = Connect(server->Port(), "127.0.0.4");
        if (fd >= 0) idle.push_back(fd);
    }
    std::atomic<bool> stop{false};
    std::thread trickle([&] {
        for (int n = 0; !stop; ++n) {
            std::string line = "X-Slow-" + std::to_string(n) + ": 1\r\n";
            for (int fd : trickling) send(fd, line.data(), line.size(), MSG_NOSIGNAL);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
    });
    ExpectOthersAnswered("64 trickling + 300 idle connections");
    stop = true;
    trickle.join();

    // An idle connection is closed by the server once the timeout passes.
    auto start = Clock::now();
    std::string left = ReadAll(idle.front(), std::chrono::milliseconds(6000));
    double waited = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_LT(waited, 5.5) << "idle connection not closed";
    for (int fd : trickling) close(fd);
    for (int fd : idle) close(fd);
}

TEST_F(HostileClientsTest, OneAddressCannotTakeEveryConnection) {
    TestServer::Options options;
    options.connectionsPerAddress = 16;
    Start(options);
    std::vector<int> held;
    for (int i = 0; i < 100; ++i) {
        int fd = Connect(server->Port(), "127.0.0.5");
        if (fd >= 0) held.push_back(fd);
    }
    // Beyond its share the address's connections are closed at once; other addresses are served.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    int open = 0;
    for (int fd : held) {
        send(fd, "GET /health HTTP/1.1\r\nHost: x\r\n\r\n", 34, MSG_NOSIGNAL);
    }
    for (int fd : held)
        open += ReadAll(fd, std::chrono::milliseconds(300)).find("200 OK") != std::string::npos;
    EXPECT_LE(open, 16);
    ExpectOthersAnswered("one address holding its connections");
    for (int fd : held) close(fd);
}

TEST_F(HostileClientsTest, StalledTlsHandshakesDoNotDelayOthers) {
    auto cert = db->Folder() / "cert.pem";
    auto key = db->Folder() / "key.pem";
    std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
        "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
        key.string() + "' -out '" + cert.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    TestServer::Options options;
    options.tlsCert = cert.string();
    options.tlsKey = key.string();
    options.connectionsPerAddress = 512;
    Start(options);
    // New clients over TLS pay a handshake each: the time with nothing going on is the yardstick.
    auto medianProbe = [&] {
        std::vector<double> times;
        for (int i = 0; i < 10; ++i) {
            auto start = Clock::now();
            auto client = server->Client();
            client->set_tcp_nodelay(true);
            auto reply = client->Get("/health");
            if (!reply || reply->body != "OK") return -1.0;
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    };
    const double quiet = medianProbe();
    ASSERT_GT(quiet, 0.0);
    // 100 connections that start a handshake (a few bytes of a ClientHello) and stop.
    std::vector<int> stalled;
    for (int i = 0; i < 100; ++i) {
        int fd = Connect(server->Port(), "127.0.0.6");
        if (fd < 0) continue;
        send(fd, "\x16\x03\x01\x02\x00\x01", 6, MSG_NOSIGNAL);
        stalled.push_back(fd);
    }
    const double attacked = medianProbe();
    std::printf("100 stalled TLS handshakes: others answered in %.2f ms (median; %.2f ms without them)\n",
                attacked, quiet);
    ASSERT_GT(attacked, 0.0);
    EXPECT_LT(attacked, quiet + 100.0);
    for (int fd : stalled) close(fd);
}

TEST_F(HostileClientsTest, RangesAreOneOrNoneNeverOverlapping) {
    auto root = db->Folder() / "content";
    std::filesystem::create_directories(root);
    std::string data(1 << 20, '\0');
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>('a' + i % 26);
    std::ofstream(root / "mountain.bundle", std::ios::binary) << data;
    TestServer::Options options;
    options.contentDir = root.string();
    Start(options);
    auto get = [&](const std::string& range) {
        return Exchange(
            server->Port(),
            "GET /content/mountain.bundle HTTP/1.1\r\nHost: x\r\nConnection: close\r\n" + range + "\r\n");
    };
    auto body = [](const std::string& reply) { return reply.substr(reply.find("\r\n\r\n") + 4); };

    // 600 overlapping ranges: answered with the file once, not 600 times.
    std::string many = "Range: bytes=0-";
    for (int i = 0; i < 600; ++i) many += ",0-";
    std::string reply = get(many + "\r\n");
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 200")) << reply.substr(0, 80);
    EXPECT_EQ(body(reply).size(), data.size());

    reply = get("Range: bytes=10-19\r\n");
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 206")) << reply.substr(0, 80);
    EXPECT_NE(reply.find("Content-Range: bytes 10-19/1048576"), std::string::npos);
    EXPECT_EQ(body(reply), data.substr(10, 10));
    reply = get("Range: bytes=-5\r\n");
    EXPECT_EQ(body(reply), data.substr(data.size() - 5));
    reply = get("Range: bytes=2000000-\r\n");
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 416")) << reply.substr(0, 80);
    reply = get("Range: lines=1-2\r\n");
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 200")) << reply.substr(0, 80);

    // A resumed download: the file's validators come with every answer, and a range asked "if it is
    // still this version" is served only for that version; for another the whole file comes.
    auto header = [](const std::string& reply, const std::string& name) {
        const size_t at = reply.find("\r\n" + name + ": ");
        if (at == std::string::npos) return std::string();
        const size_t start = at + name.size() + 4;
        return reply.substr(start, reply.find("\r\n", start) - start);
    };
    reply = get("");
    const std::string etag = header(reply, "ETag"), modified = header(reply, "Last-Modified");
    ASSERT_FALSE(etag.empty());
    EXPECT_TRUE(modified.ends_with(" GMT")) << modified;
    reply = get("Range: bytes=100-\r\nIf-Range: " + etag + "\r\n");
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 206")) << reply.substr(0, 80);
    EXPECT_EQ(body(reply), data.substr(100));
    reply = get("Range: bytes=100-\r\nIf-Range: " + modified + "\r\n");
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 206")) << reply.substr(0, 80);
    reply = get("Range: bytes=100-\r\nIf-Range: \"an-older-version\"\r\n");
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 200")) << reply.substr(0, 80);
    EXPECT_EQ(body(reply).size(), data.size());
}

TEST_F(HostileClientsTest, AConnectionIsKeptForTheNextRequest) {
    Start();
    const std::string health = "GET /health HTTP/1.1\r\nHost: x\r\n\r\n";
    const std::string form = "Username=a&Password=b";
    const std::string login =
        "POST /api_v1/Login.php HTTP/1.1\r\nHost: x\r\nContent-Type: "
        "application/x-www-form-urlencoded\r\nContent-Length: 21\r\n\r\n" +
        form;
    std::string reply =
        Exchange(server->Port(), health + login + health + login +
                                     "GET /health HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    size_t answers = 0;
    for (size_t at = reply.find("HTTP/1.1 "); at != std::string::npos; at = reply.find("HTTP/1.1 ", at + 1))
        ++answers;
    EXPECT_EQ(answers, 5u) << reply;
    EXPECT_EQ(reply.find("Connection: close"), reply.rfind("Connection: close")) << reply;
}

TEST_F(HostileClientsTest, AmbiguousBodiesAreRefused) {
    Start();
    const std::string form = "Username=a&Password=b";
    struct Case {
        const char* label;
        std::string headers;
        const char* status;
    } cases[] = {
        {"two different lengths", "Content-Length: 21\r\nContent-Length: 5\r\n", "400"},
        {"the same length twice", "Content-Length: 21\r\nContent-Length: 21\r\n", "403"},
        {"length beside chunked", "Content-Length: 21\r\nTransfer-Encoding: chunked\r\n", "400"},
        {"multipart upload", "Content-Length: 21\r\nContent-Type: multipart/form-data; boundary=x\r\n",
         "415"},
        {"type with a suffix", "Content-Length: 21\r\nContent-Type: application/x-www-form-urlencodedX\r\n",
         "415"},
        {"form with charset",
         "Content-Length: 21\r\nContent-Type: application/x-www-form-urlencoded; charset=UTF-8\r\n", "403"},
    };
    for (const auto& c : cases) {
        std::string reply =
            Exchange(server->Port(), "POST /api_v1/Login.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\n" +
                                         c.headers + "\r\n" + form);
        EXPECT_TRUE(reply.starts_with(std::string("HTTP/1.1 ") + c.status))
            << c.label << ": " << reply.substr(0, 80);
    }
}

}  // namespace
}  // namespace vornik::server::test

// The sanitizer build keeps freed memory in a quarantine of up to 256 MiB before reusing it, which
// alone can carry the process past the flood tests' bound; a smaller one still catches a use after
// free of what was freed lately. (ASAN_OPTIONS still wins for what it names.)
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16";
}
