#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

/// A SHA-256 digest, fed in pieces (OpenSSL's EVP interface underneath).
class Sha256 {
public:
    using Digest = std::array<uint8_t, 32>;

    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void Update(std::span<const uint8_t> bytes);
    /// The digest of everything fed so far; the object is spent afterwards.
    Digest Finish();

    static Digest Of(std::span<const uint8_t> bytes);
    /// Lower-case hex text of a digest.
    static std::string Hex(const Digest& digest);

private:
    struct Context;
    std::unique_ptr<Context> context_;
};

}  // namespace engine
