/*
 * Drives the PlayerPrefs store through its public calls and checks what ends up in its SQLite
 * file. Changes are staged in the open store, Commit writes them, and a second store opened on the
 * same path shows what the file really holds. The damage tests first put a broken file in place
 * while no store is open on it, then open it and look for the moved-aside copy, the error text,
 * the player notice and a store that works again. ReadBytes, WriteBytes and RunSql reach the file
 * without PlayerPrefs, so they can prepare and judge it independently.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Binary mode and the raw stream buffer keep NULs and line ends as they are, so two results can be
// compared byte for byte. A file that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. The parent folder must exist already, since a stream does not create
// it; empty bytes leave a file of 0 bytes.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Runs SQL on a connection of the test's own, outside the store.
void RunSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    // The message stays null unless sqlite3_exec reports an error, hence the check before
    // streaming it; sqlite3_free accepts null.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

// "<prefix>YYYYMMDD-HHMMSS" and nothing else.
bool IsStampedName(const std::string& name, const std::string& prefix) {
    // A d means a digit only after the prefix, because the prefix may hold that letter itself: in
    // prefs.db.corrupt- the d of db has to match literally. Comparing the lengths first keeps the
    // index valid in both strings and refuses any extra suffix.
    const std::string pattern = prefix + "dddddddd-dddddd";
    if (name.size() != pattern.size()) return false;
    for (size_t i = 0; i < name.size(); ++i) {
        if (pattern[i] == 'd' && i >= prefix.size() ? !std::isdigit(static_cast<unsigned char>(name[i]))
                                                    : name[i] != pattern[i]) {
            return false;
        }
    }
    return true;
}

// Files next to the store whose names start with "<store>.corrupt-".
std::vector<fs::path> MovedAside(const fs::path& store) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(store.parent_path())) {
        std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. Names with -wal, which SQLite gives to a write-ahead log, are left out so that one
        // moved store counts once.
        if (name.rfind(store.filename().string() + ".corrupt-", 0) == 0 &&
            name.find("-wal") == std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

class PlayerPrefsTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests running at the same time out of each other's
        // folders. The folder is only named here, not made: tests that write the file themselves
        // call create_directories first, the others leave it to Open.
        dir = fs::path(testing::TempDir()) / ("prefs-" + std::to_string(getpid()) + "-" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        file = dir / "prefs.db";
    }
    void TearDown() override { fs::remove_all(dir); }

    // Opens a second, independent store on the file, so its answers come from disk and not from
    // the staged changes of a store still open in the test. It uses EXPECT because the ASSERT
    // macros need a function that returns void.
    std::unique_ptr<PlayerPrefs> Reopen() {
        auto prefs = PlayerPrefs::Open(file);
        EXPECT_EQ(prefs->error(), "");
        return prefs;
    }

    fs::path dir;
    fs::path file;
};

TEST_F(PlayerPrefsTest, ValuesSurviveReopening) {
    const std::string longText(100000, 'x');
    // The s suffix keeps the embedded NUL, giving three characters; a plain C string would end
    // after the a.
    const std::string withNul = "a\0b"s;
    {
        auto prefs = PlayerPrefs::Open(file);  // makes the missing folder
        EXPECT_EQ(prefs->error(), "");
        EXPECT_EQ(prefs->file(), file);
        prefs->SetString("empty", "");
        prefs->SetString("persian", "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85");
        prefs->SetString("long", longText);
        prefs->SetString(withNul, withNul);
        prefs->SetInt("min", INT32_MIN);
        prefs->SetInt("max", INT32_MAX);
        prefs->SetInt("zero", 0);
        prefs->SetString("was text", "x");
        prefs->SetInt("was text", 7);  // one kind replaces the other
        ASSERT_TRUE(prefs->Commit());
    }
    auto prefs = Reopen();
    EXPECT_EQ(prefs->GetString("empty", "default"), "");
    EXPECT_EQ(prefs->KindOf("empty"), PlayerPrefs::Kind::String);
    EXPECT_EQ(prefs->GetString("persian"), "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85");
    EXPECT_EQ(prefs->GetString("long"), longText);
    EXPECT_EQ(prefs->GetString(withNul), withNul);
    EXPECT_EQ(prefs->GetInt("min"), INT32_MIN);
    EXPECT_EQ(prefs->GetInt("max"), INT32_MAX);
    EXPECT_EQ(prefs->GetInt("zero", 5), 0);
    EXPECT_EQ(prefs->KindOf("was text"), PlayerPrefs::Kind::Int);
    EXPECT_EQ(prefs->GetInt("was text"), 7);
    // A read of the other kind, or of a missing key, gives the default.
    EXPECT_EQ(prefs->GetString("was text", "d"), "d");
    EXPECT_EQ(prefs->GetInt("long", -1), -1);
    EXPECT_EQ(prefs->GetInt("missing", 42), 42);
    EXPECT_EQ(prefs->KindOf("missing"), PlayerPrefs::Kind::Missing);
    EXPECT_FALSE(prefs->HasKey("missing"));
    // The order is part of the check: the keys come back sorted, not in the order they were set.
    EXPECT_EQ(prefs->Keys(), (std::vector<std::string>{withNul, "empty", "long", "max", "min", "persian",
                                                       "was text", "zero"}));
}

TEST_F(PlayerPrefsTest, ChangesReachTheFileOnlyOnCommit) {
    auto writer = PlayerPrefs::Open(file);
    writer->SetInt("coins", 100);
    writer->SetString("name", "driver");
    ASSERT_TRUE(writer->Commit());

    writer->SetInt("coins", 250);
    writer->SetString("car", "pickup");
    writer->DeleteKey("name");
    // One change per key: coins has a new value, car is added and name is deleted.
    EXPECT_EQ(writer->PendingChanges(), 3u);
    EXPECT_EQ(writer->GetInt("coins"), 250);  // the writer sees its own changes at once
    {
        auto onDisk = Reopen();
        EXPECT_EQ(onDisk->GetInt("coins"), 100);
        EXPECT_FALSE(onDisk->HasKey("car"));
        EXPECT_EQ(onDisk->GetString("name"), "driver");
    }
    ASSERT_TRUE(writer->Commit());
    EXPECT_EQ(writer->PendingChanges(), 0u);
    auto onDisk = Reopen();
    EXPECT_EQ(onDisk->GetInt("coins"), 250);
    EXPECT_EQ(onDisk->GetString("car"), "pickup");
    EXPECT_FALSE(onDisk->HasKey("name"));
}

TEST_F(PlayerPrefsTest, UncommittedChangesAreNotWrittenOnClose) {
    {
        auto prefs = PlayerPrefs::Open(file);
        prefs->SetInt("kept", 1);
        ASSERT_TRUE(prefs->Commit());
        // Staged only; the closing brace destroys the store without a commit, and the key must be
        // gone with it.
        prefs->SetInt("half a frame", 2);
    }
    auto prefs = Reopen();
    EXPECT_TRUE(prefs->HasKey("kept"));
    EXPECT_FALSE(prefs->HasKey("half a frame"));
}

TEST_F(PlayerPrefsTest, RewritingTheSameValueIsNoChange) {
    auto prefs = PlayerPrefs::Open(file);
    prefs->SetInt("a", 1);
    prefs->SetString("b", "x");
    ASSERT_TRUE(prefs->Commit());
    prefs->SetInt("a", 1);
    prefs->SetString("b", "x");
    prefs->DeleteKey("never there");
    // Neither setting a value the store already has nor deleting an absent key may leave anything
    // to commit.
    EXPECT_EQ(prefs->PendingChanges(), 0u);
    prefs->SetInt("a", 2);
    prefs->SetInt("a", 3);  // one key, one change
    EXPECT_EQ(prefs->PendingChanges(), 1u);
}

TEST_F(PlayerPrefsTest, DeleteAllIsCommittedWithTheWritesAfterIt) {
    auto prefs = PlayerPrefs::Open(file);
    for (const char* key : {"a", "b", "c"}) prefs->SetInt(key, 1);
    ASSERT_TRUE(prefs->Commit());

    prefs->DeleteAll();
    EXPECT_TRUE(prefs->Keys().empty());
    // The wipe and this write go into the same commit. The wipe has to be applied first, or b
    // would disappear along with a and c.
    prefs->SetString("b", "after");
    ASSERT_TRUE(prefs->Commit());
    EXPECT_EQ(Reopen()->Keys(), (std::vector<std::string>{"b"}));

    prefs->DeleteAll();
    EXPECT_EQ(prefs->PendingChanges(), 1u);
    EXPECT_TRUE(Reopen()->HasKey("b"));
    ASSERT_TRUE(prefs->Commit());
    EXPECT_TRUE(Reopen()->Keys().empty());
}

TEST_F(PlayerPrefsTest, FailedCommitKeepsTheChangesForTheNextOne) {
    auto prefs = PlayerPrefs::Open(file);
    prefs->SetInt("coins", 1);
    ASSERT_TRUE(prefs->Commit());
    // DeleteAll overtakes this write, so two changes are left waiting below: the wipe and gems.
    prefs->SetInt("coins", 2);
    prefs->DeleteAll();
    prefs->SetInt("gems", 3);

    // Another connection holds the write lock, so the commit cannot get it.
    sqlite3* blocker = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &blocker), SQLITE_OK);
    // IMMEDIATE takes the write lock at once. A plain BEGIN would put that off until the first
    // write and block nobody.
    ASSERT_EQ(sqlite3_exec(blocker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(prefs->Commit());
    EXPECT_NE(prefs->commitError(), "");
    EXPECT_EQ(prefs->PendingChanges(), 2u);
    EXPECT_EQ(prefs->GetInt("gems"), 3);
    sqlite3_exec(blocker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(blocker);

    // The failed commit must have left the old value in the file. The next Commit then succeeds
    // with the changes kept in memory; nothing is set again in between.
    EXPECT_EQ(Reopen()->GetInt("coins"), 1);
    ASSERT_TRUE(prefs->Commit());
    EXPECT_EQ(prefs->commitError(), "");
    auto onDisk = Reopen();
    EXPECT_EQ(onDisk->Keys(), (std::vector<std::string>{"gems"}));
    EXPECT_EQ(onDisk->GetInt("gems"), 3);
}

TEST_F(PlayerPrefsTest, EmptyFileIsAFreshStoreNotACorruptOne) {
    fs::create_directories(dir);
    WriteBytes(file, "");
    auto prefs = PlayerPrefs::Open(file);
    // Not silently a new install: a store that held the player's progress is now 0 bytes.
    EXPECT_NE(prefs->error().find("empty file (0 bytes)"), std::string::npos) << prefs->error();
    EXPECT_FALSE(prefs->playerNotice().empty());
    prefs->SetInt("a", 1);
    EXPECT_TRUE(prefs->Commit());
    EXPECT_TRUE(MovedAside(file).empty());
    prefs.reset();
    auto again = Reopen();  // a store made fresh once opens quietly afterwards
    EXPECT_TRUE(again->playerNotice().empty());
}

// Fills a store of the game's own making with `count` rows, closes it and folds its log into the file.
std::map<std::string, std::string> FillStore(const fs::path& file, int count) {
    std::map<std::string, std::string> rows;
    {
        auto prefs = PlayerPrefs::Open(file);
        for (int i = 0; i < count; ++i) {
            // The multiplication scatters the keys, so rows are not inserted in key order: i = 1
            // gives K7919/x, and i = 13 gives K2947/ with no x, because 102947 % 100000 is 2947
            // and 13 % 13 is 0. 7919 shares no factor with 100000, so keys stay distinct for any
            // count up to 100000.
            std::string key = "K" + std::to_string(i * 7919 % 100000) + "/" + std::string(i % 13, 'x');
            std::string value = "value of row " + std::to_string(i) + std::string(i % 40, 'v');
            prefs->SetString(key, value);
            rows[key] = value;
        }
        prefs->SetInt("Bank", 4727400);
        EXPECT_TRUE(prefs->Commit());
    }
    // The tests damage the main file alone. Pages still in the write-ahead log would be read in
    // place of the damaged ones, so the log is copied back and cut to zero length once the store
    // is closed.
    RunSql(file, "PRAGMA wal_checkpoint(TRUNCATE)");
    return rows;
}

// The rows a plain point lookup still reads from the damaged file, each with the value it had.
std::map<std::string, std::string> RowsThatRead(const fs::path& file,
                                                const std::map<std::string, std::string>& rows) {
    std::map<std::string, std::string> readable;
    sqlite3* db = nullptr;
    // Read-only, so that measuring the damage does not change the file the store is about to open.
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* lookup = nullptr;
    sqlite3_prepare_v2(db, "SELECT text FROM prefs WHERE key = ?1", -1, &lookup, nullptr);
    for (const auto& [key, value] : rows) {
        // The statement stays null when the schema itself cannot be read; the result is then
        // empty.
        if (!lookup) break;
        sqlite3_reset(lookup);
        sqlite3_bind_text(lookup, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        // A damaged page shows up here as an error code or as a row not found. Either way only
        // this key is skipped and the loop goes on.
        if (sqlite3_step(lookup) != SQLITE_ROW) continue;
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(lookup, 0));
        // The text is null for a row stored as an integer. Comparing with the original value also
        // drops rows that still read but with altered content.
        if (text && value == text) readable[key] = value;
    }
    sqlite3_finalize(lookup);
    sqlite3_close(db);
    return readable;
}

TEST_F(PlayerPrefsTest, ADamagedPageCostsOnlyItsOwnRows) {
    struct Damage {
        const char* where;
        double at;  // the page, as a share of the file
    } damages[] = {{"last page", 1.0}, {"a page in the middle", 0.5}, {"an early page", 0.2}};
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.where);
        // The earlier round leaves a moved-aside file and a new store behind, and the check for
        // exactly one moved file needs an empty folder.
        fs::remove_all(dir);
        fs::create_directories(dir);
        auto rows = FillStore(file, 3000);
        std::string bytes = ReadBytes(file);
        const size_t pageSize = 4096;
        const size_t pages = bytes.size() / pageSize;
        ASSERT_GT(pages, 10u);
        // A share of 1.0 would point one past the end, so it is held to the last page. With 100
        // pages the three cases hit pages 99, 50 and 20, counted from 0.
        size_t page = std::min(pages - 1, static_cast<size_t>(damage.at * static_cast<double>(pages)));
        // Page 0 holds the SQLite header and the schema root; damage there would cost far more
        // than one page of rows.
        if (page == 0) page = 1;
        unsigned seed = 12345;
        // Overwrites bytes 8 to 71 of the page with pseudo-random values from a fixed seed, so
        // each run does the same damage. On a leaf page the first 8 bytes are its header and the
        // cell pointers follow, so the page keeps its type but its rows can no longer be located
        // properly.
        for (size_t i = 0; i < 64; ++i) {
            seed = seed * 1103515245 + 12345;
            bytes[page * pageSize + 8 + i] = static_cast<char>(seed >> 16);
        }
        WriteBytes(file, bytes);
        rows["Bank"] = "";  // an integer: looked for below
        // Has to run before Open, which moves the damaged file away. The result is the least that
        // the salvage must bring back.
        auto readable = RowsThatRead(file, rows);

        auto prefs = PlayerPrefs::Open(file);
        ASSERT_EQ(MovedAside(file).size(), 1u) << prefs->error();
        EXPECT_NE(prefs->error().find("salvaged"), std::string::npos) << prefs->error();
        EXPECT_FALSE(prefs->playerNotice().empty());
        size_t kept = 0;
        for (const auto& [key, value] : readable) {
            EXPECT_EQ(prefs->GetString(key, "<lost>"), value) << key;
            kept += prefs->GetString(key, "<lost>") == value;
        }
        EXPECT_EQ(prefs->GetInt("Bank"), 4727400);
        // Guards the test itself: with 3001 entries more than 2700 must still read, otherwise the
        // damage was wider than intended and the loop above proved little.
        EXPECT_GT(readable.size(), rows.size() * 9 / 10);
        std::printf("%s: %zu of %zu rows still read, %zu kept; %s\n", damage.where, readable.size(),
                    rows.size(), kept, prefs->error().c_str());
        // The salvaged rows are in the new file, not only in memory.
        prefs.reset();
        auto reopened = Reopen();
        EXPECT_EQ(reopened->GetInt("Bank"), 4727400);
        // The extra one is Bank, which is never in readable because its text column does not hold
        // the looked-for string.
        EXPECT_GE(reopened->Keys().size(), readable.size() + 1);

        // A tool reads the moved-aside file the same way, leaving it as it is.
        std::string report;
        const std::string before = ReadBytes(MovedAside(file).at(0));
        auto exported = PlayerPrefs::OpenSalvaged(MovedAside(file).at(0), report);
        EXPECT_EQ(exported->GetInt("Bank"), 4727400);
        EXPECT_GE(exported->Keys().size(), readable.size());
        // EXPECT_TRUE on the comparison, not EXPECT_EQ, so that a failure does not print a whole
        // binary file.
        EXPECT_TRUE(ReadBytes(MovedAside(file).at(0)) == before);
    }
}

// One way to get a broken store. The damage function creates the file from nothing in an existing
// folder, and salvageable tells whether the new store should start with rows or empty.
struct CorruptCase {
    const char* name;
    void (*damage)(const fs::path& file);
    bool salvageable = false;  // some rows still read
};

// PlayerPrefsTest is already a Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class PlayerPrefsCorruptTest : public PlayerPrefsTest, public testing::WithParamInterface<CorruptCase> {};

TEST_P(PlayerPrefsCorruptTest, FileIsMovedAsideAndAFreshStoreCreated) {
    fs::create_directories(dir);
    GetParam().damage(file);
    // Taken before Open, as afterwards this path holds the fresh store and no longer the damaged
    // one.
    const std::string original = ReadBytes(file);

    auto prefs = PlayerPrefs::Open(file);
    std::vector<fs::path> aside = MovedAside(file);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(IsStampedName(aside[0].filename().string(), "prefs.db.corrupt-")) << aside[0];
    EXPECT_TRUE(ReadBytes(aside[0]) == original) << "moved-aside file differs";  // kept as it was
    EXPECT_NE(prefs->error().find(file.string()), std::string::npos) << prefs->error();
    EXPECT_NE(prefs->error().find(aside[0].string()), std::string::npos) << prefs->error();

    EXPECT_EQ(prefs->Keys().empty(), !GetParam().salvageable);
    EXPECT_FALSE(prefs->playerNotice().empty());
    prefs->SetString("after", "yes");
    ASSERT_TRUE(prefs->Commit());
    prefs.reset();
    EXPECT_EQ(Reopen()->GetString("after"), "yes");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerPrefsCorruptTest,
    testing::Values(
        CorruptCase{
            "Garbage",
            [](const fs::path& f) { WriteBytes(f, "this is no database\n" + std::string(5000, '#')); }},
        CorruptCase{"TruncatedHeader",
                    [](const fs::path& f) { WriteBytes(f, std::string("SQLite format 3\0", 16)); }},
        CorruptCase{"OtherDatabase",
                    [](const fs::path& f) { RunSql(f, "CREATE TABLE scores(player TEXT, points INTEGER)"); }},
        CorruptCase{
            "WrongColumns",
            [](const fs::path& f) { RunSql(f, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value BLOB)"); }},
        CorruptCase{"DamagedPage",
                    [](const fs::path& f) {
                        // The table is built with 1024-byte pages and 2000 rows of 80 hex
                        // characters each, which spreads the rows over many pages.
                        RunSql(
                            f,
                            "PRAGMA page_size=1024; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind "
                            "INTEGER NOT NULL, text TEXT, num INTEGER) WITHOUT ROWID;"
                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
                            " INSERT INTO prefs SELECT 'key' || i, 1, hex(randomblob(40)), NULL FROM n;");
                        std::string bytes = ReadBytes(f);
                        ASSERT_GT(bytes.size(), 20000u);
                        // Overwrites four whole pages, 8192 / 1024 = 8 up to and including 11
                        // counted from 0. The header and schema on page 0 survive, so the file
                        // still opens as the right table and the rows elsewhere can be read. The
                        // size check above keeps the range inside the file.
                        for (size_t i = 8192; i < 12288; ++i) bytes[i] = static_cast<char>(i * 7);
                        WriteBytes(f, bytes);
                    },
                    true}),
    [](const testing::TestParamInfo<CorruptCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerPrefsTest, TwoCorruptionsInOneSecondKeepBothFiles) {
    fs::create_directories(dir);
    WriteBytes(file, "first garbage");
    // The returned store is destroyed at the end of this statement, so it is closed before the
    // file is overwritten again. The stamp in the moved name counts whole seconds, and two opens
    // this close together normally get the same one.
    PlayerPrefs::Open(file);
    WriteBytes(file, "second garbage");
    auto prefs = PlayerPrefs::Open(file);
    std::vector<std::string> contents;
    for (const fs::path& p : MovedAside(file)) contents.push_back(ReadBytes(p));
    // Directory order is unspecified, so the contents are sorted before the comparison.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first garbage", "second garbage"}));
}

TEST_F(PlayerPrefsTest, StoreThatCannotBeCreatedThrows) {
    fs::create_directories(dir);
    WriteBytes(dir / "plain file", "not a folder");
    // The parent of the store is a regular file, so no folder can be made there. That is reported
    // by an exception, unlike a damaged store, which is replaced, and the file in the way must
    // stay untouched.
    EXPECT_THROW(PlayerPrefs::Open(dir / "plain file" / "prefs.db"), std::runtime_error);
    EXPECT_EQ(ReadBytes(dir / "plain file"), "not a folder");
}

TEST(PlayerPrefsInMemoryTest, WorksWithoutAFile) {
    auto prefs = PlayerPrefs::OpenInMemory();
    EXPECT_TRUE(prefs->file().empty());
    prefs->SetInt("a", 3);
    prefs->SetString("b", "x");
    EXPECT_EQ(prefs->PendingChanges(), 2u);
    // With no file to write to, Commit still succeeds and clears the count of pending changes, so
    // callers need no special case.
    EXPECT_TRUE(prefs->Commit());
    EXPECT_EQ(prefs->PendingChanges(), 0u);
    EXPECT_EQ(prefs->GetInt("a"), 3);
    prefs->DeleteKey("a");
    EXPECT_EQ(prefs->Keys(), (std::vector<std::string>{"b"}));
}

}  // namespace
}  // namespace engine
