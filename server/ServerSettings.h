#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vornik::server {

// Every setting of `vornik-server serve`, with its default. The table in ServerSettings.cpp gives each its
// option name and description (and is the --help text).
struct ServerSettings {
    std::string listenHost = "127.0.0.1";
    int listenPort = 8080;
    std::string databaseUrl;  // empty: the default SQLite file
    std::string contentDir;
    std::string tlsCert;
    std::string tlsKey;
    bool allowPlainHttp = false;
    int threads = 32;
    int eventThreads = 4;
    int maxConnections = 1000;
    int connectionsPerAddress = 64;
    std::int64_t connectionMemoryKiB = 32;
    std::int64_t bodyMemoryMiB = 256;
    int databasePool = 16;
    std::int64_t maxSaveBytes = 1 << 20;
    std::int64_t maxFieldBytes = 1024;
    int maxFields = 16;
    std::int64_t argonOps = 2;
    std::int64_t argonMemKiB = 65536;
    int hashConcurrency = 4;
    std::int64_t credentialCacheSeconds = 120;
    std::int64_t loginFailuresPerAccount = 20;
    std::int64_t loginFailuresPerAddress = 5;
    std::int64_t loginWindowSeconds = 3600;
    std::int64_t maxDelaySeconds = 600;
    std::int64_t registersPerAddress = 10;
    std::int64_t giftFailuresPerAddress = 60;
    std::int64_t giftFailuresPerDevice = 10;
    int hashQueue = 16;
    int registrationsAtOnce = 4;
    bool trustForwardedFor = false;
    std::string accessLog = "-";  // "-" stderr, "off", or a file path
    bool sqliteSyncFull = true;
    int readTimeoutSeconds = 10;
    int keepAliveMax = 1000;

    // The largest request body accepted: a save percent-encoded (up to 3 bytes per byte) plus the other
    // fields.
    std::int64_t MaxBodyBytes() const { return maxSaveBytes * 3 + 16 * 1024; }
};

struct ParsedSettings {
    ServerSettings settings;
    std::string error;  // empty on success
    bool help = false;
};

// Parses the options of `serve` (also used for the --database option of the admin commands).
ParsedSettings ParseServeOptions(const std::vector<std::string>& args);
std::string ServeHelp();

}  // namespace vornik::server
