#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;

namespace engine {

/// Copies a store's write-ahead log back into the database file on a thread of its own, so that
/// the fsyncs of a checkpoint never stall the frame whose commit filled the log. Used by
/// PlayerPrefs; its connection must outlive this object.
class WalCheckpointer {
public:
    /// Takes over the checkpoints of `db`, the connection that writes `file`. Returns nullptr (and
    /// leaves SQLite's own checkpoints on) when the checkpoint connection cannot be opened.
    static std::unique_ptr<WalCheckpointer> Start(sqlite3* db, const std::filesystem::path& file);

    /// Pages in the log after which a checkpoint is run (SQLite's own default).
    static constexpr int kPagesPerCheckpoint = 1000;

    /// Only Start() can make one; this lets it use std::make_unique.
    class Token {
        Token() = default;
        friend class WalCheckpointer;
    };
    WalCheckpointer(Token, sqlite3* db, sqlite3* own);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    /// Checkpoints run so far (for tests and tools).
    int CheckpointsDone() const;
    /// Blocks until no checkpoint is asked for or running (for tests and tools).
    void WaitUntilIdle();

private:
    static int OnCommit(void* self, sqlite3* db, const char* schema, int pages);
    void Run();

    sqlite3* db_;   // the writer's connection (not owned)
    sqlite3* own_;  // the checkpoint thread's connection
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    bool wanted_ = false;
    bool running_ = false;
    bool stopping_ = false;
    int done_ = 0;
    std::thread thread_;
};

}  // namespace engine
