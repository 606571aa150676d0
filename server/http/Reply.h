#pragma once

#include <string>

namespace vornik::server {

// What one operation answers: an HTTP status (the game ignores it; proxies and logs do not) and the body.
struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
};

}  // namespace vornik::server
