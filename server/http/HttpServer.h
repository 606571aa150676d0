#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "server/http/AccessLog.h"
#include "server/http/ContentFiles.h"
#include "server/http/GameService.h"
#include "server/text/FormData.h"

struct MHD_Daemon;
struct MHD_Connection;

namespace vornik::server {

class WorkerPool;

// The HTTP(S) front of the server, on GNU libmicrohttpd: routes the seven protocol paths, /content/ and
// /health, enforces the request limits and writes the access log.
//
// Sockets are served by a few epoll threads that never wait on anything but the network; a request whose
// headers and body have arrived is handed to a pool of worker threads, so slow, idle or stalled clients
// (trickled headers, unfinished TLS handshakes) hold no worker. Each connection's memory is capped (which
// caps its headers), connections are limited in all and per client address, and a connection idle for the
// timeout is closed.
class HttpServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        int port = 0;  // 0: any free port
        std::string tlsCert, tlsKey;
        int threads = 32;      // workers: requests being answered at once
        int eventThreads = 4;  // threads serving the sockets
        size_t maxBodyBytes = 4 << 20;
        FormData::Limits formLimits;
        int readTimeoutSeconds = 10;  // a connection idle this long is closed
        int keepAliveMax = 1000;      // requests per connection
        bool trustForwardedFor = false;
        int maxConnections = 1000;
        int connectionsPerAddress = 64;  // 0: unlimited (behind a proxy every client has its address)
        size_t connectionMemoryBytes = 32 * 1024;
        size_t bodyMemoryBytes = 256u << 20;  // request bodies held at once, all connections together
    };
    HttpServer(GameService& service, const ContentFiles& content, AccessLog& log, Options options);
    ~HttpServer();

    // Binds the socket and starts serving; the port bound, or nullopt with `error` set.
    std::optional<int> Bind(std::string& error);
    // Waits until Stop() (from another thread or a signal watcher).
    void Run();
    void Stop();

    // Whether `host` is, or resolves only to, loopback addresses.
    static bool IsLoopbackHost(const std::string& host);

    struct Exchange;  // one request on its way through (HttpServer.cpp)

private:
    friend struct HttpCallbacks;

    // Checks the request line and headers; false when an answer was queued at once.
    bool Begin(MHD_Connection* connection, Exchange& exchange);
    // On a worker: runs the operation of a complete request.
    void Work(Exchange& exchange);
    // Queues the exchange's reply.
    bool Answer(MHD_Connection* connection, Exchange& exchange);
    bool ServeContent(MHD_Connection* connection, Exchange& exchange);
    std::string ClientAddress(MHD_Connection* connection) const;

    GameService& service;
    const ContentFiles& content;
    AccessLog& log;
    Options options;
    std::string certPem, keyPem;
    std::unique_ptr<WorkerPool> workers;
    MHD_Daemon* daemon = nullptr;
    std::atomic<size_t> bodyBytes{0};
    std::mutex stopMutex;
    std::condition_variable stopped;
    bool stopRequested = false;
};

}  // namespace vornik::server
