#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/server/support/TestDatabase.h"
#include "tests/server/support/TestServer.h"

namespace vornik::server::test {

// One database of its own per test, on the backend of the test's parameter, and a server started on it.
class ServerTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override;
    TestServer& Start(TestServer::Options options = {});

    // Registers an account and checks the success message.
    void Register(const std::string& name, const std::string& password);
    // A Base64 text of exactly `length` characters (a multiple of 4).
    static std::string Snapshot(size_t length, unsigned seed = 1);
    Fields Credentials(const std::string& name, const std::string& password) const {
        return {{"Username", name}, {"Password", password}};
    }

    std::unique_ptr<TestDatabase> db;
    std::unique_ptr<TestServer> server;
};

#define VORNIK_ON_BOTH_DATABASES(Suite)                                                        \
    INSTANTIATE_TEST_SUITE_P(Db, Suite, ::testing::Values(Backend::Sqlite, Backend::Postgres), \
                             [](const auto& info) { return BackendName(info.param); })

}  // namespace vornik::server::test
