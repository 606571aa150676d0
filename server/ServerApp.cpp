/*
 * Runs the game server from its command line to its shutdown and returns the process exit code.
 * Options are checked first, then stop signals are blocked, and only then are the database, the
 * login helpers, the game service and the HTTP server built, each handed to the next by reference.
 * The calling thread stays inside the server's Run while a watcher thread waits for a stop signal.
 * The result is 0 after help or a finished run, 2 for unusable options and 1 for a failure while
 * starting or running.
 */
#include "server/ServerApp.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <thread>

#include "server/ServerSettings.h"
#include "server/auth/CredentialCache.h"
#include "server/auth/LoginThrottle.h"
#include "server/auth/PasswordHasher.h"
#include "server/db/Database.h"
#include "server/http/AccessLog.h"
#include "server/http/ContentFiles.h"
#include "server/http/GameService.h"
#include "server/http/HttpServer.h"
#include "server/text/Messages.h"

namespace vornik::server {

int ServerApp::Serve(const std::vector<std::string>& args) {
    auto parsed = ParseServeOptions(args);
    if (parsed.help) {
        std::cout << ServeHelp();
        return 0;
    }
    if (!parsed.error.empty()) {
        std::cerr << "vornik-server serve: " << parsed.error << "\n" << ServeHelp();
        return 2;
    }
    const ServerSettings& settings = parsed.settings;
    // The certificate alone decides between HTTPS and HTTP, both for the refusal below and for the
    // scheme printed at startup.
    const bool tls = !settings.tlsCert.empty();
    if (!tls && !settings.allowPlainHttp && !HttpServer::IsLoopbackHost(settings.listenHost)) {
        std::cerr
            << "vornik-server: refusing plain HTTP on " << settings.listenHost
            << " (passwords travel in the forms): give --tls-cert/--tls-key, or --allow-plain-http when a "
               "TLS proxy sits in front\n";
        return 2;
    }
    std::string url = settings.databaseUrl.empty() ? DatabaseLocation::DefaultUrl() : settings.databaseUrl;
    auto location = DatabaseLocation::Parse(url);
    if (!location) {
        std::cerr << "vornik-server: unsupported database URL (use sqlite:PATH or postgresql://...)\n";
        return 2;
    }

    // Signals are taken by one watcher thread; block them before any other thread starts.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask, so a SIGINT or SIGTERM stays pending until sigwait takes it.
    // A thread started earlier would keep them unblocked, and the default action could end the
    // process without a call to Stop.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // With SIGPIPE ignored, writing to a connection the client has closed fails with an error
    // instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    try {
        // Locals are destroyed in reverse order, so the log, declared first, outlives the service
        // whose notice callback captures it by reference, and the HTTP server goes before
        // everything it was given.
        AccessLog log(settings.accessLog);
        Messages::Get();  // shape every message once, before the first request
        auto database = Database::Open(
            *location,
            Database::Options{static_cast<size_t>(settings.databasePool), settings.sqliteSyncFull});
        ContentFiles content(settings.contentDir);
        // The memory setting is in KiB and is widened to size_t before multiplying: 65536 becomes
        // 67108864 bytes.
        PasswordHasher hasher({static_cast<unsigned long long>(settings.argonOps),
                               static_cast<size_t>(settings.argonMemKiB) * 1024},
                              static_cast<size_t>(settings.hashConcurrency),
                              static_cast<size_t>(settings.hashQueue));
        CredentialCache credentials(std::chrono::seconds(settings.credentialCacheSeconds), 200000);
        LoginThrottle throttle(LoginThrottle::Limits{settings.loginFailuresPerAddress,
                                                     settings.loginFailuresPerAccount,
                                                     settings.loginWindowSeconds, settings.maxDelaySeconds});
        GameService::Limits limits;
        limits.maxSaveBytes = settings.maxSaveBytes;
        limits.maxFieldBytes = settings.maxFieldBytes;
        limits.registersPerAddress = settings.registersPerAddress;
        limits.giftFailuresPerAddress = settings.giftFailuresPerAddress;
        limits.giftFailuresPerDevice = settings.giftFailuresPerDevice;
        limits.registrationsAtOnce = settings.registrationsAtOnce;
        GameService service(*database, hasher, credentials, throttle, limits, {},
                            [&log](const std::string& text) { log.Notice(text); });

        HttpServer::Options options;
        options.host = settings.listenHost;
        options.port = settings.listenPort;
        options.tlsCert = settings.tlsCert;
        options.tlsKey = settings.tlsKey;
        options.threads = settings.threads;
        options.maxBodyBytes = static_cast<size_t>(settings.MaxBodyBytes());
        // The last form limit is one byte above the save limit given to the service: a
        // maxSaveBytes of 1000 gives 1001 here.
        options.formLimits = FormData::Limits{static_cast<size_t>(settings.maxFields), 64,
                                              static_cast<size_t>(settings.maxSaveBytes) + 1};
        options.readTimeoutSeconds = settings.readTimeoutSeconds;
        options.eventThreads = settings.eventThreads;
        options.maxConnections = settings.maxConnections;
        options.connectionsPerAddress = settings.connectionsPerAddress;
        options.connectionMemoryBytes = static_cast<size_t>(settings.connectionMemoryKiB) * 1024;
        // Shifting by 20 turns MiB into bytes, so 64 becomes 67108864.
        options.bodyMemoryBytes = static_cast<size_t>(settings.bodyMemoryMiB) << 20;
        options.keepAliveMax = settings.keepAliveMax;
        options.trustForwardedFor = settings.trustForwardedFor;
        HttpServer http(service, content, log, options);
        std::string error;
        auto port = http.Bind(error);
        if (!port) {
            std::cerr << "vornik-server: " << error << "\n";
            return 1;
        }
        // Prints the port that Bind returned, not the configured one.
        std::printf("listening on %s:%d (%s, %s)\n", settings.listenHost.c_str(), *port,
                    tls ? "https" : "http", location->dialect == DbDialect::Sqlite ? "sqlite" : "postgresql");
        // Output to a pipe or file is buffered in blocks, so without the flush a process waiting
        // for this line might not see it while the server runs.
        std::fflush(stdout);

        std::thread watcher([&] {
            int signal = 0;
            // sigwait takes the signal on an ordinary thread, so Stop isn't bound by the narrow
            // rules for code inside a signal handler.
            sigwait(&stopSignals, &signal);
            http.Stop();
        });
        http.Run();
        // Run() also returns when the socket fails; wake the watcher so it can be joined.
        pthread_kill(watcher.native_handle(), SIGTERM);
        // The watcher uses http and stopSignals by reference, so it must have ended before they go
        // out of scope.
        watcher.join();
        log.Notice("stopped");
        return 0;
    } catch (const DbError& error) {
        std::cerr << "vornik-server: database error: " << error.what() << "\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "vornik-server: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace vornik::server
