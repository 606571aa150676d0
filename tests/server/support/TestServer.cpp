/*
 * Runs the whole server inside the test process and talks to it over real HTTP or HTTPS on the
 * loopback address. The constructor builds the parts from the database upwards, binds a port and
 * then serves on a background thread, which the destructor stops. Time comes from a clock the test
 * controls, and notices are collected for the test to read.
 */
#include "tests/server/support/TestServer.h"

#include <stdexcept>

namespace vornik::server::test {

std::string EncodeForm(const Fields& fields) {
    std::string body;
    const char* hex = "0123456789ABCDEF";
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        for (const std::string* part : {&name, &value}) {
            // Unsigned, because a plain char may be negative and would then give a negative index
            // into `hex`. A space, 0x20, becomes "%20".
            for (unsigned char c : *part) {
                if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '_' || c == '.' || c == '~') {
                    body += static_cast<char>(c);
                } else {
                    body += '%';
                    body += hex[c >> 4];
                    body += hex[c & 15];
                }
            }
            // Compares addresses, not text, so a field whose name and value are equal still gets a
            // single '='.
            if (part == &name) body += '=';
        }
    }
    return body;
}

TestServer::TestServer(const Options& options) : tls(!options.tlsCert.empty()) {
    auto location = DatabaseLocation::Parse(options.databaseUrl);
    if (!location) throw std::runtime_error("bad test database url");
    database = Database::Open(*location, Database::Options{options.poolSize, false});
    hasher = std::make_unique<PasswordHasher>(PasswordHasher::Cost::Minimum(), options.hashConcurrency);
    credentials = std::make_unique<CredentialCache>(std::chrono::seconds(options.credentialSeconds), 1000);
    throttle = std::make_unique<LoginThrottle>(options.throttle);
    GameService::Limits limits = options.limits;
    // Replaces any maxSaveBytes set inside options.limits, so the service and the HTTP limits
    // below follow the same number.
    limits.maxSaveBytes = options.maxSaveBytes;
    // The service keeps references to these parts and callbacks that use `this`, so they have to
    // outlive its use. The clock callback reads `now`, which lets a test pass a delay without
    // sleeping.
    service = std::make_unique<GameService>(
        *database, *hasher, *credentials, *throttle, limits, [this] { return now.load(); },
        [this](const std::string& text) {
            std::lock_guard lock(noticesMutex);
            notices.push_back(text);
        });
    content = std::make_unique<ContentFiles>(options.contentDir);
    log = std::make_unique<AccessLog>("off");
    HttpServer::Options httpOptions;
    httpOptions.host = "127.0.0.1";
    // Port 0 lets the system pick a free one, so servers running side by side do not collide; Bind
    // reports the number.
    httpOptions.port = 0;
    httpOptions.tlsCert = options.tlsCert;
    httpOptions.tlsKey = options.tlsKey;
    httpOptions.threads = options.threads;
    // Percent-encoding can turn one byte into three, so a save of the full size still fits, with
    // 16 KiB left for the other fields. A limit of 1000 bytes gives 3000 + 16384 = 19384.
    httpOptions.maxBodyBytes = static_cast<size_t>(options.maxSaveBytes * 3 + 16 * 1024);
    httpOptions.formLimits = FormData::Limits{16, 64, static_cast<size_t>(options.maxSaveBytes) + 1};
    httpOptions.readTimeoutSeconds = options.readTimeoutSeconds;
    httpOptions.connectionsPerAddress = options.connectionsPerAddress;
    httpOptions.connectionMemoryBytes = options.connectionMemoryBytes;
    httpOptions.trustForwardedFor = options.trustForwardedFor;
    http = std::make_unique<HttpServer>(*service, *content, *log, httpOptions);
    std::string error;
    // Binding before the thread starts means the port is known once the constructor returns, and a
    // failure is thrown to the test.
    auto bound = http->Bind(error);
    if (!bound) throw std::runtime_error(error);
    port = *bound;
    runner = std::thread([this] { http->Run(); });
}

TestServer::~TestServer() {
    // Has to precede join, which waits until Run returns; destroying a thread that was not joined
    // would end the process.
    http->Stop();
    runner.join();
}

std::unique_ptr<httplib::Client> TestServer::Client(const std::string& caFile) const {
    std::string scheme = tls ? "https://" : "http://";
    auto client = std::make_unique<httplib::Client>(scheme + "127.0.0.1:" + std::to_string(port));
    if (tls) {
        // Without a CA file a TLS client accepts whatever certificate it gets; a test that checks
        // certificates has to pass one.
        if (caFile.empty())
            client->enable_server_certificate_verification(false);
        else
            client->set_ca_cert_path(caFile.c_str());
    }
    client->set_connection_timeout(5, 0);
    client->set_read_timeout(30, 0);
    client->set_write_timeout(30, 0);
    return client;
}

std::pair<int, std::string> TestServer::Post(const std::string& path, const Fields& fields) const {
    return PostRaw(path, EncodeForm(fields));
}

std::vector<std::string> TestServer::Notices() const {
    // Returns a copy made under the lock, since the service's callback may append while the test
    // reads.
    std::lock_guard lock(noticesMutex);
    return notices;
}

std::pair<int, std::string> TestServer::PostFrom(const std::string& address, const std::string& path,
                                                 const Fields& fields) const {
    // A new client for each call, so tests can post from many threads without sharing a
    // connection.
    auto client = Client();
    httplib::Headers headers{{"X-Forwarded-For", address}};
    auto result =
        client->Post(path.c_str(), headers, EncodeForm(fields), "application/x-www-form-urlencoded");
    // A transport failure gives status -1, which no HTTP answer has, and the reason lands in the
    // body where a failed expectation can print it.
    if (!result) return {-1, "request failed: " + httplib::to_string(result.error())};
    return {result->status, result->body};
}

std::pair<int, std::string> TestServer::PostRaw(const std::string& path, const std::string& body,
                                                const std::string& type) const {
    auto client = Client();
    auto result = client->Post(path.c_str(), body, type.c_str());
    if (!result) return {-1, "request failed: " + httplib::to_string(result.error())};
    return {result->status, result->body};
}

}  // namespace vornik::server::test
