#pragma once

#include <cstddef>
#include <memory>
#include <semaphore>
#include <string>
#include <string_view>

namespace vornik::server {

// Argon2id password hashes (libsodium's crypto_pwhash_str format, which records its own cost). At most
// `concurrency` hashes are computed at once so that a burst of logins cannot exhaust memory.
class PasswordHasher {
public:
    struct Cost {
        unsigned long long opsLimit;
        size_t memLimitBytes;
        static Cost Interactive();
        static Cost Minimum();  // for tests only
    };
    PasswordHasher(Cost cost, size_t concurrency);

    // Nullopt-free: throws std::runtime_error only when memory runs out.
    std::string Hash(std::string_view password);
    bool Verify(std::string_view storedHash, std::string_view password);
    // True when `storedHash` was made with other costs than the current ones.
    bool NeedsRehash(std::string_view storedHash) const;
    // Spends the time of one verification, for logins of unknown accounts.
    void VerifyDummy(std::string_view password);

private:
    Cost cost;
    std::unique_ptr<std::counting_semaphore<>> slots;
    std::string dummyHash;
};

}  // namespace vornik::server
