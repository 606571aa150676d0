/*
 * Turns the command line of `serve` into a settings object and prints the matching help, both from
 * one table of options. Parsing goes left to right: an argument is split into name and value,
 * looked up in the table and handed to that entry's function, which checks the text and writes the
 * field. The first error ends the parse and comes back as text in the result. The one rule that
 * spans two options, certificate with key, is checked after the last argument.
 */
#include "server/ServerSettings.h"

#include <charconv>
#include <functional>

namespace vornik::server {
namespace {

// One row of the table. valueName does two jobs: it is the placeholder shown in the help, and a
// null one tells the parser not to take the next argument as a value.
struct Option {
    const char* name;
    const char* valueName;  // nullptr for a switch
    const char* description;
    // Returns false to reject the text. The string options assign first and test afterwards, so
    // `--database=` leaves databaseUrl empty and then fails; the settings are meaningful only when
    // no error was reported.
    std::function<bool(ServerSettings&, const std::string&)> apply;
};

// T is deduced from both `out` and `minimum`, so the two must have exactly the same type. That is
// why the 64-bit fields pass a std::int64_t minimum while the int fields pass a plain literal.
template <typename T>
bool ParseNumber(const std::string& text, T& out, T minimum) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is not part of the number, so "32x" is caught
    // by comparing `end` with the end of the text. Empty text, a leading space or plus sign, and a
    // value too large for T set `ec`. On failure `out` keeps its old value.
    if (ec != std::errc() || end != text.data() + text.size() || value < minimum) return false;
    out = value;
    return true;
}

// Splits at the last colon, because an IPv6 host holds colons itself: "[::1]:8080" gives the host
// "[::1]", which loses its brackets to become "::1", and the port 8080.
bool ParseListen(ServerSettings& s, const std::string& text) {
    size_t colon = text.rfind(':');
    if (colon == std::string::npos) return false;
    std::string host = text.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    int port = 0;
    // ":8080" and "[]:8080" are refused for their empty host, "localhost:" for its empty port.
    // Both settings are written only after this check, so a bad value changes neither.
    if (host.empty() || !ParseNumber(text.substr(colon + 1), port, 0) || port > 65535) return false;
    s.listenHost = host;
    s.listenPort = port;
    return true;
}

// Built once, on the first call, and then shared by the parser and the help. The order of the rows
// is the order of the help lines.
const std::vector<Option>& Options() {
    static const std::vector<Option> options = {
        {"--listen", "HOST:PORT", "address to listen on (default 127.0.0.1:8080; port 0 picks a free port)",
         ParseListen},
        {"--database", "URL",
         "sqlite:PATH or postgresql://... (default sqlite:$XDG_DATA_HOME/vornik-server/server.db)",
         [](ServerSettings& s, const std::string& v) { return !(s.databaseUrl = v).empty(); }},
        {"--content-dir", "DIR", "folder served under /content/ (map version file and bundle)",
         [](ServerSettings& s, const std::string& v) { return !(s.contentDir = v).empty(); }},
        {"--tls-cert", "FILE", "PEM certificate chain; with --tls-key serves HTTPS",
         [](ServerSettings& s, const std::string& v) { return !(s.tlsCert = v).empty(); }},
        {"--tls-key", "FILE", "PEM private key",
         [](ServerSettings& s, const std::string& v) { return !(s.tlsKey = v).empty(); }},
        {"--allow-plain-http", nullptr, "allow plain HTTP on a non-loopback address (behind a TLS proxy)",
         [](ServerSettings& s, const std::string&) { return s.allowPlainHttp = true; }},
        {"--threads", "N", "worker threads: requests answered at once (default 32)",
         [](ServerSettings& s, const std::string& v) { return ParseNumber(v, s.threads, 1); }},
        {"--event-threads", "N", "threads serving the sockets (default 4)",
         [](ServerSettings& s, const std::string& v) { return ParseNumber(v, s.eventThreads, 1); }},
        {"--max-connections", "N", "open connections at most, all clients together (default 1000)",
         [](ServerSettings& s, const std::string& v) { return ParseNumber(v, s.maxConnections, 1); }},
        {"--connections-per-address", "N",
         "open connections per client address (default 64; not applied with --trust-forwarded-for)",
         [](ServerSettings& s, const std::string& v) { return ParseNumber(v, s.connectionsPerAddress, 1); }},
        {"--connection-memory-kib", "N", "memory of one connection, request headers included (default 32)",
         [](ServerSettings& s, const std::string& v) {
             return ParseNumber(v, s.connectionMemoryKiB, std::int64_t{8});
         }},
        {"--body-memory-mib", "N", "request bodies held at once, all connections together (default 256)",
         [](ServerSettings& s, const std::string& v) {
             return ParseNumber(v, s.bodyMemoryMiB, std::int64_t{8});
         }},
        {"--db-pool", "N", "database connections per instance (default 16)",
         [](ServerSettings& s, const std::string& v) { return ParseNumber(v, s.databasePool, 1); }},
        {"--max-save-bytes", "N", "largest \"Items\" accepted by SaveGame (default 1048576)",
         [](ServerSettings& s, const std::string& v) {
             return ParseNumber(v, s.maxSaveBytes, std::int64_t{501});
         }},
        {"--max-field-bytes", "N", "largest value of any other field (default 1024)",
         [](ServerSettings& s, const std::string& v) {
             return ParseNumber(v, s.maxFieldBytes, std::int64_t{64});
         }},
        {"--max-fields", "N", "most fields in one form (default 16)",
         [](ServerSettings& s, const std::string& v) { return ParseNumber(v, s.maxFields, 4); }},
        {"--argon-ops", "N", "Argon2id passes for new password hashes (default 2)",
         [](ServerSettings& s, const std::string& v) { return ParseNumber(v, s.argonOps, std::int64_t{1}); }},
        {"--argon-mem-kib", "N", "Argon2id memory per hash in KiB (default 65536; minimum 8)",
         [](ServerSettings& s, const std::string& v) {
             return ParseNumber(v, s.argonMemKiB, std::int64_t{8});
         }},
        {"--hash-concurrency", "N", "password hashes computed at once (default 4)",
         [](ServerSettings& s, const std::string& v) { return ParseNumber(v, s.hashConcurrency, 1); }},
        {"--credential-cache-seconds", "N",
         "how long a verified login is remembered in memory (0: never; default 120)",
         [](ServerSettings& s, const std::string& v) {
             // Zero is a legal value here, as it turns the remembering off; only negative numbers
             // are refused.
             return ParseNumber(v, s.credentialCacheSeconds, std::int64_t{0});
         }},
        {"--hash-queue", "N",
         "new password hashes queued at most; more registrations get \"busy\" (default 16)",
         [](ServerSettings& s, const std::string& v) { return ParseNumber(v, s.hashQueue, 1); }},
        {"--registrations-at-once", "N", "registrations worked on at once; more get \"busy\" (default 4)",
         [](ServerSettings& s, const std::string& v) { return ParseNumber(v, s.registrationsAtOnce, 1); }},
        {"--login-failures-per-address", "N",
         "failed logins per client address before growing delays (default 5)",
         [](ServerSettings& s, const std::string& v) {
             return ParseNumber(v, s.loginFailuresPerAddress, std::int64_t{1});
         }},
        {"--login-failures-per-account", "N",
         "failed logins of one account before addresses that failed are slowed further (default 20)",
         [](ServerSettings& s, const std::string& v) {
             return ParseNumber(v, s.loginFailuresPerAccount, std::int64_t{1});
         }},
        {"--login-window-seconds", "N", "failures are forgotten after this long without one (default 3600)",
         [](ServerSettings& s, const std::string& v) {
             return ParseNumber(v, s.loginWindowSeconds, std::int64_t{1});
         }},
        {"--max-delay-seconds", "N",
         "longest delay between two guesses of one address or device (default 600)",
         [](ServerSettings& s, const std::string& v) {
             return ParseNumber(v, s.maxDelaySeconds, std::int64_t{1});
         }},
        {"--registers-per-address", "N",
         "registrations per client address and day before delays (default 10)",
         [](ServerSettings& s, const std::string& v) {
             return ParseNumber(v, s.registersPerAddress, std::int64_t{1});
         }},
        {"--gift-failures-per-address", "N", "wrong gift codes per client address before delays (default 60)",
         [](ServerSettings& s, const std::string& v) {
             return ParseNumber(v, s.giftFailuresPerAddress, std::int64_t{1});
         }},
        {"--gift-failures-per-device", "N", "wrong gift codes per device id before delays (default 10)",
         [](ServerSettings& s, const std::string& v) {
             return ParseNumber(v, s.giftFailuresPerDevice, std::int64_t{1});
         }},
        {"--trust-forwarded-for", nullptr,
         "take the client address from X-Forwarded-For (only behind a proxy)",
         [](ServerSettings& s, const std::string&) { return s.trustForwardedFor = true; }},
        {"--access-log", "FILE", "access log: - for stderr (default), off, or a file",
         [](ServerSettings& s, const std::string& v) { return !(s.accessLog = v).empty(); }},
        {"--sqlite-sync", "full|normal", "SQLite durability (default full)",
         [](ServerSettings& s, const std::string& v) {
             // Only these two exact lower-case words are accepted; without this test any other
             // word would silently select "normal" below.
             if (v != "full" && v != "normal") return false;
             s.sqliteSyncFull = v == "full";
             return true;
         }},
        {"--read-timeout", "SECONDS", "a connection idle this long is closed (default 10)",
         [](ServerSettings& s, const std::string& v) { return ParseNumber(v, s.readTimeoutSeconds, 1); }},
        {"--keep-alive-max", "N", "requests per kept-alive connection (default 1000)",
         [](ServerSettings& s, const std::string& v) { return ParseNumber(v, s.keepAliveMax, 1); }},
    };
    return options;
}

}  // namespace

