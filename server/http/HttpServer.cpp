/*
 * Serves the game's protocol, the /content/ files and a health check through libmicrohttpd, which
 * calls back several times for one request. An Exchange carries the request through those calls:
 * Begin checks route and headers, OnRequest gathers the body, Work runs the operation on a worker,
 * Answer queues the reply, and OnCompleted logs the request and frees it. The connection is
 * suspended while a worker has the exchange, so the two threads hand it over through the atomic
 * stage and need no lock. Downloads skip the workers: ServeContent queues them from the event
 * thread. Nothing is served until Bind succeeds, and the destructor stops the workers before the
 * daemon.
 */
#include "server/http/HttpServer.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "server/http/WorkerPool.h"
#include "server/text/Messages.h"

namespace vornik::server {

// Created on the first callback for a request, kept in MHD's per-request context pointer and
// deleted in OnCompleted. Its reply body is sent from where it lies, so it must live until then.
struct HttpServer::Exchange {
    // Receiving: the request is still arriving or not yet checked. Working: a worker owns the
    // exchange. Ready: `reply` is filled in but not queued. Answered: a response has been handed
    // to MHD, and further upload data is dropped. A refusal goes from Receiving straight to Ready.
    enum class Stage { Receiving, Working, Ready, Answered };
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::string method, path, operation, address;
    std::string body;
    // Grows with each accepted chunk and is given back once, by Work or else by OnCompleted.
    size_t reserved = 0;  // bytes of `body` counted in HttpServer::bodyBytes
    bool closeAfter = false;
    // Atomic because a worker writes it and an event thread reads it.
    std::atomic<Stage> stage{Stage::Receiving};
    Reply reply;
    std::vector<std::pair<std::string, std::string>> headers;
    // Stays 0 until a response is about to be queued, which lets OnCompleted recognise a request
    // that ended without one.
    int status = 0;  // as sent, for the access log
};

namespace {

// The seven operations, by the name in their path.
using Operation = Reply (*)(GameService&, const FormData&, const std::string&);
// Built on first use and never changed afterwards, so event threads (Begin) and workers (Work)
// read it without a lock. Lookup is case-sensitive: "Login" is found, "login" is not.
const std::unordered_map<std::string, Operation>& Operations() {
    static const std::unordered_map<std::string, Operation> operations = {
        {"Register",
         [](GameService& s, const FormData& f, const std::string& a) { return s.Register(f, a); }},
        {"Login", [](GameService& s, const FormData& f, const std::string& a) { return s.Login(f, a); }},
        {"LastSave",
         [](GameService& s, const FormData& f, const std::string& a) { return s.LastSave(f, a); }},
        {"SaveGame",
         [](GameService& s, const FormData& f, const std::string& a) { return s.SaveGame(f, a); }},
        {"LoadGame",
         [](GameService& s, const FormData& f, const std::string& a) { return s.LoadGame(f, a); }},
        {"Gift", [](GameService& s, const FormData& f, const std::string& a) { return s.Gift(f, a); }},
        {"UserOnline", [](GameService& s, const FormData& f, const std::string&) { return s.UserOnline(f); }},
    };
    return operations;
}

// "Name" of "/api_v1/Name.php", or empty.
std::string OperationName(std::string_view path) {
    constexpr std::string_view prefix = "/api_v1/", suffix = ".php";
    // The prefix ends in '/' and the suffix starts with '.', so the two cannot overlap and the
    // length computed below cannot wrap. "/api_v1/.php" leaves an empty name.
    if (!path.starts_with(prefix) || !path.ends_with(suffix)) return {};
    std::string_view name = path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
    if (name.empty()) return {};
    // Letters only, so a nested path such as "/api_v1/x/Login.php" names no operation.
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return {};
    return std::string(name);
}

// Changes ASCII letters only, whatever the locale, which is what comparing media types needs.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Returns a view into the caller's text: it lives no longer than that text and is not
// NUL-terminated.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

const std::string kText = "text/plain; charset=utf-8";

// Every value of one request header (headers may repeat).
std::vector<std::string> HeaderValues(MHD_Connection* connection, const char* name) {
    // Carries the name and the results through MHD's untyped `cls` pointer, since a lambda with
    // captures could not be passed as a C callback.
    struct Found {
        const char* name;
        std::vector<std::string> values;
    } found{name, {}};
    MHD_get_connection_values(
        connection, MHD_HEADER_KIND,
        [](void* cls, MHD_ValueKind, const char* key, const char* value) -> MHD_Result {
            auto* f = static_cast<Found*>(cls);
            // Header names compare without regard to case. A header without a value still counts,
            // as an empty string, so that callers see how often it was sent.
            if (key && strcasecmp(key, f->name) == 0) f->values.emplace_back(value ? value : "");
            // MHD_YES continues the iteration; stopping at the first match would hide the repeated
            // headers Begin looks for.
            return MHD_YES;
        },
        &found);
    return found.values;
}

// Percent-decoding of the path, as MHD would do it, except that "%00" stays as written: a NUL would cut
// the C string MHD hands over ("a.txt%00.bundle" must not become "a.txt").
size_t Unescape(void*, MHD_Connection*, char* text) {
    auto hex = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Decodes in place, which works because `out` never overtakes `in`: "a%20b" becomes "a b" and
    // 3 is returned. Decoded text is not scanned again, so "%2541" ends as "%41". An incomplete or
    // non-hex escape is copied as it stands.
    char* out = text;
    for (char* in = text; *in;) {
        // Testing in[1] before in[2] keeps the look-ahead from passing the terminator when the
        // text ends in "%" or "%4".
        if (in[0] == '%' && in[1] && in[2] && hex(in[1]) >= 0 && hex(in[2]) >= 0 &&
            !(in[1] == '0' && in[2] == '0')) {
            *out++ = static_cast<char>(hex(in[1]) * 16 + hex(in[2]));
            in += 3;
        } else {
            *out++ = *in++;
        }
    }
    *out = '\0';
    return static_cast<size_t>(out - text);
}

// One "bytes=FIRST-LAST" range of `size` bytes: [offset, offset + length). Nullopt for anything else
// (several ranges are answered with the whole file: never overlapping parts).
struct ByteRange {
    std::uint64_t offset = 0, length = 0;
    // False for a well-formed range that selects no byte of the file; ServeContent answers it with
    // 416, whereas nullopt leads to the whole file with 200.
    bool satisfiable = true;
};
// For a file of 1000 bytes, "bytes=200-299" gives offset 200 and length 100, "bytes=900-2000" is
// cut to offset 900 and length 100, "bytes=-300" gives offset 700 and length 300, and
// "bytes=1000-" is unsatisfiable. A satisfiable result has a length of at least 1 and lies within
// the file.
std::optional<ByteRange> ParseRange(std::string_view header, std::uint64_t size) {
    header = Trim(header);
    if (!header.starts_with("bytes=")) return std::nullopt;
    std::string_view asked = Trim(header.substr(6));
    if (asked.find(',') != std::string_view::npos) return std::nullopt;
    auto dash = asked.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    auto number = [](std::string_view text) -> std::optional<std::uint64_t> {
        text = Trim(text);
        // Nineteen digits always fit in 64 unsigned bits, so the multiplication below cannot
        // overflow.
        if (text.empty() || text.size() > 19) return std::nullopt;
        std::uint64_t value = 0;
        for (char c : text) {
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + static_cast<std::uint64_t>(c - '0');
        }
        return value;
    };
    std::string_view first = Trim(asked.substr(0, dash)), last = Trim(asked.substr(dash + 1));
    ByteRange range;
    if (first.empty()) {  // the last N bytes
        auto count = number(last);
        if (!count) return std::nullopt;
        if (*count == 0 || size == 0) return ByteRange{0, 0, false};
        // A suffix longer than the file means all of it: the last 5000 bytes of 1000 are offset 0,
        // length 1000.
        range.length = std::min(*count, size);
        range.offset = size - range.length;
        return range;
    }
    auto from = number(first);
    if (!from) return std::nullopt;
    // The empty file is handled apart because size - 1 would wrap around to the largest 64-bit
    // value.
    std::uint64_t to = size == 0 ? 0 : size - 1;
    if (!last.empty()) {
        auto end = number(last);
        // A reversed range such as "300-200" is malformed rather than unsatisfiable, so the header
        // is ignored.
        if (!end || *end < *from) return std::nullopt;
        to = std::min(*end, to);
    }
    // Must come before the subtraction below: with `from` inside the file and not beyond the
    // requested end, `to` is at least `from`. For an empty file this test is always true.
    if (*from >= size) return ByteRange{0, 0, false};
    return ByteRange{*from, to - *from + 1, true};
}

bool ReadWholeFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), {});
    // An empty file counts as a failure too, since it cannot hold a certificate or key.
    return !out.empty();
}

