// vornik-trivial-server: the fastest answer an HTTP library gives on these cores, as the yardstick of the
// server benchmark. Answers every request with "OK" at once.
//   vornik-trivial-server PORT THREADS      libmicrohttpd (the server's own library), in its socket threads
//   vornik-trivial-server --httplib PORT THREADS   cpp-httplib (the library the server used before)
//                                           both serve until killed (printing "listening on 127.0.0.1:PORT")
//   vornik-trivial-server --argon2-verify   milliseconds of one Argon2id verification at the server's
//                                           default cost (2 passes, 64 MiB), the median of 7
#include <httplib.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sodium.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

MHD_Result Answer(void*, MHD_Connection* connection, const char*, const char*, const char*, const char*,
                  size_t* uploadSize, void** context) {
    static int first;
    if (!*context) {  // the request line and headers: wait for the body
        *context = &first;
        return MHD_YES;
    }
    if (*uploadSize > 0) {
        *uploadSize = 0;
        return MHD_YES;
    }
    static char ok[] = "OK";
    MHD_Response* response = MHD_create_response_from_buffer(2, ok, MHD_RESPMEM_PERSISTENT);
    MHD_add_response_header(response, "Content-Type", "text/plain; charset=utf-8");
    MHD_Result queued = MHD_queue_response(connection, 200, response);
    MHD_destroy_response(response);
    return queued;
}

int ArgonFloor() {
    if (sodium_init() < 0) return 1;
    char hash[crypto_pwhash_STRBYTES];
    const char* password = "bench-password-1";
    if (crypto_pwhash_str_alg(hash, password, std::strlen(password), 2, 64u << 20,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return 1;
    std::vector<double> times;
    for (int i = 0; i < 7; ++i) {
        auto start = std::chrono::steady_clock::now();
        if (crypto_pwhash_str_verify(hash, password, std::strlen(password)) != 0) return 1;
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    std::printf("%.2f\n", times[times.size() / 2]);
    return 0;
}

int ServeWithHttplib(int port, int threads) {
    httplib::Server server;
    server.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    server.set_tcp_nodelay(true);
    server.set_keep_alive_max_count(1000);
    auto ok = [](const httplib::Request&, httplib::Response& response) {
        response.set_content("OK", "text/plain; charset=utf-8");
    };
    server.Get(R"(/.*)", ok);
    // Read through a content reader: httplib's own form reading refuses bodies over 8 KiB.
    server.Post(R"(/.*)", [](const httplib::Request&, httplib::Response& response,
                             const httplib::ContentReader& reader) {
        reader([](const char*, size_t) { return true; });
        response.set_content("OK", "text/plain; charset=utf-8");
    });
    int bound = port == 0 ? server.bind_to_any_port("127.0.0.1")
                          : (server.bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound < 0) {
        std::fprintf(stderr, "vornik-trivial-server: cannot listen\n");
        return 1;
    }
    std::printf("listening on 127.0.0.1:%d\n", bound);
    std::fflush(stdout);
    server.listen_after_bind();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--argon2-verify") return ArgonFloor();
    if (argc == 4 && std::string(argv[1]) == "--httplib")
        return ServeWithHttplib(std::atoi(argv[2]), std::atoi(argv[3]));
    if (argc != 3) {
        std::fprintf(stderr, "usage: vornik-trivial-server [--httplib] PORT THREADS | --argon2-verify\n");
        return 2;
    }
    // Signals are taken by this thread alone (blocked before the server's threads start).
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(std::atoi(argv[1])));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    MHD_Daemon* daemon = MHD_start_daemon(
        MHD_USE_EPOLL_INTERNAL_THREAD, static_cast<uint16_t>(std::atoi(argv[1])), nullptr, nullptr, &Answer,
        nullptr, MHD_OPTION_SOCK_ADDR, &address, MHD_OPTION_THREAD_POOL_SIZE,
        static_cast<unsigned>(std::atoi(argv[2])), MHD_OPTION_CONNECTION_LIMIT, 1000u, MHD_OPTION_END);
    if (!daemon) {
        std::fprintf(stderr, "vornik-trivial-server: cannot listen\n");
        return 1;
    }
    const auto* bound = MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_BIND_PORT);
    std::printf("listening on 127.0.0.1:%u\n", bound ? bound->port : 0u);
    std::fflush(stdout);
    int signal = 0;
    sigwait(&signals, &signal);
    MHD_stop_daemon(daemon);
    return 0;
}
