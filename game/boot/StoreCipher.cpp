/*
 * Turns store text into Base64 cipher text and back through OpenSSL. The constructor derives the
 * key and prepares one context for each direction; en and de then reset theirs under the mutex,
 * run update and final, and do the Base64 work outside the lock. When a cipher call fails, en
 * throws while de returns a failed Result. IsUtf8 is the last test a decrypted text must pass.
 */
#include "game/boot/StoreCipher.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "game/boot/Base64.h"

namespace game {

namespace {

constexpr size_t kBlock = 8;

struct CipherDeleter {
    void operator()(EVP_CIPHER* c) const { EVP_CIPHER_free(c); }
};
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
struct DigestDeleter {
    void operator()(EVP_MD* m) const { EVP_MD_free(m); }
};

const unsigned char* Bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

}  // namespace

// One keyed context per direction: re-initialising a keyed context without a key only resets
// its block state, which skips the DES key schedule on every call.
struct StoreCipher::Contexts {
    std::unique_ptr<EVP_CIPHER, CipherDeleter> cipher;
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> encrypt;
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> decrypt;
};

StoreCipher::StoreCipher(std::string_view passPhrase) : contexts_(std::make_unique<Contexts>()) {
    std::unique_ptr<EVP_MD, DigestDeleter> md5(EVP_MD_fetch(nullptr, "MD5", nullptr));
    unsigned int length = 0;
    // The digest becomes the cipher key as it is, so it must fill all 16 bytes of key_.
    if (!md5 ||
        EVP_Digest(passPhrase.data(), passPhrase.size(), key_.data(), &length, md5.get(), nullptr) != 1 ||
        length != key_.size())
        throw std::runtime_error("store cipher: OpenSSL offers no MD5");

    contexts_->cipher.reset(EVP_CIPHER_fetch(nullptr, "DES-EDE-ECB", nullptr));
    contexts_->encrypt.reset(EVP_CIPHER_CTX_new());
    contexts_->decrypt.reset(EVP_CIPHER_CTX_new());
    if (!contexts_->cipher || !contexts_->encrypt || !contexts_->decrypt ||
        EVP_CIPHER_get_key_length(contexts_->cipher.get()) != static_cast<int>(key_.size()) ||
        EVP_EncryptInit_ex2(contexts_->encrypt.get(), contexts_->cipher.get(), key_.data(), nullptr,
                            nullptr) != 1 ||
        EVP_DecryptInit_ex2(contexts_->decrypt.get(), contexts_->cipher.get(), key_.data(), nullptr,
                            nullptr) != 1)
        throw std::runtime_error("store cipher: OpenSSL offers no DES-EDE-ECB");
}

// Defined here because unique_ptr needs the complete Contexts type to delete it.
StoreCipher::~StoreCipher() = default;

std::string StoreCipher::en(std::string_view text) const {
    // PKCS#7 adds 1 to 8 bytes, so the size is the next multiple of 8 above the text: 5 bytes give
    // 8, 8 give 16, and empty text gives 8.
    std::string cipherText(kBlock * (text.size() / kBlock + 1), '\0');
    auto* out = reinterpret_cast<unsigned char*>(cipherText.data());
    int written = 0;
    int last = 0;
    {
        // The context carries block state from init to final, so a second thread entering in
        // between would mix two texts.
        std::lock_guard lock(mutex_);
        EVP_CIPHER_CTX* ctx = contexts_->encrypt.get();
        if (EVP_EncryptInit_ex2(ctx, nullptr, nullptr, nullptr, nullptr) != 1 ||
            EVP_EncryptUpdate(ctx, out, &written, Bytes(text), static_cast<int>(text.size())) != 1 ||
            EVP_EncryptFinal_ex(ctx, out + written, &last) != 1)
            throw std::runtime_error("store cipher: encryption failed");
    }
    if (static_cast<size_t>(written + last) != cipherText.size())
        throw std::runtime_error("store cipher: unexpected cipher text length");
    return Base64::Encode(cipherText);
}

engine::Result<std::string> StoreCipher::de(std::string_view text) const {
    auto fail = [](const char* why) { return engine::Result<std::string>::Fail(why); };
    std::optional<std::string> cipherText = Base64::Decode(text);
    if (!cipherText) return fail("not valid Base64");
    if (cipherText->empty() || cipherText->size() % kBlock != 0)
        return fail("not a whole number of cipher blocks");

    std::string plain(cipherText->size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    int written = 0;
    int last = 0;
    bool padded = false;
    {
        std::lock_guard lock(mutex_);
        EVP_CIPHER_CTX* ctx = contexts_->decrypt.get();
        if (EVP_DecryptInit_ex2(ctx, nullptr, nullptr, nullptr, nullptr) != 1 ||
            EVP_DecryptUpdate(ctx, out, &written, Bytes(*cipherText), static_cast<int>(cipherText->size())) !=
                1)
            return fail("decryption failed");
        // Final checks the padding. A wrong key usually fails here, but its output can end in
        // valid padding by chance and go on to the UTF-8 test.
        padded = EVP_DecryptFinal_ex(ctx, out + written, &last) == 1;
    }
    if (!padded) return fail("no valid padding after decryption");
    // Cuts the buffer to the real text: 11 bytes sealed in 16 come back as 8 from update and 3
    // from final.
    plain.resize(static_cast<size_t>(written + last));
    if (!IsUtf8(plain)) return fail("decrypts to bytes that are not UTF-8");
    return plain;
}

std::string StoreCipher::KeyHex() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (uint8_t b : key_) {
        // High half first, so byte 0x0a becomes "0a".
        hex += kDigits[b >> 4];
        hex += kDigits[b & 15];
    }
    return hex;
}

bool StoreCipher::IsUtf8(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        auto b = static_cast<uint8_t>(bytes[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        size_t extra = 0;
        uint32_t cp = 0;
        // C0 and C1 could only start overlong forms of values below 0x80, so two-byte leads begin
        // at C2 and need no range test later.
        if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
            cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            cp = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            cp = b & 0x07;
        } else {
            return false;
        }
        // Rejects a sequence cut off by the end of the input before its missing bytes are read.
        if (i + extra >= bytes.size()) return false;
        for (size_t j = 1; j <= extra; ++j) {
            auto c = static_cast<uint8_t>(bytes[i + j]);
            if ((c & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E2 82 AC runs through 0x2, 0x82 and 0x20AC.
            cp = cp << 6 | (c & 0x3F);
        }
        // E0 80 80 gives 0, an overlong form; ED A0 80 gives 0xD800, a surrogate; F4 90 80 80
        // gives 0x110000, past the last code point.
        if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace game
