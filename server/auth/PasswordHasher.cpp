/*
 * Computes and checks Argon2id hashes while limiting how many run at once. Hash and TryHash both
 * go through HashInSlot and the hash slots, whereas Verify and VerifyDummy use the verify slots.
 * Each slot is held by a SlotGuard for the length of one libsodium call, so callers beyond the
 * limit block until one is freed.
 */
#include "server/auth/PasswordHasher.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>

namespace vornik::server {
namespace {

// Blocks in the constructor until a slot is free and gives it back on every way out, including the
// throw in HashInSlot.
struct SlotGuard {
    std::counting_semaphore<>& slots;
    explicit SlotGuard(std::counting_semaphore<>& s) : slots(s) { slots.acquire(); }
    ~SlotGuard() { slots.release(); }
};

}  // namespace

PasswordHasher::Cost PasswordHasher::Cost::Interactive() {
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordHasher::Cost PasswordHasher::Cost::Minimum() {
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

// Each pool has at least one slot: concurrency 8 gives 2 hash slots and 8 verify slots, while
// concurrency 2 gives 2 / 4 = 0, raised to 1. With no slot at all, the Hash call below would wait
// forever.
PasswordHasher::PasswordHasher(Cost cost, size_t concurrency, size_t queueCap)
    : cost(cost),
      queueCap(queueCap),
      hashSlots(std::make_unique<std::counting_semaphore<>>(std::max<size_t>(1, concurrency / 4))),
      verifySlots(std::make_unique<std::counting_semaphore<>>(std::max<size_t>(1, concurrency))) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium failed to initialise");
    // Made at the current cost, which the hash records, so VerifyDummy works as hard as a check of
    // a freshly made hash.
    dummyHash = Hash("not a password of anyone");
}

std::string PasswordHasher::HashInSlot(std::string_view password) {
    SlotGuard guard(*hashSlots);
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, password.data(), password.size(), cost.opsLimit, cost.memLimitBytes,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("password hashing ran out of memory");
    return out;
}

std::string PasswordHasher::Hash(std::string_view password) {
    return HashInSlot(password);
}

std::optional<std::string> PasswordHasher::TryHash(std::string_view password) {
    // fetch_add returns the count before this caller: with queueCap 16, the 17th concurrent caller
    // sees 16, takes its increment back and leaves. Callers already hashing are counted as well,
    // since Leave subtracts only when HashInSlot has ended.
    if (hashesWaiting.fetch_add(1) >= queueCap) {
        hashesWaiting.fetch_sub(1);
        return std::nullopt;
    }
    struct Leave {
        std::atomic<size_t>& waiting;
        ~Leave() { waiting.fetch_sub(1); }
    } leave{hashesWaiting};
    return HashInSlot(password);
}

bool PasswordHasher::Verify(std::string_view storedHash, std::string_view password) {
    // STRBYTES includes the terminating zero, so a longer text cannot be a hash of this format.
    // The zero-filled buffer then supplies the terminator that a string_view need not have.
    if (storedHash.size() >= crypto_pwhash_STRBYTES) return false;
    char stored[crypto_pwhash_STRBYTES] = {};
    storedHash.copy(stored, storedHash.size());
    SlotGuard guard(*verifySlots);
    verifications.fetch_add(1);
    return crypto_pwhash_str_verify(stored, password.data(), password.size()) == 0;
}

bool PasswordHasher::NeedsRehash(std::string_view storedHash) const {
    std::string stored(storedHash);
    // Also true for a string libsodium cannot parse, for which it returns -1.
    return crypto_pwhash_str_needs_rehash(stored.c_str(), cost.opsLimit, cost.memLimitBytes) != 0;
}

void PasswordHasher::VerifyDummy(std::string_view password) {
    Verify(dummyHash, password);
}

}  // namespace vornik::server
