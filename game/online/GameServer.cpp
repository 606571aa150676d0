/*
 * Builds requests to the game server and turns its replies into checked values. Post starts a
 * request, ReplyText reads it once finished, FirstRecord picks the record out of the JSON and
 * TextMember takes single texts from it, with nullopt standing for anything malformed.
 * CheckAddress, helped by IsLoopbackHost, judges a server address by scheme and host. The
 * functions share no state.
 */
#include "game/online/GameServer.h"

#include "engine/core/Engine.h"
#include "game/boot/BuildSettings.h"

namespace game {

engine::HttpRequest GameServer::Post(engine::Engine& engine, std::string_view path,
                                     const std::vector<engine::FormField>& fields) {
    // The operation paths begin with a slash, so all trailing slashes of the setting are removed
    // to avoid doubling. An empty setting passes through the loop unchanged.
    std::string base = BuildSetting(engine, "server");
    while (!base.empty() && base.back() == '/') base.pop_back();
    return engine::HttpClient::Of(engine).PostForm(base + std::string(path), fields);
}

bool GameServer::IsLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "[::1]") return true;
    // A dotted IPv4 address of four decimal parts in 127.0.0.0/8 (not a name that merely starts with "127.").
    int parts = 0;
    size_t at = 0;
    // The <= lets a trailing dot be seen as one more, empty part, which is refused; with < the
    // text "127.0.0.1." would pass with four parts.
    while (at <= host.size()) {
        size_t dot = host.find('.', at);
        if (dot == std::string_view::npos) dot = host.size();
        std::string_view part = host.substr(at, dot - at);
        // At most three digits also keeps value at 999 or less, so the sum below cannot overflow.
        if (part.empty() || part.size() > 3) return false;
        int value = 0;
        for (char c : part) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        if (value > 255 || (parts == 0 && value != 127)) return false;
        ++parts;
        at = dot + 1;
        if (dot == host.size()) break;
    }
    // Short forms such as "127.1" are refused, having only two parts.
    return parts == 4;
}

std::optional<std::string> GameServer::CheckAddress(std::string_view base, bool allowPlainHttp) {
    auto lower = [](std::string_view text) {
        std::string out(text);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return out;
    };
    // Text without "://" yields an empty scheme and so is refused below. Lowering the case makes
    // "HTTPS" count as https.
    const std::string scheme =
        lower(base.substr(0, base.find("://") == std::string_view::npos ? 0 : base.find("://")));
    if (scheme == "https") return std::nullopt;
    if (scheme != "http")
        return "the server setting must be an https:// address, not '" + std::string(base) + "'";
    std::string_view rest = base.substr(7);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // Anything up to the last '@' is user information, not the host: "localhost@example" must be
    // judged as "example".
    if (auto at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
    std::string_view host = authority;
    // A bracketed IPv6 host contains colons itself, so it is cut after the ']' instead of at the
    // first colon, where a port would start.
    if (host.starts_with('[')) {
        host = host.substr(0, host.find(']') == std::string_view::npos ? host.size() : host.find(']') + 1);
    } else if (auto colon = host.find(':'); colon != std::string_view::npos) {
        host = host.substr(0, colon);
    }
    if (IsLoopbackHost(lower(host)) || allowPlainHttp) return std::nullopt;
    return "refusing the plain-HTTP server " + std::string(base) +
           ": passwords would travel unencrypted. Use an https:// address, or set "
           "allow_plain_http_server = true for a test server on your own network";
}

std::string GameServer::ReplyText(const engine::HttpRequest& request) {
    return request.isNetworkError() ? std::string() : request.text();
}

std::optional<nlohmann::json> GameServer::FirstRecord(std::string_view reply, std::string_view rootMember) {
    if (reply.find(":[{") == std::string_view::npos) return std::nullopt;
    // With exceptions off, broken JSON gives a discarded value, which is not an object and so
    // fails the next check.
    nlohmann::json root = nlohmann::json::parse(reply, nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) return std::nullopt;
    auto it = root.find(rootMember);
    if (it == root.end() || !it->is_array() || it->empty() || !(*it)[0].is_object()) return std::nullopt;
    // The record is copied out, because root ends with this function.
    return (*it)[0];
}

std::optional<std::string> GameServer::TextMember(const nlohmann::json& record, std::string_view name) {
    auto it = record.find(name);
    if (it == record.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// A two-byte Persian letter counts 1 and a four-byte emoji counts 2, so the result differs from
// the byte length.
size_t GameServer::CharacterCount(std::string_view utf8) {
    size_t units = 0;
    for (unsigned char c : utf8) {
        if ((c & 0xC0) == 0x80) continue;     // continuation byte
        units += (c & 0xF8) == 0xF0 ? 2 : 1;  // a four-byte character is a surrogate pair
    }
    return units;
}

}  // namespace game
