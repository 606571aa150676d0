#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "server/db/DbTypes.h"

namespace vornik::server::test {

enum class Backend { Sqlite, Postgres };
std::string BackendName(Backend backend);

// A database of its own for one test: an SQLite file in a fresh temporary folder, or a freshly created
// PostgreSQL database (dropped again) on the cluster named by VORNIK_TEST_PG_URL.
class TestDatabase {
public:
    // Nullptr with `skipReason` set when PostgreSQL is asked for but VORNIK_TEST_PG_URL is unset.
    static std::unique_ptr<TestDatabase> Create(Backend backend, std::string& skipReason);
    ~TestDatabase();

    const std::string& Url() const { return url; }
    Backend Kind() const { return backend; }
    const std::filesystem::path& Folder() const { return folder; }

private:
    Backend backend = Backend::Sqlite;
    std::filesystem::path folder;  // temp folder (SQLite file, content files, certificates)
    std::string url;
    std::string adminUrl;
    std::string pgName;
};

// A fresh empty folder under the system temp folder, removed by the destructor.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace vornik::server::test
