#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// One response header line, name as sent.
struct HttpHeader {
    std::string name;
    std::string value;
};

/// What a request looks like from the main thread. Everything but `liveProgress` is written by
/// the main thread only, when HttpClient hands a finished transfer over at the start of a frame.
struct HttpRequestState {
    std::string method;
    std::string url;
    bool done = false;
    float progress = 0.0f;
    long statusCode = 0;
    bool networkError = false;
    /// A body that was to go into a file could not be written there (GetToFile).
    bool fileError = false;
    std::string error;
    std::vector<HttpHeader> headers;
    std::string body;
    /// Download fraction seen by the transfer thread; published into `progress` once per frame.
    std::atomic<float> liveProgress{0.0f};
};

/// A handle to one asynchronous HTTP request made by HttpClient. Copies share the request, so a
/// routine that keeps one alive may simply `co_await request;` (it polls IsDone once per frame).
///
/// The results change only at the start of a frame: a routine sees a request either running or
/// finished with all of its results. A request that could not reach the server (no connection,
/// refused, TLS failure, nothing received for the stall time-out, bad address) finishes with
/// isNetworkError() and an error text; an HTTP error status is not a network error.
class HttpRequest {
public:
    /// A request that never ran: done, network error "no request".
    HttpRequest();
    explicit HttpRequest(std::shared_ptr<HttpRequestState> state) : state_(std::move(state)) {}

    bool IsDone() const { return state_->done; }
    /// Download fraction 0..1 (0 while the size is unknown; 1 once done).
    float progress() const { return state_->progress; }
    /// The HTTP status of the final response; 0 when none arrived.
    long statusCode() const { return state_->statusCode; }
    bool isNetworkError() const { return state_->networkError; }
    /// GetToFile only: the body could not be written to its file (a network error too).
    bool isFileError() const { return state_->fileError; }
    /// Why a network error happened (empty otherwise).
    const std::string& error() const { return state_->error; }
    /// The headers of the final response, in order.
    const std::vector<HttpHeader>& responseHeaders() const { return state_->headers; }
    /// The first header of that name (compared without case).
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    /// The body as received (UTF-8 by the game's protocol; not checked); empty on a network error.
    const std::string& text() const { return state_->body; }
    std::span<const uint8_t> data() const {
        return {reinterpret_cast<const uint8_t*>(state_->body.data()), state_->body.size()};
    }
    const std::string& method() const { return state_->method; }
    const std::string& url() const { return state_->url; }

private:
    std::shared_ptr<HttpRequestState> state_;
};

}  // namespace engine
