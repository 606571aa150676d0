#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vornik::server {

// Remembers, for a short time, that a user name and password were verified, so that the requests the game
// sends with the password each time (LastSave, SaveGame, LoadGame) skip the Argon2 verification. Only a
// keyed BLAKE2b hash of the pair is kept, under a random key that lives in this process's memory alone;
// the password itself is never stored. Each server instance has its own cache: a miss only costs one
// verification, so instances behind a load balancer need not share it.
class CredentialCache {
public:
    CredentialCache(std::chrono::seconds lifetime, size_t maxEntries);

    // The account id when this exact pair was verified less than `lifetime` ago.
    std::optional<std::int64_t> Find(std::string_view nameKey, std::string_view password);
    void Remember(std::string_view nameKey, std::string_view password, std::int64_t accountId);
    void Forget(std::string_view nameKey);

private:
    using Tag = std::array<unsigned char, 32>;
    struct Entry {
        Tag tag;
        std::int64_t accountId;
        std::chrono::steady_clock::time_point expires;
    };
    Tag MakeTag(std::string_view nameKey, std::string_view password) const;

    std::chrono::seconds lifetime;
    size_t maxEntries;
    std::array<unsigned char, 32> key;
    std::shared_mutex mutex;  // readers (every request) share it; Remember and Forget write
    std::unordered_map<std::string, Entry> entries;
};

}  // namespace vornik::server
