#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/http/HttpClient.h"

namespace engine {
class Engine;
}

namespace game {

/// The game server's protocol, shared by the account screen, the gift codes and the presence
/// report: every operation is one form POST to the "server" build setting + a path; the reply is
/// text, and a failed connection reads as the empty text.
struct GameServer {
    static constexpr char Register[] = "/api_v1/Register.php";
    static constexpr char Login[] = "/api_v1/Login.php";
    static constexpr char LastSave[] = "/api_v1/LastSave.php";
    static constexpr char SaveGame[] = "/api_v1/SaveGame.php";
    static constexpr char LoadGame[] = "/api_v1/LoadGame.php";
    static constexpr char Gift[] = "/api_v1/Gift.php";
    static constexpr char UserOnline[] = "/api_v1/UserOnline.php";

    /// Starts the POST of `fields` (in order) to the operation's path.
    static engine::HttpRequest Post(engine::Engine& engine, std::string_view path,
                                    const std::vector<engine::FormField>& fields);
    /// The reply text of a finished request: empty on a network error.
    static std::string ReplyText(const engine::HttpRequest& request);
    /// The first record of a JSON reply: the reply contains ":[{", parses as an object whose
    /// member `rootMember` is a non-empty array, and element 0 is an object. nullopt otherwise.
    static std::optional<nlohmann::json> FirstRecord(std::string_view reply, std::string_view rootMember);
    /// A record's text member; nullopt when missing or not a string.
    static std::optional<std::string> TextMember(const nlohmann::json& record, std::string_view name);
    /// Why the game refuses `base` as its server address, or nullopt when it takes it: passwords
    /// travel in every form, so a plain "http://" address is taken only for a loopback host
    /// (localhost, 127.x.x.x, [::1]) unless `allowPlainHttp` (a LAN test server) says otherwise.
    static std::optional<std::string> CheckAddress(std::string_view base, bool allowPlainHttp);
    /// Whether `host` (as written in an address, IPv6 in brackets) is a loopback address.
    static bool IsLoopbackHost(std::string_view host);
    /// Length in characters as the protocol counts them (UTF-16 code units of the UTF-8 text).
    static size_t CharacterCount(std::string_view utf8);
};

}  // namespace game
