/*
 * Checks the table of global store keys against itself and against the values that the first start
 * writes. The first test walks all rows and looks each one up again by its text; the second looks
 * up the first-run defaults and compares place and kind. A new default therefore needs a row in
 * the table with the matching kind.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "game/boot/DATA.h"
#include "game/boot/LoadingScript.h"
#include "game/boot/StoreKeys.h"

namespace {

using game::StoreKeys;

TEST(StoreKeys, EveryKeyIsListedOnceAndFoundByItsText) {
    std::set<std::string_view> seen;
    for (const StoreKeys::Row& row : StoreKeys::All()) {
        EXPECT_TRUE(seen.insert(row.key).second) << row.key << " is listed twice";
        // Compares addresses, not contents: Find() must return the very row that All() lists, so
        // neither may work on a copy.
        EXPECT_EQ(StoreKeys::Find(row.key), &row);
        EXPECT_FALSE(row.meaning.empty()) << row.key;
        // A global key never looks like a per-car one.
        EXPECT_FALSE(row.key.starts_with(game::DATA::CAR) && row.key != StoreKeys::CAR_Selected) << row.key;
    }
    // Per-car keys are not rows of the table, so looking one up gives null.
    EXPECT_EQ(StoreKeys::Find("CAR_3_Ring"), nullptr);
    EXPECT_EQ(StoreKeys::Find(StoreKeys::CAR_Selected)->kind, StoreKeys::Kind::Int);
    EXPECT_EQ(StoreKeys::Find(StoreKeys::OCC)->where, StoreKeys::Where::Both);
    EXPECT_EQ(StoreKeys::Find(StoreKeys::PlayerName)->where, StoreKeys::Where::Plain);
}

// The first-run defaults write global keys of the table (and car 0's owned flag), each as its kind.
TEST(StoreKeys, TheFirstRunDefaultsAreKeysOfTheTableWithTheirKind) {
    for (const game::FirstRunValue& v : game::LoadingScript::FirstRunDefaults()) {
        // Car 0's owned flag is a per-car key, which the table does not hold, so the lookup below
        // would fail for it.
        if (v.key == game::DATA::CarKey(0)) continue;
        const StoreKeys::Row* row = StoreKeys::Find(v.key);
        ASSERT_NE(row, nullptr) << v.key << " is not in the table";
        EXPECT_EQ(row->where, StoreKeys::Where::Encrypted) << v.key;
        // The kind follows from the alternative that the variant holds; what is neither int32_t
        // nor float counts as Bool.
        const StoreKeys::Kind kind = std::holds_alternative<int32_t>(v.value) ? StoreKeys::Kind::Int
                                     : std::holds_alternative<float>(v.value) ? StoreKeys::Kind::Float
                                                                              : StoreKeys::Kind::Bool;
        EXPECT_EQ(row->kind, kind) << v.key;
    }
}

}  // namespace