// Lives as long as the connection, across its keep-alive requests, whereas an Exchange lasts for
// one request.
struct ConnectionState {
    int requests = 0;
};

}  // namespace

// The C callbacks of libmicrohttpd, with access to the server.
struct HttpCallbacks {
    // MHD calls this first with the headers, then for each chunk of body, then with an upload size
    // of 0 once the request is complete, and again after a worker resumes the connection.
    // `*context` is null on the first call only. Setting `*uploadSize` to 0 tells MHD that the
    // chunk was consumed; returning MHD_NO makes it drop the connection.
    static MHD_Result OnRequest(void* cls, MHD_Connection* connection, const char* url, const char* method,
                                const char*, const char* upload, size_t* uploadSize, void** context) {
        auto& self = *static_cast<HttpServer*>(cls);
        auto* exchange = static_cast<HttpServer::Exchange*>(*context);
        using Stage = HttpServer::Exchange::Stage;
        if (!exchange) {
            exchange = new HttpServer::Exchange;
            *context = exchange;
            exchange->method = method;
            exchange->path = url;
            exchange->address = self.ClientAddress(connection);
            auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
            if (info && info->socket_context) {
                auto* state = static_cast<ConnectionState*>(info->socket_context);
                // Counts this request first: with keepAliveMax at 1000, the thousandth answer
                // carries "Connection: close".
                exchange->closeAfter = ++state->requests >= self.options.keepAliveMax;
            }
            // Answers are queued once the whole request has arrived (an answer queued earlier makes MHD
            // close the connection); only a POST's headers are checked now, before its body is read.
            if (exchange->method != "POST") return MHD_YES;
            return self.Begin(connection, *exchange) ? MHD_YES : MHD_NO;
        }
        // A POST refused by Begin waits here in Ready until its body has passed; the final call,
        // with no data, then falls through to Answer.
        if (exchange->stage == Stage::Answered || (*uploadSize > 0 && exchange->stage == Stage::Ready)) {
            *uploadSize = 0;  // the rest of a refused upload is read and dropped
            return MHD_YES;
        }
        if (*uploadSize > 0) {
            const size_t length = *uploadSize;
            *uploadSize = 0;
            const auto& messages = Messages::Get();
            // Checked on the bytes actually received, because a chunked body declares no length
            // for Begin to test.
            if (exchange->body.size() + length > self.options.maxBodyBytes) {
                exchange->reply = Reply{
                    413, exchange->operation == "SaveGame" ? messages.itemsTooLarge : messages.tooLarge};
                exchange->closeAfter = true;
                return self.Answer(connection, *exchange) ? MHD_YES : MHD_NO;
            }
            // All bodies being received together stay within their budget.
            if (self.bodyBytes.fetch_add(length) + length > self.options.bodyMemoryBytes) {
                // Undone here because `reserved` does not include this chunk yet; what earlier
                // chunks took is returned in OnCompleted.
                self.bodyBytes.fetch_sub(length);
                exchange->reply = Reply{503, messages.serverBusy};
                exchange->closeAfter = true;
                return self.Answer(connection, *exchange) ? MHD_YES : MHD_NO;
            }
            exchange->reserved += length;
            exchange->body.append(upload, length);
            return MHD_YES;
        }
        // For methods other than POST, Begin ends in a refusal (Ready) or a served file
        // (Answered), so these requests never reach a worker.
        if (exchange->method != "POST" && exchange->stage == Stage::Receiving) {
            if (!self.Begin(connection, *exchange)) return MHD_NO;
            if (exchange->stage == Stage::Answered) return MHD_YES;
        }
        if (exchange->stage == Stage::Receiving) {
            // Set before the job is posted: a fast worker could otherwise store Ready first and
            // have it overwritten.
            exchange->stage = Stage::Working;
            // Suspending comes before posting, so that the worker's resume cannot precede it.
            // Until the resume MHD makes no callback for this request, which leaves the exchange
            // to the worker alone.
            MHD_suspend_connection(connection);
            self.workers->Post([&self, connection, exchange] {
                self.Work(*exchange);
                // Ready must be stored before the resume, or the next callback could see Working
                // and return without queueing an answer. After the resume the event thread may
                // answer and delete the exchange, so the job must not touch it again.
                exchange->stage = Stage::Ready;
                MHD_resume_connection(connection);
            });
            return MHD_YES;
        }
        if (exchange->stage == Stage::Ready) return self.Answer(connection, *exchange) ? MHD_YES : MHD_NO;
        return MHD_YES;
    }

