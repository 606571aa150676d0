#pragma once

#include <memory>
#include <optional>
#include <string>

#include "server/http/AccessLog.h"
#include "server/http/ContentFiles.h"
#include "server/http/GameService.h"
#include "server/text/FormData.h"

namespace httplib {
class Server;
struct Request;
}  // namespace httplib

namespace vornik::server {

// The HTTP(S) front of the server: routes the seven protocol paths, /content/ and /health, enforces the
// request limits and writes the access log.
class HttpServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        int port = 0;  // 0: any free port
        std::string tlsCert, tlsKey;
        int threads = 64;
        size_t maxBodyBytes = 4 << 20;
        FormData::Limits formLimits;
        int readTimeoutSeconds = 10;
        int keepAliveMax = 1000;
        bool trustForwardedFor = false;
    };
    HttpServer(GameService& service, const ContentFiles& content, AccessLog& log, Options options);
    ~HttpServer();

    // Binds the socket; the port bound, or nullopt with `error` set.
    std::optional<int> Bind(std::string& error);
    // Serves until Stop() (from another thread or a signal watcher).
    void Run();
    void Stop();

    static bool IsLoopbackHost(const std::string& host);

private:
    void Routes();
    std::string ClientAddress(const httplib::Request& request) const;

    GameService& service;
    const ContentFiles& content;
    AccessLog& log;
    Options options;
    std::unique_ptr<httplib::Server> server;
};

}  // namespace vornik::server
