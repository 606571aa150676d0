/*
 * Wraps an OpenSSL digest context: the constructor starts it, Update feeds it, Finish closes it,
 * and Of does all three for one buffer.
 */
#include "engine/bundle/Sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine {

struct Sha256::Context {
    EVP_MD_CTX* md = nullptr;
    // EVP_MD_CTX_free accepts null, so this also works when the allocation in the constructor
    // failed.
    ~Context() { EVP_MD_CTX_free(md); }
};

Sha256::Sha256() : context_(std::make_unique<Context>()) {
    context_->md = EVP_MD_CTX_new();
    if (!context_->md || EVP_DigestInit_ex(context_->md, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 is not available");
}

// Defined here because unique_ptr needs the complete Context to delete it.
Sha256::~Sha256() = default;

void Sha256::Update(std::span<const uint8_t> bytes) {
    if (!bytes.empty()) EVP_DigestUpdate(context_->md, bytes.data(), bytes.size());
}

Sha256::Digest Sha256::Finish() {
    Digest digest{};
    unsigned int length = 0;
    EVP_DigestFinal_ex(context_->md, digest.data(), &length);
    return digest;
}

Sha256::Digest Sha256::Of(std::span<const uint8_t> bytes) {
    Sha256 sha;
    sha.Update(bytes);
    return sha.Finish();
}

std::string Sha256::Hex(const Digest& digest) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(digest.size() * 2);
    for (uint8_t b : digest) {
        // High half first: 0xa7 becomes "a7".
        text.push_back(kDigits[b >> 4]);
        text.push_back(kDigits[b & 15]);
    }
    return text;
}

}  // namespace engine