    // Runs at the end of a request whether it was answered or broken off, so the log line, the
    // memory and the body budget are settled in one place.
    static void OnCompleted(void* cls, MHD_Connection*, void** context, MHD_RequestTerminationCode why) {
        auto& self = *static_cast<HttpServer*>(cls);
        std::unique_ptr<HttpServer::Exchange> exchange(static_cast<HttpServer::Exchange*>(*context));
        *context = nullptr;
        if (!exchange) return;
        // Zero if Work has already returned the bytes, so nothing is subtracted twice.
        self.bodyBytes.fetch_sub(exchange->reserved);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - exchange->start)
                .count();
        int status = exchange->status;
        // Applies only if no status was set; a transfer cut short after its answer was queued is
        // logged with the status of that answer.
        if (why != MHD_REQUEST_TERMINATED_COMPLETED_OK && status == 0) status = 499;  // the client went away
        self.log.Request(exchange->method, exchange->path, status, ms, exchange->address);
    }

    // Pairs the allocation and the release of the counter that OnRequest reads through the socket
    // context.
    static void OnConnection(void*, MHD_Connection*, void** socketContext,
                             MHD_ConnectionNotificationCode what) {
        if (what == MHD_CONNECTION_NOTIFY_STARTED) {
            *socketContext = new ConnectionState;
        } else {
            delete static_cast<ConnectionState*>(*socketContext);
            *socketContext = nullptr;
        }
    }
};

