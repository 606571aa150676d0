// The storage layer on both databases: migrations, and servers starting together on one database.
#include <gtest/gtest.h>

#include <thread>

#include "server/db/Database.h"
#include "server/db/DbTransaction.h"
#include "server/db/Migrations.h"
#include "server/db/SqliteConnection.h"
#include "server/store/GameStore.h"
#include "tests/server/support/ServerFixture.h"

namespace vornik::server::test {
namespace {

using StorageTest = ServerTest;

// Works below the HTTP layer: opens databases by URL, takes a connection and checks the schema,
// transactions and GameStore results directly. Opening a database also applies missing migrations,
// which is why six threads opening one URL are a test of migration. ReconnectTest is the exception
// that runs a server, since it checks how requests behave when pooled connections die. OpenDb
// expects a URL that DatabaseLocation::Parse accepts.
std::unique_ptr<Database> OpenDb(const std::string& url) {
    return Database::Open(*DatabaseLocation::Parse(url), Database::Options{2, false});
}

TEST_P(StorageTest, InstancesStartingTogetherMigrateOnce) {
    std::vector<std::thread> starters;
    std::atomic<int> failures{0};
    for (int i = 0; i < 6; ++i) {
        starters.emplace_back([&] {
            // An exception that leaves a thread function ends the whole program, so a DbError is
            // turned into a test failure here. The counter is atomic because six threads may raise
            // it.
            try {
                OpenDb(db->Url());
            } catch (const DbError& error) {
                ADD_FAILURE() << error.what();
                ++failures;
            }
        });
    }
    for (auto& starter : starters) starter.join();
    EXPECT_EQ(failures.load(), 0);
    auto database = OpenDb(db->Url());  // and again: nothing left to do
    auto connection = database->Acquire();
    EXPECT_EQ(Migrations::CurrentVersion(*connection), Migrations::LatestVersion());
    auto versions = (*connection).Run("SELECT COUNT(*) FROM schema_migrations");
    // One row per version is expected; a migration recorded twice would push the count above the
    // latest version.
    EXPECT_EQ(versions.rows.at(0).Int(0), Migrations::LatestVersion());
}

TEST_P(StorageTest, AFailedTransactionLeavesNothingBehind) {
    auto database = OpenDb(db->Url());
    auto connection = database->Acquire();
    GameStore store(*connection);
    ASSERT_TRUE(store.CreateAccount("Rostam", "rostam", "r@example.com", "hash", 0));
    auto account = store.FindAccount("rostam");
    ASSERT_TRUE(account);
    try {
        // The missing table makes the second statement throw, so Commit is not reached and the
        // transaction is undone as the block unwinds. The row inserted first must vanish with it.
        DbTransaction transaction(*connection, true);
        (*connection)
            .Run("INSERT INTO saves (account_id, items, dollars, saved_at) VALUES (?, ?, ?, ?)",
                 {account->id, std::string("half"), std::int64_t{1}, std::int64_t{1}});
        (*connection).Run("INSERT INTO no_such_table VALUES (1)");
        transaction.Commit();
        // FAIL() returns from the test and does not throw a DbError, so the handler below cannot
        // swallow it.
        FAIL() << "the second statement should have failed";
    } catch (const DbError&) {
    }
    // The result tells two cases apart: a missing account, and an account that has no save. The
    // rollback must lead to the second.
    EXPECT_TRUE(store.LastSave(account->id).accountExists);
    EXPECT_FALSE(store.LastSave(account->id).value);
    // The connection is still usable afterwards.
    EXPECT_EQ(store.StoreSave(account->id, "whole", 5, 2), GameStore::SaveResult::First);
    // No account has this id, and the store reports that as a result, not as an exception.
    EXPECT_EQ(store.StoreSave(999999, "orphan", 5, 2), GameStore::SaveResult::NoAccount);
    // The displayed name differs but the key is the same, and the key is what must be unique.
    EXPECT_FALSE(store.CreateAccount("ROSTAM", "rostam", "x@example.com", "hash", 0));
    EXPECT_TRUE(store.DeleteAccount("rostam"));
    EXPECT_FALSE(store.LastSave(account->id).accountExists);
    EXPECT_FALSE(store.LoadItems(account->id).accountExists);
}

VORNIK_ON_BOTH_DATABASES(StorageTest);

TEST(SqliteStorage, AFullDiskIsItsOwnKindOfFailure) {
    TempFolder folder;
    // Declared after the folder, so it is destroyed first and the file is closed before the folder
    // goes.
    SqliteConnection connection((folder.Path() / "full.db").string(), false);
    connection.Run("CREATE TABLE blobs (data TEXT)");
    // A database that may not grow past a few pages stands for a full disk.
    connection.Run("PRAGMA max_page_count = " + connection.Run("PRAGMA page_count").rows.at(0).Text(0));
    try {
        // The page limit was set to the present size, so 100,000 characters cannot fit. SQLite
        // reports this with the same error as a full disk.
        connection.Run("INSERT INTO blobs VALUES (?)", {std::string(100000, 'x')});
        FAIL() << "the insert should not fit";
    } catch (const DbError& error) {
        EXPECT_EQ(error.kind, DbError::Kind::Full) << error.what();
        EXPECT_FALSE(error.code.empty());
    }
}

using ReconnectTest = ServerTest;

TEST_P(ReconnectTest, RequestsSurviveTheDatabaseDroppingItsConnections) {
    Start();
    Register("Rostam", "secret12");
    // Makes the server use a pooled connection, so that there is one to lose.
    ASSERT_EQ(server->Post("/api_v1/LastSave.php", Credentials("Rostam", "secret12")).second, "NULL");
    // What a PostgreSQL restart does to every pooled connection.
    auto killed = OpenDb(db->Url());
    // Comes from a separate pool. The query spares its own session through pg_backend_pid() and
    // ends the others on this database.
    auto connection = killed->Acquire();
    auto result = (*connection)
                      .Run(
                          "SELECT COUNT(pg_terminate_backend(pid)) FROM pg_stat_activity "
                          "WHERE datname = current_database() AND pid <> pg_backend_pid()");
    // Without at least one ended connection the requests below would prove nothing.
    ASSERT_GE(result.rows.at(0).Int(0), 1);
    for (const char* path : {"/api_v1/LastSave.php", "/api_v1/LoadGame.php", "/api_v1/Login.php"}) {
        auto [status, body] = server->Post(path, Credentials("Rostam", "secret12"));
        EXPECT_NE(status, 503) << path;
        EXPECT_NE(status, 500) << path;
    }
}

// PostgreSQL only, because the test depends on its pg_ functions and on server-side sessions.
INSTANTIATE_TEST_SUITE_P(Db, ReconnectTest, ::testing::Values(Backend::Postgres),
                         [](const auto& info) { return BackendName(info.param); });

TEST(DatabaseLocation, ParsesTheSupportedUrls) {
    EXPECT_EQ(DatabaseLocation::Parse("sqlite:/var/lib/x.db")->target, "/var/lib/x.db");
    EXPECT_EQ(DatabaseLocation::Parse("sqlite:///var/lib/x.db")->target, "/var/lib/x.db");
    EXPECT_EQ(DatabaseLocation::Parse("sqlite:relative.db")->target, "relative.db");
    EXPECT_EQ(DatabaseLocation::Parse("postgresql://u@h/db")->dialect, DbDialect::Postgres);
    EXPECT_EQ(DatabaseLocation::Parse("postgres://u@h/db")->dialect, DbDialect::Postgres);
    // Refused are a scheme without a path, an unknown scheme, a bare path and an empty string.
    for (const char* bad : {"sqlite:", "mysql://h/db", "/plain/path.db", ""})
        EXPECT_FALSE(DatabaseLocation::Parse(bad)) << bad;
}

}  // namespace
}  // namespace vornik::server::test
