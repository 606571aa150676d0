#pragma once

#include <httplib.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "server/auth/CredentialCache.h"
#include "server/auth/LoginThrottle.h"
#include "server/auth/PasswordHasher.h"
#include "server/db/Database.h"
#include "server/http/AccessLog.h"
#include "server/http/ContentFiles.h"
#include "server/http/GameService.h"
#include "server/http/HttpServer.h"

namespace vornik::server::test {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Percent-encodes fields as a browser or the game's HTTP client does.
std::string EncodeForm(const Fields& fields);

// A complete server in this process on an ephemeral loopback port, with the minimum Argon2 cost and a clock
// the test moves by hand.
class TestServer {
public:
    struct Options {
        std::string databaseUrl;
        std::string contentDir;
        std::string tlsCert, tlsKey;
        std::int64_t maxSaveBytes = 1 << 20;
        LoginThrottle::Limits throttle{5, 20, 3600, 600};
        GameService::Limits limits;  // the save size is taken from maxSaveBytes
        size_t hashConcurrency = 8;
        bool trustForwardedFor = false;
        int connectionsPerAddress = 64;
        int readTimeoutSeconds = 5;
        size_t connectionMemoryBytes =
            32 * 1024;  // lets a test speak for other addresses with X-Forwarded-For
        std::int64_t credentialSeconds = 120;
        size_t poolSize = 8;
        int threads = 64;
    };
    explicit TestServer(const Options& options);
    ~TestServer();

    int Port() const { return port; }
    Database& Db() { return *database; }
    PasswordHasher& Hasher() { return *hasher; }
    // The notices the server logged so far.
    std::vector<std::string> Notices() const;
    void AdvanceClock(std::int64_t seconds) { now += seconds; }

    // A client for this server (HTTP, or HTTPS trusting `caFile`).
    std::unique_ptr<httplib::Client> Client(const std::string& caFile = {}) const;
    // POSTs a form; returns status and body (status -1 when the request failed).
    std::pair<int, std::string> Post(const std::string& path, const Fields& fields) const;
    // POSTs a form as if from `address` (needs trustForwardedFor).
    std::pair<int, std::string> PostFrom(const std::string& address, const std::string& path,
                                         const Fields& fields) const;
    std::pair<int, std::string> PostRaw(const std::string& path, const std::string& body,
                                        const std::string& type = "application/x-www-form-urlencoded") const;

private:
    std::atomic<std::int64_t> now{1'800'000'000};
    mutable std::mutex noticesMutex;
    std::vector<std::string> notices;
    std::unique_ptr<Database> database;
    std::unique_ptr<PasswordHasher> hasher;
    std::unique_ptr<CredentialCache> credentials;
    std::unique_ptr<LoginThrottle> throttle;
    std::unique_ptr<GameService> service;
    std::unique_ptr<ContentFiles> content;
    std::unique_ptr<AccessLog> log;
    std::unique_ptr<HttpServer> http;
    std::thread runner;
    int port = 0;
    bool tls = false;
};

}  // namespace vornik::server::test
