#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace game {

/// The device id the game-server requests carry, and its hashes.
///
/// On this desktop build (which plays the Android device) the id has the form of Android's
/// ANDROID_ID: 16 lower-case hexadecimal digits, stable for one installation. It is derived
/// one-way (HMAC-SHA256 keyed by the app's package id) from the machine's id, so the raw machine
/// id never leaves the device. Without a machine id, a random id made once and kept in the data
/// folder ("device-id") stands in for it.
class DeviceIdUtility {
public:
    /// The device id of the engine's device (see above).
    static std::string GetAndroidId(engine::Engine& engine);
    /// The id for a given machine id and app id (what GetAndroidId computes).
    static std::string DeriveAndroidId(std::string_view machineId, std::string_view appId);
    /// One byte per character (UTF-8 decoded); characters 128 and above, and bytes that are not
    /// valid UTF-8, become 63 ('?').
    static std::string GetASCIIBytes(std::string_view text);
    /// MD5 of GetASCIIBytes(text) as 32 lower-case hexadecimal digits.
    static std::string CalculateMD5Hash(std::string_view text);
    /// CalculateMD5Hash(GetAndroidId()) in upper case.
    static std::string GetTestDeviceId(engine::Engine& engine);

    /// The random stand-in for a missing machine id: read from `file`, or made and written there
    /// once. Empty when the folder cannot be written.
    static std::string StoredRandomId(const std::filesystem::path& file);
};

}  // namespace game
