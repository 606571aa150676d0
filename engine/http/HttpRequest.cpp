/*
 * Provides the handle's empty state and its header lookup.
 */
#include "engine/http/HttpRequest.h"

#include <cctype>

namespace engine {

// Already done, so code that waits on a default handle goes on at once and sees an error.
HttpRequest::HttpRequest() : state_(std::make_shared<HttpRequestState>()) {
    state_->done = true;
    state_->networkError = true;
    state_->error = "no request";
}

std::optional<std::string> HttpRequest::GetResponseHeader(std::string_view name) const {
    // Equal sizes let one index serve both; the casts are needed because tolower is undefined for
    // negative values.
    auto same = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) !=
                std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    };
    for (const HttpHeader& h : state_->headers)
        if (same(h.name, name)) return h.value;
    return std::nullopt;
}

}  // namespace engine