// Keeps references, so the service, the content and the log must outlive the server. No thread or
// socket exists before Bind.
HttpServer::HttpServer(GameService& service, const ContentFiles& content, AccessLog& log, Options options)
    : service(service), content(content), log(log), options(std::move(options)) {}

// The order matters: MHD must not be stopped while connections are suspended, and it is the
// workers that resume them. Without a daemon, because Bind was not called or failed, there is
// nothing to take down.
HttpServer::~HttpServer() {
    if (!daemon) return;
    // No new connections; the workers finish (and resume) what they hold; then the sockets close.
    const MHD_socket listening = MHD_quiesce_daemon(daemon);  // handed back to be closed here
    workers.reset();
    MHD_stop_daemon(daemon);
    if (listening != MHD_INVALID_SOCKET) ::close(listening);
}

// True only if all the resolved addresses are loopback: one outside address among them is enough
// for false, as are an empty or unresolvable name.
bool HttpServer::IsLoopbackHost(const std::string& host) {
    if (host.empty()) return false;
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return false;
    bool loopback = true;
    for (addrinfo* at = found; at; at = at->ai_next) {
        if (at->ai_family == AF_INET) {
            auto* v4 = reinterpret_cast<sockaddr_in*>(at->ai_addr);
            // The top byte decides, so the whole 127 block counts and not just its first address.
            // For IPv6 only ::1 does.
            loopback &= (ntohl(v4->sin_addr.s_addr) >> 24) == 127;
        } else if (at->ai_family == AF_INET6) {
            auto* v6 = reinterpret_cast<sockaddr_in6*>(at->ai_addr);
            loopback &= IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr) != 0;
        } else {
            loopback = false;
        }
    }
    freeaddrinfo(found);
    return loopback;
}

