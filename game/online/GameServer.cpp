#include "game/online/GameServer.h"

#include "engine/core/Engine.h"
#include "game/boot/BuildSettings.h"

namespace game {

engine::HttpRequest GameServer::Post(engine::Engine& engine, std::string_view path,
                                     const std::vector<engine::FormField>& fields) {
    std::string base = BuildSetting(engine, "server");
    while (!base.empty() && base.back() == '/') base.pop_back();
    return engine::HttpClient::Of(engine).PostForm(base + std::string(path), fields);
}

std::string GameServer::ReplyText(const engine::HttpRequest& request) {
    return request.isNetworkError() ? std::string() : request.text();
}

std::optional<nlohmann::json> GameServer::FirstRecord(std::string_view reply, std::string_view rootMember) {
    if (reply.find(":[{") == std::string_view::npos) return std::nullopt;
    nlohmann::json root = nlohmann::json::parse(reply, nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) return std::nullopt;
    auto it = root.find(rootMember);
    if (it == root.end() || !it->is_array() || it->empty() || !(*it)[0].is_object()) return std::nullopt;
    return (*it)[0];
}

std::optional<std::string> GameServer::TextMember(const nlohmann::json& record, std::string_view name) {
    auto it = record.find(name);
    if (it == record.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

size_t GameServer::CharacterCount(std::string_view utf8) {
    size_t units = 0;
    for (unsigned char c : utf8) {
        if ((c & 0xC0) == 0x80) continue;     // continuation byte
        units += (c & 0xF8) == 0xF0 ? 2 : 1;  // a four-byte character is a surrogate pair
    }
    return units;
}

}  // namespace game
