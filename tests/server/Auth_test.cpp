// Password hashes and the remembered-credential memory.
#include <gtest/gtest.h>

#include "server/auth/CredentialCache.h"
#include "server/auth/PasswordHasher.h"

namespace vornik::server {
namespace {

TEST(PasswordHasher, VerifiesOnlyTheHashedPassword) {
    PasswordHasher hasher(PasswordHasher::Cost::Minimum(), 2);
    std::string hash = hasher.Hash("secret12");
    EXPECT_TRUE(hash.starts_with("$argon2id$"));
    EXPECT_EQ(hash.find("secret12"), std::string::npos);
    EXPECT_NE(hasher.Hash("secret12"), hash);  // salted
    EXPECT_TRUE(hasher.Verify(hash, "secret12"));
    EXPECT_FALSE(hasher.Verify(hash, "secret13"));
    EXPECT_FALSE(hasher.Verify("not a hash", "secret12"));
    EXPECT_FALSE(hasher.Verify(std::string(1000, '$'), "secret12"));
    EXPECT_FALSE(hasher.NeedsRehash(hash));
    PasswordHasher stronger({3, 16 * 1024}, 1);
    EXPECT_TRUE(stronger.NeedsRehash(hash));
}

TEST(CredentialCache, RemembersOnlyTheExactPair) {
    CredentialCache cache(std::chrono::seconds(60), 2);
    cache.Remember("rostam", "secret12", 7);
    EXPECT_EQ(cache.Find("rostam", "secret12"), 7);
    EXPECT_FALSE(cache.Find("rostam", "secret13"));
    EXPECT_FALSE(cache.Find("sohrab", "secret12"));
    // The name's length is part of the hash: the boundary between name and password cannot shift.
    cache.Remember("ab", "cdef12", 8);
    EXPECT_FALSE(cache.Find("abc", "def12"));
    cache.Forget("rostam");
    EXPECT_FALSE(cache.Find("rostam", "secret12"));
    // Bounded: a full cache makes room instead of growing.
    cache.Remember("a1", "p", 1);
    cache.Remember("a2", "p", 2);
    cache.Remember("a3", "p", 3);
    EXPECT_EQ(cache.Find("a3", "p"), 3);

    CredentialCache disabled(std::chrono::seconds(0), 10);
    disabled.Remember("rostam", "secret12", 7);
    EXPECT_FALSE(disabled.Find("rostam", "secret12"));
}

}  // namespace
}  // namespace vornik::server
