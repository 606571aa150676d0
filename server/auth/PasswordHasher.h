#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <semaphore>
#include <string>
#include <string_view>

namespace vornik::server {

// Argon2id password hashes (libsodium's crypto_pwhash_str format, which records its own cost).
//
// New hashes (registrations, upgrades of old hashes) and verifications (logins) take slots from two
// separate pools, so that a flood of registrations cannot make a login wait behind it: at most
// `concurrency` verifications and max(1, concurrency / 4) new hashes are computed at once, which bounds
// the memory at (concurrency + max(1, concurrency / 4)) x the hash's memory. TryHash refuses at once when
// `queueCap` new hashes are already waiting.
class PasswordHasher {
public:
    struct Cost {
        unsigned long long opsLimit;
        size_t memLimitBytes;
        static Cost Interactive();
        static Cost Minimum();  // for tests only
    };
    PasswordHasher(Cost cost, size_t concurrency, size_t queueCap = 16);

    // Waits for a slot however many wait; throws std::runtime_error only when memory runs out.
    std::string Hash(std::string_view password);
    // Nullopt when the queue of waiting hashes is full (the server is flooded with registrations).
    std::optional<std::string> TryHash(std::string_view password);
    bool Verify(std::string_view storedHash, std::string_view password);
    // True when `storedHash` was made with other costs than the current ones.
    bool NeedsRehash(std::string_view storedHash) const;
    // Spends the time of one verification, for logins of unknown accounts.
    void VerifyDummy(std::string_view password);

    // Verifications run so far (for tests and statistics).
    std::uint64_t Verifications() const { return verifications.load(); }

private:
    std::string HashInSlot(std::string_view password);

    Cost cost;
    size_t queueCap;
    std::unique_ptr<std::counting_semaphore<>> hashSlots;
    std::unique_ptr<std::counting_semaphore<>> verifySlots;
    std::atomic<size_t> hashesWaiting{0};
    std::atomic<std::uint64_t> verifications{0};
    std::string dummyHash;
};

}  // namespace vornik::server
