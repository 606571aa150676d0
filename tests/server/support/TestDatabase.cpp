/*
 * Creates a separate database for each test and removes it when its owner is destroyed. Random
 * names keep tests running side by side apart. SQLite needs only a file in the temporary folder,
 * while PostgreSQL needs an admin connection both to create and to drop the database.
 */
#include "tests/server/support/TestDatabase.h"

#include <cstdlib>
#include <random>

#include "server/db/PostgresConnection.h"

namespace vornik::server::test {
namespace {

std::string RandomSuffix() {
    std::random_device device;
    std::mt19937_64 random(device());
    const char* digits = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string out;
    for (int i = 0; i < 12; ++i) out += digits[random() % 36];
    return out;
}

}  // namespace

std::string BackendName(Backend backend) {
    return backend == Backend::Sqlite ? "Sqlite" : "Postgres";
}

TempFolder::TempFolder() {
    path = std::filesystem::temp_directory_path() / ("vornik-server-test-" + RandomSuffix());
    std::filesystem::create_directories(path);
}

TempFolder::~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(path, error);
}

std::unique_ptr<TestDatabase> TestDatabase::Create(Backend backend, std::string& skipReason) {
    auto database = std::make_unique<TestDatabase>();
    database->backend = backend;
    database->folder = std::filesystem::temp_directory_path() / ("vornik-server-test-" + RandomSuffix());
    std::filesystem::create_directories(database->folder);
    if (backend == Backend::Sqlite) {
        database->url = "sqlite:" + (database->folder / "server.db").string();
        return database;
    }
    const char* base = std::getenv("VORNIK_TEST_PG_URL");
    if (!base || !*base) {
        skipReason = "VORNIK_TEST_PG_URL is not set: run under tests/server/with-postgres.sh for PostgreSQL";
        // The folder made above goes too: `database` is destroyed here, and its empty pgName skips
        // the drop.
        return nullptr;
    }
    std::string admin = base;
    auto slash = admin.rfind('/');
    auto query = admin.find('?', slash);
    std::string tail = query == std::string::npos ? "" : admin.substr(query);
    // Set before CREATE DATABASE runs, so the destructor also cleans up when that throws.
    // Lower-case letters, digits and an underscore need no quoting in SQL.
    database->pgName = "vt_" + RandomSuffix();
    database->adminUrl = admin;
    // Swaps only the database name: ".../main?a=b" becomes ".../vt_" plus the suffix plus "?a=b".
    database->url = admin.substr(0, slash + 1) + database->pgName + tail;
    PostgresConnection connection(admin);
    connection.Run("CREATE DATABASE " + database->pgName);
    return database;
}

TestDatabase::~TestDatabase() {
    if (!pgName.empty()) {
        try {
            PostgresConnection connection(adminUrl);
            // Runs over the admin URL because PostgreSQL refuses to drop the database a session is
            // connected to; FORCE ends sessions still open on it.
            connection.Run("DROP DATABASE IF EXISTS " + pgName + " WITH (FORCE)");
        } catch (const DbError&) {
        }
    }
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

}  // namespace vornik::server::test