// A help request returns at once with `error` empty and the settings only partly filled, so a
// caller has to look at `help` as well as `error` before using them. An option given twice keeps
// its last value.
ParsedSettings ParseServeOptions(const std::vector<std::string>& args) {
    ParsedSettings parsed;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        if (arg == "--help" || arg == "-h") {
            parsed.help = true;
            return parsed;
        }
        std::string value;
        bool inlineValue = false;
        if (auto equals = arg.find('='); arg.starts_with("--") && equals != std::string::npos) {
            value = arg.substr(equals + 1);
            arg = arg.substr(0, equals);
            // Kept apart from `value` because "--content-dir=" has an empty value of its own: it
            // must be rejected by the option, not filled from the next argument.
            inlineValue = true;
        }
        // Points into the static table, which outlives this call; the loop below has to bind its
        // entries by reference for the address to stay valid.
        const Option* option = nullptr;
        for (const auto& candidate : Options())
            if (arg == candidate.name) option = &candidate;
        // Stray positional words end up here too, since `serve` takes nothing but options.
        if (!option) {
            parsed.error = "unknown option " + arg;
            return parsed;
        }
        if (option->valueName && !inlineValue) {
            if (i + 1 >= args.size()) {
                parsed.error = arg + " needs a value";
                return parsed;
            }
            // The next argument is taken whatever it looks like, which lets "--access-log -" work.
            // Advancing `i` keeps the loop from reading the value again as an option.
            value = args[++i];
        }
        if (!option->apply(parsed.settings, value)) {
            parsed.error = "bad value for " + arg;
            return parsed;
        }
    }
    // True when exactly one of the two is set. It has to wait until the loop is done, because the
    // options may come in either order.
    if (parsed.settings.tlsCert.empty() != parsed.settings.tlsKey.empty())
        parsed.error = "--tls-cert and --tls-key go together";
    return parsed;
}

std::string ServeHelp() {
    std::string text =
        "usage: vornik-server serve [options]\n"
        "Serves the game's accounts, cloud saves, gift codes, presence and content files.\n\noptions:\n";
    for (const auto& option : Options()) {
        // Pads the left column to 34 characters: "  --threads N" has 13 and gets 21 spaces. A
        // longer entry would not be cut, only push its description to the right.
        std::string left =
            std::string("  ") + option.name + (option.valueName ? std::string(" ") + option.valueName : "");
        if (left.size() < 34) left.resize(34, ' ');
        text += left + " " + option.description + "\n";
    }
    // Added by hand because the parser handles --help before it consults the table, so no row
    // exists for it.
    text += "  --help                             this text\n";
    return text;
}

}  // namespace vornik::server