// The result identifies the client to the service's throttles and in the access log. A forwarded
// entry that is empty or longer than 64 characters is passed over in favour of the socket's own
// address.
std::string HttpServer::ClientAddress(MHD_Connection* connection) const {
    if (options.trustForwardedFor) {
        const char* forwarded = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "X-Forwarded-For");
        if (forwarded) {
            std::string_view chain(forwarded);
            // A proxy appends the peer it saw to the end of the list, while earlier entries may
            // have come from the client itself. Of "a, b" the result is "b".
            auto comma = chain.rfind(',');
            std::string_view last = Trim(comma == std::string_view::npos ? chain : chain.substr(comma + 1));
            if (!last.empty() && last.size() <= 64) return std::string(last);
        }
    }
    auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    if (!info || !info->client_addr) return "unknown";
    char text[INET6_ADDRSTRLEN] = {};
    if (info->client_addr->sa_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(info->client_addr)->sin_addr, text,
                  sizeof text);
    else if (info->client_addr->sa_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(info->client_addr)->sin6_addr, text,
                  sizeof text);
    return text;
}

// Prepares everything the daemon needs before starting it, since requests may arrive at once. On
// failure `daemon` stays null, which the destructor relies on.
std::optional<int> HttpServer::Bind(std::string& error) {
    const bool tls = !options.tlsCert.empty();
    // The PEM texts are kept in members because MHD is given pointers to them rather than copies.
    if (tls && (!ReadWholeFile(options.tlsCert, certPem) || !ReadWholeFile(options.tlsKey, keyPem))) {
        error = "cannot load the TLS certificate or key";
        return std::nullopt;
    }
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(options.port);
    if (getaddrinfo(options.host.c_str(), port.c_str(), &hints, &found) != 0 || !found) {
        error = "cannot resolve " + options.host;
        return std::nullopt;
    }
    // Copied out so that the address survives freeaddrinfo until MHD has bound to it. Only the
    // first address resolved is used, and its family decides the IPv6 flag below.
    sockaddr_storage address{};
    std::memcpy(&address, found->ai_addr, found->ai_addrlen);
    const bool ipv6 = found->ai_family == AF_INET6;
    freeaddrinfo(found);

    workers = std::make_unique<WorkerPool>(static_cast<size_t>(std::max(1, options.threads)));
    // Without MHD_ALLOW_SUSPEND_RESUME, OnRequest could not park a connection while a worker has
    // its request.
    unsigned flags = MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME;
    if (tls) flags |= MHD_USE_TLS;
    if (ipv6) flags |= MHD_USE_IPv6;
    // Behind a proxy every connection comes from the proxy: the per-address limit would limit it.
    const unsigned perAddress =
        options.trustForwardedFor ? 0 : static_cast<unsigned>(options.connectionsPerAddress);
    std::vector<MHD_OptionItem> items = {
        {MHD_OPTION_SOCK_ADDR, 0, &address},
        {MHD_OPTION_THREAD_POOL_SIZE, std::max(1, options.eventThreads), nullptr},
        {MHD_OPTION_CONNECTION_LIMIT, options.maxConnections, nullptr},
        {MHD_OPTION_PER_IP_CONNECTION_LIMIT, perAddress, nullptr},
        {MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<intptr_t>(options.connectionMemoryBytes), nullptr},
        {MHD_OPTION_CONNECTION_TIMEOUT, std::max(1, options.readTimeoutSeconds), nullptr},
        {MHD_OPTION_LISTEN_BACKLOG_SIZE, SOMAXCONN, nullptr},
        {MHD_OPTION_STRICT_FOR_CLIENT, 1, nullptr},
        {MHD_OPTION_NOTIFY_COMPLETED, reinterpret_cast<intptr_t>(&HttpCallbacks::OnCompleted), this},
        {MHD_OPTION_NOTIFY_CONNECTION, reinterpret_cast<intptr_t>(&HttpCallbacks::OnConnection), this},
        {MHD_OPTION_UNESCAPE_CALLBACK, reinterpret_cast<intptr_t>(&Unescape), nullptr},
    };
    if (tls) {
        items.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, keyPem.data()});
        items.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, certPem.data()});
    }
    // Ends the array; the MHD_OPTION_END in the call below ends the argument list, and both are
    // needed.
    items.push_back({MHD_OPTION_END, 0, nullptr});
    daemon =
        MHD_start_daemon(flags, static_cast<uint16_t>(options.port), nullptr, nullptr,
                         &HttpCallbacks::OnRequest, this, MHD_OPTION_ARRAY, items.data(), MHD_OPTION_END);
    if (!daemon) {
        workers.reset();
        error = "cannot bind " + options.host + ":" + port +
                (tls ? " (the port is taken, or the TLS certificate or key is unusable)" : "");
        return std::nullopt;
    }
    // With port 0 the system picks the port, so the real number has to be asked for.
    const auto* bound = MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_BIND_PORT);
    return bound ? static_cast<int>(bound->port) : options.port;
}

