/*
 * Recognises a name and password pair that was verified a short while ago by comparing a keyed
 * hash of the pair with the one stored under the name. Nothing here checks a password, so Remember
 * may be called only after a real verification; Find then answers until the entry expires or
 * Forget removes it. Find and Remember compute the hash before taking the lock, so hashing does
 * not hold up other threads. A lifetime of zero or less turns both into no-ops.
 */
#include "server/auth/CredentialCache.h"

#include <sodium.h>

#include <stdexcept>

namespace vornik::server {

CredentialCache::CredentialCache(std::chrono::seconds lifetime, size_t maxEntries)
    : lifetime(lifetime), maxEntries(maxEntries) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium failed to initialise");
    randombytes_buf(key.data(), key.size());
}

CredentialCache::Tag CredentialCache::MakeTag(std::string_view nameKey, std::string_view password) const {
    crypto_generichash_state state;
    crypto_generichash_init(&state, key.data(), key.size(), 32);
    // The length is hashed ahead of the name to fix where the name ends: "ab" with "c" and "a"
    // with "bc" both join to "abc", but start with lengths 2 and 1 and so get different tags.
    std::uint64_t nameLength = nameKey.size();
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(&nameLength), sizeof nameLength);
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(nameKey.data()), nameKey.size());
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(password.data()),
                              password.size());
    Tag tag;
    crypto_generichash_final(&state, tag.data(), tag.size());
    return tag;
}

std::optional<std::int64_t> CredentialCache::Find(std::string_view nameKey, std::string_view password) {
    if (lifetime.count() <= 0) return std::nullopt;
    Tag tag = MakeTag(nameKey, password);
    std::shared_lock lock(mutex);
    auto found = entries.find(std::string(nameKey));
    if (found == entries.end()) return std::nullopt;
    // Only a shared lock is held, so nothing may be erased here: an expired entry counts as a miss
    // and stays in the map.
    if (found->second.expires <= std::chrono::steady_clock::now()) return std::nullopt;  // purged by Remember
    // Compares in constant time, so the duration does not tell how many leading bytes matched.
    if (sodium_memcmp(found->second.tag.data(), tag.data(), tag.size()) != 0) return std::nullopt;
    return found->second.accountId;
}

void CredentialCache::Remember(std::string_view nameKey, std::string_view password, std::int64_t accountId) {
    if (lifetime.count() <= 0) return;
    Tag tag = MakeTag(nameKey, password);
    auto now = std::chrono::steady_clock::now();
    std::unique_lock lock(mutex);
    // Cleanup waits until the map is full. Expired entries go first; if all are live, everything
    // goes. With maxEntries 2 and two live entries, a third name ends up alone in the map.
    if (entries.size() >= maxEntries) {
        std::erase_if(entries, [&](const auto& item) { return item.second.expires <= now; });
        if (entries.size() >= maxEntries) entries.clear();
    }
    // One entry per name: a later password for the same name replaces the earlier one.
    entries[std::string(nameKey)] = Entry{tag, accountId, now + lifetime};
}

void CredentialCache::Forget(std::string_view nameKey) {
    std::unique_lock lock(mutex);
    entries.erase(std::string(nameKey));
}

}  // namespace vornik::server
