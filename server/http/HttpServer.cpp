#include "server/http/HttpServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <unordered_map>

#include "server/text/Messages.h"

namespace vornik::server {
namespace {

thread_local std::chrono::steady_clock::time_point requestStart;

const std::string& MessageForStatus(int status) {
    const auto& m = Messages::Get();
    switch (status) {
        case 404:
            return m.notFound;
        case 405:
            return m.methodNotAllowed;
        case 413:
            return m.tooLarge;
        case 500:
            return m.serverError;
        case 503:
            return m.serverBusy;
        default:
            return m.badRequest;
    }
}

void Send(httplib::Response& response, Reply&& reply) {
    response.status = reply.status;
    // Moved rather than copied: a LoadGame body is a whole save.
    response.set_header("Content-Type", reply.contentType);
    response.body = std::move(reply.body);
}

}  // namespace

HttpServer::HttpServer(GameService& service, const ContentFiles& content, AccessLog& log, Options options)
    : service(service), content(content), log(log), options(std::move(options)) {}

HttpServer::~HttpServer() = default;

bool HttpServer::IsLoopbackHost(const std::string& host) {
    return host == "localhost" || host == "::1" || host.starts_with("127.");
}

std::string HttpServer::ClientAddress(const httplib::Request& request) const {
    if (options.trustForwardedFor && request.has_header("X-Forwarded-For")) {
        std::string chain = request.get_header_value("X-Forwarded-For");
        auto comma = chain.rfind(',');
        std::string last = comma == std::string::npos ? chain : chain.substr(comma + 1);
        while (!last.empty() && last.front() == ' ') last.erase(0, 1);
        while (!last.empty() && last.back() == ' ') last.pop_back();
        if (!last.empty() && last.size() <= 64) return last;
    }
    return request.remote_addr;
}

std::optional<int> HttpServer::Bind(std::string& error) {
    if (!options.tlsCert.empty()) {
        auto secure = std::make_unique<httplib::SSLServer>(options.tlsCert.c_str(), options.tlsKey.c_str());
        if (!secure->is_valid()) {
            error = "cannot load the TLS certificate or key";
            return std::nullopt;
        }
        server = std::move(secure);
    } else {
        server = std::make_unique<httplib::Server>();
    }
    // httplib owns the queue it is handed and deletes it when it stops.
    server->new_task_queue = [threads = options.threads] {
        return std::make_unique<httplib::ThreadPool>(static_cast<size_t>(threads)).release();
    };
    server->set_tcp_nodelay(true);
    server->set_payload_max_length(options.maxBodyBytes);
    server->set_read_timeout(options.readTimeoutSeconds, 0);
    server->set_write_timeout(30, 0);
    server->set_keep_alive_max_count(static_cast<size_t>(options.keepAliveMax));
    server->set_keep_alive_timeout(5);
    // SO_REUSEADDR only: httplib's default also sets SO_REUSEPORT, which would let a second server start on a
    // port already in use and silently take half of its connections. The listening socket is remembered to
    // enlarge its backlog below.
    int listenSocket = -1;
    server->set_socket_options([&listenSocket](socket_t socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (listenSocket < 0) listenSocket = socket;
    });
    Routes();

    int port = options.port;
    if (port == 0) {
        port = server->bind_to_any_port(options.host);
        if (port < 0) {
            error = "cannot bind " + options.host;
            return std::nullopt;
        }
    } else if (!server->bind_to_port(options.host.c_str(), port)) {
        error = "cannot bind " + options.host + ":" + std::to_string(port);
        return std::nullopt;
    }
    // httplib listens with a backlog of 5: a burst of players connecting at once would be dropped and
    // retried.
    if (listenSocket >= 0) ::listen(listenSocket, SOMAXCONN);
    return port;
}

void HttpServer::Run() {
    if (server) server->listen_after_bind();
}

void HttpServer::Stop() {
    if (server) server->stop();
}

void HttpServer::Routes() {
    server->set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
        requestStart = std::chrono::steady_clock::now();
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server->set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - requestStart)
                        .count();
        log.Request(request.method, request.path, response.status, ms, request.remote_addr);
    });
    httplib::Server::HandlerWithResponse errorPage = [](const httplib::Request&,
                                                        httplib::Response& response) {
        if (!response.body.empty() || response.content_length_ > 0)
            return httplib::Server::HandlerResponse::Unhandled;
        response.set_content(MessageForStatus(response.status), "text/plain; charset=utf-8");
        return httplib::Server::HandlerResponse::Handled;
    };
    server->set_error_handler(errorPage);
    server->set_exception_handler(
        [this](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
            log.Notice("request failed with an unexpected error");
            response.status = 500;
            response.set_content(Messages::Get().serverError, "text/plain; charset=utf-8");
        });

    // The seven operations, found by name with one route (a regex per path would be matched in turn on every
    // request).
    using Operation = std::function<Reply(const FormData&, const std::string& address)>;
    GameService& s = service;
    auto operations = std::make_shared<const std::unordered_map<std::string, Operation>>(
        std::unordered_map<std::string, Operation>{
            {"Register", [&s](const FormData& f, const std::string& a) { return s.Register(f, a); }},
            {"Login", [&s](const FormData& f, const std::string& a) { return s.Login(f, a); }},
            {"LastSave", [&s](const FormData& f, const std::string& a) { return s.LastSave(f, a); }},
            {"SaveGame", [&s](const FormData& f, const std::string& a) { return s.SaveGame(f, a); }},
            {"LoadGame", [&s](const FormData& f, const std::string& a) { return s.LoadGame(f, a); }},
            {"Gift", [&s](const FormData& f, const std::string& a) { return s.Gift(f, a); }},
            {"UserOnline", [&s](const FormData& f, const std::string&) { return s.UserOnline(f); }},
        });
    const char* apiPattern = R"(/api_v1/([A-Za-z]+)\.php)";

    server->Get("/health", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("OK", "text/plain; charset=utf-8");
    });

    // A content-reader handler: the body is read here rather than by httplib, whose own form reading refuses
    // bodies over 8 KiB (a save is bigger) and decodes every form a second time.
    server->Post(apiPattern, [this, operations](const httplib::Request& request, httplib::Response& response,
                                                const httplib::ContentReader& reader) {
        const std::string name = request.matches[1].str();
        auto found = operations->find(name);
        if (found == operations->end()) {
            Send(response, Reply{404, Messages::Get().notFound});
            return;
        }
        std::string body;
        bool fits = reader([&](const char* data, size_t length) {
            if (body.size() + length > options.maxBodyBytes) return false;
            body.append(data, length);
            return true;
        });
        if (!fits) {
            Send(response, Reply{413, Messages::Get().tooLarge});
            return;
        }
        std::string type = request.get_header_value("Content-Type");
        if (!type.empty() && !type.starts_with("application/x-www-form-urlencoded")) {
            Send(response, Reply{415, Messages::Get().badRequest});
            return;
        }
        FormData form = FormData::Parse(body, options.formLimits);
        if (!form.ok()) {
            bool tooLong = form.error() == FormData::Error::ValueTooLong;
            if (tooLong && name == "SaveGame")
                Send(response, Reply{413, Messages::Get().itemsTooLarge});
            else
                Send(response, Reply{tooLong ? 413 : 400,
                                     tooLong ? Messages::Get().tooLarge : Messages::Get().badRequest});
            return;
        }
        try {
            try {
                Send(response, found->second(form, ClientAddress(request)));
            } catch (const DbError& error) {
                if (error.kind != DbError::Kind::Connection) throw;
                // The database restarted or a connection died: once more on a fresh connection. Every
                // operation is safe to repeat (its writes are single transactions that either happened or
                // not).
                log.Notice("database connection lost on " + request.path + "; retrying");
                service.ConnectionLost();
                Send(response, found->second(form, ClientAddress(request)));
            }
        } catch (const DbError& error) {
            log.Notice("database error on " + request.path + " (" + error.code + ")");
            bool transient = error.kind == DbError::Kind::Busy || error.kind == DbError::Kind::Connection;
            Send(response, Reply{transient ? 503 : 500,
                                 transient ? Messages::Get().serverBusy : Messages::Get().serverError});
        } catch (const std::exception&) {
            log.Notice("request to " + request.path + " failed");
            Send(response, Reply{500, Messages::Get().serverError});
        }
    });
    server->Get(apiPattern, [operations](const httplib::Request& request, httplib::Response& response) {
        bool known = operations->count(request.matches[1].str()) > 0;
        response.status = known ? 405 : 404;
        if (known) response.set_header("Allow", "POST");
    });

    server->Get(R"(/content/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
        auto file = content.Open(request.matches[1].str());
        if (!file) {
            response.status = 404;
            return;
        }
        if (file->size == 0) {
            response.set_content("", file->contentType.c_str());
            return;
        }
        auto shared = std::make_shared<ContentFiles::File>(std::move(*file));
        response.set_content_provider(
            shared->size, shared->contentType.c_str(),
            [shared](size_t offset, size_t length, httplib::DataSink& sink) {
                std::string chunk(std::min<size_t>(length, 64 * 1024), '\0');
                if (!ContentFiles::Read(*shared, offset, chunk.data(), chunk.size())) return false;
                return sink.write(chunk.data(), chunk.size());
            });
    });
}

}  // namespace vornik::server
