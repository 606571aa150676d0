/*
 * Runs a WalCheckpointer beside a connection that keeps committing, and checks that the
 * write-ahead log stops growing while each row survives. The fixture owns the writing connection
 * and counts the rows; the checkpointer is started on that connection and lives in an inner scope,
 * so it is gone before the rows are counted and the connection is closed.
 */
#include "engine/prefs/WalCheckpointer.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

class WalCheckpointerTest : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(testing::TempDir()) / ("walcheckpointer-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "store.db";
        db = Open();
        ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE t(v BLOB)", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void TearDown() override {
        sqlite3_close(db);
        fs::remove_all(dir);
    }

    sqlite3* Open() const {
        sqlite3* connection = nullptr;
        EXPECT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
        // WAL mode makes commits append to the -wal file whose size the test measures.
        EXPECT_EQ(sqlite3_exec(connection, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        return connection;
    }
    // One commit of about 25 pages.
    void WriteRow() {
        ASSERT_EQ(sqlite3_exec(db, "INSERT INTO t SELECT randomblob(100000)", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        ++rows;
    }
    uintmax_t WalSize() const { return fs::file_size(fs::path(file.string() + "-wal")); }

    fs::path dir;
    fs::path file;
    sqlite3* db = nullptr;
    long long rows = 0;
};

TEST_F(WalCheckpointerTest, LogIsReusedOnceCopiedBackAndNoWriteIsLost) {
    {
        auto checkpointer = WalCheckpointer::Start(db, file);
        ASSERT_NE(checkpointer, nullptr);
        while (checkpointer->CheckpointsDone() == 0 && rows < 400) WriteRow();
        // The loop gives up at 400 rows, so a checkpointer that does nothing fails the test
        // instead of hanging it.
        checkpointer->WaitUntilIdle();
        const uintmax_t firstSize = WalSize();

        // As many commits again, with the pauses between frames the game gives it: without the
        // checkpoints the log would double.
        for (long long i = 0, n = rows; i < n; ++i) {
            WriteRow();
            checkpointer->WaitUntilIdle();
        }
        EXPECT_GE(checkpointer->CheckpointsDone(), 2);
        // Half as much again is allowed: a first log of 4 MB has to stay below 6 MB, where a log
        // that is not reused would reach about 8 MB.
        EXPECT_LT(WalSize(), firstSize * 3 / 2);
    }
    // A separate connection counts what the database holds, without relying on the writer's own
    // state.
    sqlite3* reader = Open();
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(reader, "SELECT count(*) FROM t", -1, &count, nullptr);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int64(count, 0), rows);
    sqlite3_finalize(count);
    sqlite3_close(reader);
}

}  // namespace
}  // namespace engine