// Only waits: the sockets are served by MHD's own threads, and shutting down is left to the
// destructor. Thanks to the predicate a Stop() made before Run() is not lost, and spurious
// wake-ups are ignored.
void HttpServer::Run() {
    std::unique_lock lock(stopMutex);
    stopped.wait(lock, [this] { return stopRequested; });
}

void HttpServer::Stop() {
    {
        // Changing the flag under the mutex keeps the notification from falling between Run's test
        // and its wait. As it locks, this belongs on an ordinary thread and not inside a signal
        // handler.
        std::lock_guard lock(stopMutex);
        stopRequested = true;
    }
    stopped.notify_all();
}

// Called once per request: for a POST before its body, for other methods when the request is
// complete. True with the stage still at Receiving means the request is accepted. False means that
// a response could not be created or queued, and makes OnRequest drop the connection.
bool HttpServer::Begin(MHD_Connection* connection, Exchange& exchange) {
    const auto& messages = Messages::Get();
    // Answered once the request is complete (a refused body is read and dropped on the way).
    auto refuse = [&](int status, const std::string& text) {
        exchange.reply = Reply{status, text};
        exchange.stage = Exchange::Stage::Ready;
        return true;
    };
    const bool get = exchange.method == "GET" || exchange.method == "HEAD";
    if (exchange.path == "/health") {
        if (!get) return refuse(405, messages.methodNotAllowed);
        return refuse(200, "OK");
    }
    if (exchange.path.starts_with("/content/")) {
        if (!get) return refuse(405, messages.methodNotAllowed);
        // Only GET and HEAD get here, and for them the request has fully arrived, so the file can
        // be queued directly.
        return ServeContent(connection, exchange);
    }
    // Must be set before the size checks, which choose their message by it; Work later looks it up
    // without testing again.
    exchange.operation = OperationName(exchange.path);
    if (exchange.operation.empty() || !Operations().count(exchange.operation))
        return refuse(404, messages.notFound);
    if (exchange.method != "POST") {
        exchange.headers.emplace_back("Allow", "POST");
        return refuse(405, messages.methodNotAllowed);
    }

    // A body has one length: two different Content-Length headers (or one beside chunked encoding) could
    // be read differently by a proxy in front, which would then see another request than this server.
    auto lengths = HeaderValues(connection, "Content-Length");
    // Repeated headers with equal values pass: "10" twice is accepted, "10" and "11" is not.
    for (const auto& length : lengths)
        if (Trim(length) != Trim(lengths.front())) return refuse(400, messages.badRequest);
    if (!lengths.empty() && !HeaderValues(connection, "Transfer-Encoding").empty())
        return refuse(400, messages.badRequest);
    if (!lengths.empty()) {
        // A copy, because strtoull needs a terminated string and Trim returns a bare view.
        const std::string declared(Trim(lengths.front()));
        char* end = nullptr;
        const unsigned long long size = std::strtoull(declared.c_str(), &end, 10);
        // Up to 19 digits fit in 64 bits; anything longer, or with characters left over after the
        // number, is refused as too large. A body of exactly maxBodyBytes is accepted.
        if (declared.size() > 19 || (end && *end) || size > options.maxBodyBytes) {
            // Refused at once, without reading the body; the connection closes after the answer.
            exchange.closeAfter = true;
            exchange.reply =
                Reply{413, exchange.operation == "SaveGame" ? messages.itemsTooLarge : messages.tooLarge};
            return Answer(connection, exchange);
        }
    }
    // The media type must be exactly a form (parameters such as charset aside); an upload of files is
    // not one.
    auto types = HeaderValues(connection, "Content-Type");
    // A missing Content-Type is let through; more than one is refused, as it would be unclear
    // which applies.
    if (types.size() > 1) return refuse(415, messages.badRequest);
    if (!types.empty()) {
        std::string_view type = types.front();
        // "Application/X-WWW-Form-Urlencoded; charset=UTF-8" is cut at the semicolon and lowered,
        // and so matches.
        std::string media = Lower(Trim(type.substr(0, type.find(';'))));
        if (media != "application/x-www-form-urlencoded") return refuse(415, messages.badRequest);
    }
    return true;
}

