#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace game {

/// The preference store's text cipher for one pass phrase (the "keypad" build setting):
/// two-key Triple-DES (key = MD5 of the pass phrase) in ECB mode with PKCS#7 padding, cipher
/// text as standard Base64. Deterministic, so a plain key always maps to the same stored key.
///
/// The key is derived and the cipher fetched once, when the object is made; en/de only run the
/// cipher. Safe to share between threads.
class StoreCipher {
public:
    /// Throws std::runtime_error when OpenSSL offers no DES-EDE-ECB or MD5 (a broken install).
    explicit StoreCipher(std::string_view passPhrase);
    ~StoreCipher();
    StoreCipher(const StoreCipher&) = delete;
    StoreCipher& operator=(const StoreCipher&) = delete;

    /// Base64 of the cipher text of the UTF-8 bytes of `text`.
    std::string en(std::string_view text) const;
    /// The text sealed by en. Fails when `text` is not Base64, does not decrypt to valid
    /// padding, or is not UTF-8; the error says which.
    engine::Result<std::string> de(std::string_view text) const;

    /// The derived 16-byte key (K1 = bytes 0-7, K2 = bytes 8-15, K3 = K1).
    const std::array<uint8_t, 16>& key() const { return key_; }
    /// The key as lowercase hex, as `openssl enc -K` takes it.
    std::string KeyHex() const;

    /// Whether `bytes` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
    static bool IsUtf8(std::string_view bytes);

private:
    struct Contexts;
    std::array<uint8_t, 16> key_{};
    std::unique_ptr<Contexts> contexts_;
    mutable std::mutex mutex_;  // guards the two cipher contexts, reused between calls
};

}  // namespace game
