#include "game/extras/DeviceIdUtility.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <cctype>
#include <fstream>
#include <random>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/device/DeviceServices.h"
#include "game/boot/BuildSettings.h"

namespace game {

namespace {

// What HeadlessDeviceServices reports when the machine has no id.
constexpr std::string_view kNoMachineId = "headless-device";

std::string Hex(const unsigned char* bytes, size_t count) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        out.push_back(kHex[bytes[i] >> 4]);
        out.push_back(kHex[bytes[i] & 0xF]);
    }
    return out;
}

std::string Trimmed(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    size_t start = 0;
    while (start < s.size() && std::isspace(static_cast<unsigned char>(s[start]))) ++start;
    return s.substr(start);
}

}  // namespace

std::string DeviceIdUtility::DeriveAndroidId(std::string_view machineId, std::string_view appId) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), appId.data(), static_cast<int>(appId.size()),
              reinterpret_cast<const unsigned char*>(machineId.data()), machineId.size(), mac.data(),
              &length) ||
        length < 8)
        throw std::runtime_error("DeviceIdUtility: HMAC-SHA256 is not available");
    return Hex(mac.data(), 8);
}

std::string DeviceIdUtility::StoredRandomId(const std::filesystem::path& file) {
    {
        std::ifstream in(file);
        std::string stored;
        std::getline(in, stored);
        stored = Trimmed(stored);
        if (stored.size() == 32) return stored;
    }
    std::random_device random;
    std::array<unsigned char, 16> bytes{};
    for (auto& b : bytes) b = static_cast<unsigned char>(random());
    std::string id = Hex(bytes.data(), bytes.size());
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << id << "\n";
        if (!out) return {};
    }
    std::filesystem::rename(temp, file, ec);
    return ec ? std::string() : id;
}

std::string DeviceIdUtility::GetAndroidId(engine::Engine& engine) {
    std::string machine = Trimmed(engine::DeviceServices::Of(engine).DeviceUniqueIdentifier());
    if ((machine.empty() || machine == kNoMachineId) && !engine.persistentDataPath().empty()) {
        std::string stored = StoredRandomId(engine.persistentDataPath() / "device-id");
        if (!stored.empty()) machine = stored;
    }
    if (machine.empty()) machine = kNoMachineId;
    const std::string appId = BuildSetting(engine, "store_package");
    return DeriveAndroidId(machine, appId);
}

std::string DeviceIdUtility::GetASCIIBytes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        // One '?' per character: skip a well-formed sequence whole, a stray byte alone.
        size_t length = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
        bool whole = length > 1 && i + length <= text.size();
        for (size_t k = 1; whole && k < length; ++k)
            whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        out.push_back('?');
        i += whole ? length : 1;
    }
    return out;
}

std::string DeviceIdUtility::CalculateMD5Hash(std::string_view text) {
    const std::string bytes = GetASCIIBytes(text);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr))
        throw std::runtime_error("DeviceIdUtility: MD5 is not available");
    return Hex(digest.data(), length);
}

std::string DeviceIdUtility::GetTestDeviceId(engine::Engine& engine) {
    std::string hash = CalculateMD5Hash(GetAndroidId(engine));
    for (char& c : hash) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return hash;
}

}  // namespace game