// Leaves its outcome in `exchange.reply` and never calls MHD; the event thread sends the reply
// after the resume. Failures of the operation become replies here too.
void HttpServer::Work(Exchange& exchange) {
    const auto& messages = Messages::Get();
    const Operation operation = Operations().at(exchange.operation);
    FormData form = FormData::Parse(exchange.body, options.formLimits);
    // Swapping with a temporary releases the memory, which clear() would keep, so the budget
    // returned on the next line is really free while the operation runs.
    std::string().swap(exchange.body);  // the decoded form holds what is needed
    bodyBytes.fetch_sub(exchange.reserved);
    exchange.reserved = 0;
    if (!form.ok()) {
        bool tooLong = form.error() == FormData::Error::ValueTooLong;
        if (tooLong && exchange.operation == "SaveGame")
            exchange.reply = Reply{413, messages.itemsTooLarge};
        else
            exchange.reply = Reply{tooLong ? 413 : 400, tooLong ? messages.tooLarge : messages.badRequest};
        return;
    }
    try {
        // Two levels, so that a failure of the second attempt, thrown inside the inner handler, is
        // still caught by the outer ones. A connection lost twice thus ends as 503, without a
        // third attempt.
        try {
            exchange.reply = operation(service, form, exchange.address);
        } catch (const DbError& error) {
            // Other database errors are not retried; the rethrow takes them to the outer handler.
            if (error.kind != DbError::Kind::Connection) throw;
            // The database restarted or a connection died: once more on a fresh connection. Every
            // operation is safe to repeat (its writes are single transactions that either happened or not).
            log.Notice("database connection lost on " + exchange.path + " (" + error.code + "); retrying");
            service.ConnectionLost();
            exchange.reply = operation(service, form, exchange.address);
        }
    } catch (const DbError& error) {
        log.Notice("database error on " + exchange.path + " (" + error.code + ")");
        // Busy, unreachable or out of space: the request may succeed later.
        const bool transient = error.kind == DbError::Kind::Busy || error.kind == DbError::Kind::Connection ||
                               error.kind == DbError::Kind::Full;
        exchange.reply = Reply{transient ? 503 : 500, transient ? messages.serverBusy : messages.serverError};
    } catch (const std::exception&) {
        log.Notice("request to " + exchange.path + " failed");
        exchange.reply = Reply{500, messages.serverError};
    }
}

