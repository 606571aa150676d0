#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/http/FormEncoding.h"
#include "engine/http/HttpRequest.h"

namespace engine {

class Settings;

/// How an HttpClient treats its requests.
struct HttpClientOptions {
    /// Seconds without a received byte (connecting included) after which a request ends as a
    /// network error. Requests have no other time-out.
    double stallTimeoutSeconds = 60.0;
    /// An extra CA certificate file trusted for https besides the system's (empty: none).
    std::string caFile;
    /// A larger response body ends the request as a network error instead of filling memory.
    size_t maxBodyBytes = size_t{512} << 20;

    /// The "http_stall_timeout" and "http_ca_file" build settings.
    static HttpClientOptions FromSettings(const Settings& settings);
};

/// The engine's HTTP client: asynchronous GET, HEAD and form POST. Transfers run on one worker
/// thread (libcurl's multi interface), so a big download never stalls a frame; the results are
/// handed to the main thread once per frame, at OnFrameBegin, where requests become done.
/// https always verifies the server's certificate and host name.
///
/// Every method is for the main thread. Reach the engine's client with HttpClient::Of(engine).
class HttpClient : public EngineSystem {
public:
    explicit HttpClient(HttpClientOptions options = {});
    /// Stops the worker; requests still running finish at once as network errors.
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// The engine's client, added as a system on first use with the engine's settings (or the
    /// defaults). Call it outside system hooks (components, routines, start-up code).
    static HttpClient& Of(class Engine& engine);

    HttpRequest Get(std::string_view url);
    HttpRequest Head(std::string_view url);
    /// A GET whose body is streamed into `file` (created or truncated) instead of memory, so that a
    /// big download is never held whole. A file that cannot be opened or written ends the request
    /// as a network error with isFileError(); the file then holds an unknown part of the body.
    HttpRequest GetToFile(std::string_view url, const std::filesystem::path& file);
    /// A form POST: UTF-8 fields in the given order, standard form encoding.
    HttpRequest PostForm(std::string_view url, const std::vector<FormField>& fields);

    /// Hands over what the worker finished and publishes progress (OnFrameBegin does this).
    void Poll();
    /// Requests not yet handed over as done.
    size_t pendingCount() const;

    void OnFrameBegin(Engine& engine) override { Poll(); }

private:
    struct Worker;
    HttpRequest Start(std::string method, std::string_view url, std::string body,
                      std::filesystem::path file = {});
    std::unique_ptr<Worker> worker_;
};

}  // namespace engine