// Runs on an event thread. The stage changes first, so that later callbacks for this request only
// drop data.
bool HttpServer::Answer(MHD_Connection* connection, Exchange& exchange) {
    exchange.stage = Exchange::Stage::Answered;
    // The body stays in the exchange until the request is completed, so MHD may send it from there.
    MHD_Response* response = MHD_create_response_from_buffer(
        exchange.reply.body.size(), const_cast<char*>(exchange.reply.body.data()), MHD_RESPMEM_PERSISTENT);
    if (!response) return false;
    MHD_add_response_header(response, "Content-Type", exchange.reply.contentType.c_str());
    for (const auto& [name, value] : exchange.headers)
        MHD_add_response_header(response, name.c_str(), value.c_str());
    // MHD acts on this header as well as sending it: it closes the connection after the response.
    if (exchange.closeAfter) MHD_add_response_header(response, "Connection", "close");
    exchange.status = exchange.reply.status;
    const MHD_Result queued =
        MHD_queue_response(connection, static_cast<unsigned>(exchange.reply.status), response);
    // Gives up only this function's reference; a queued response holds its own until it has been
    // sent.
    MHD_destroy_response(response);
    return queued == MHD_YES;
}

// Chooses between the whole file (200), one range (206) and an unsatisfiable range (416). For HEAD
// the same response is queued, and MHD sends its headers without the body.
bool HttpServer::ServeContent(MHD_Connection* connection, Exchange& exchange) {
    exchange.stage = Exchange::Stage::Answered;
    // Nine is the length of "/content/", so "/content/a.bundle" asks for "a.bundle".
    auto file = content.Open(std::string_view(exchange.path).substr(9));
    if (!file) {
        exchange.reply = Reply{404, Messages::Get().notFound};
        return Answer(connection, exchange);
    }
    std::uint64_t offset = 0, length = file->size;
    int status = 200;
    const std::string etag = file->ETag(), lastModified = file->LastModified();
    exchange.headers.emplace_back("Accept-Ranges", "bytes");
    exchange.headers.emplace_back("ETag", etag);
    exchange.headers.emplace_back("Last-Modified", lastModified);
    const char* rangeHeader = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "Range");
    // A resumed download names the version it has the start of; another version is sent whole.
    if (const char* ifRange = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "If-Range");
        ifRange && etag != ifRange && lastModified != ifRange)
        rangeHeader = nullptr;
    if (rangeHeader) {
        if (auto range = ParseRange(rangeHeader, file->size)) {
            if (!range->satisfiable) {
                exchange.headers.emplace_back("Content-Range", "bytes */" + std::to_string(file->size));
                exchange.reply = Reply{416, ""};
                return Answer(connection, exchange);
            }
            offset = range->offset;
            length = range->length;
            status = 206;
            // The last position is inclusive: offset 100 and length 200 of 1000 give "bytes
            // 100-299/1000". The length is at least 1 here, so the subtraction cannot go below the
            // offset.
            exchange.headers.emplace_back("Content-Range", "bytes " + std::to_string(offset) + "-" +
                                                               std::to_string(offset + length - 1) + "/" +
                                                               std::to_string(file->size));
        }
    }
    MHD_Response* response = nullptr;
    // Only an empty file sent whole arrives here with length 0; it needs no descriptor.
    if (length == 0) {
        response = MHD_create_response_from_buffer(0, nullptr, MHD_RESPMEM_PERSISTENT);
    } else {
        // MHD closes the descriptor it is given; the file keeps its own.
        int fd = ::dup(file->descriptor->fd);
        if (fd < 0) {
            exchange.reply = Reply{503, Messages::Get().serverBusy};
            return Answer(connection, exchange);
        }
        response = MHD_create_response_from_fd_at_offset64(length, fd, offset);
        // Ownership of the descriptor passes to MHD only with a created response; otherwise it
        // would leak.
        if (!response) ::close(fd);
    }
    if (!response) return false;
    MHD_add_response_header(response, "Content-Type", file->contentType.c_str());
    for (const auto& [name, value] : exchange.headers)
        MHD_add_response_header(response, name.c_str(), value.c_str());
    if (exchange.closeAfter) MHD_add_response_header(response, "Connection", "close");
    exchange.status = status;
    const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(status), response);
    MHD_destroy_response(response);
    return queued == MHD_YES;
}

}  // namespace vornik::server
