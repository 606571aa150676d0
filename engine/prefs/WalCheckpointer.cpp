/*
 * Moves write-ahead log checkpoints off the committing thread. The hook on the writer's connection
 * only sets a flag and wakes a background thread, which runs the checkpoint through a second
 * connection to the same file. The flags and the counter are shared between threads under one
 * mutex, which is released while the checkpoint itself runs.
 */
#include "engine/prefs/WalCheckpointer.h"

#include <sqlite3.h>

namespace engine {

std::unique_ptr<WalCheckpointer> WalCheckpointer::Start(sqlite3* db, const std::filesystem::path& file) {
    sqlite3* own = nullptr;
    if (sqlite3_open_v2(file.c_str(), &own, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK ||
        sqlite3_exec(own, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // A failed sqlite3_open_v2 usually still hands back a handle, so it has to be closed here;
        // closing null does nothing.
        sqlite3_close_v2(own);
        return nullptr;
    }
    // The object exists before the hook and the thread point at it.
    auto checkpointer = std::make_unique<WalCheckpointer>(Token{}, db, own);
    // Must come before the hook below: both use the connection's single hook slot, so the reverse
    // order would drop OnCommit.
    sqlite3_wal_autocheckpoint(db, 0);  // also removes SQLite's own hook
    sqlite3_wal_hook(db, &WalCheckpointer::OnCommit, checkpointer.get());
    checkpointer->thread_ = std::thread([self = checkpointer.get()] { self->Run(); });
    return checkpointer;
}

WalCheckpointer::WalCheckpointer(Token, sqlite3* db, sqlite3* own) : db_(db), own_(own) {}

// Detaches the hook first so that no later commit reaches this object, and joins before closing
// own_, which Run may still be using.
WalCheckpointer::~WalCheckpointer() {
    sqlite3_wal_hook(db_, nullptr, nullptr);
    sqlite3_wal_autocheckpoint(db_, kPagesPerCheckpoint);
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
    sqlite3_close_v2(own_);
}

int WalCheckpointer::CheckpointsDone() const {
    std::lock_guard lock(mutex_);
    return done_;
}

void WalCheckpointer::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return (!wanted_ && !running_) || stopping_; });
}

int WalCheckpointer::OnCommit(void* self, sqlite3* /*db*/, const char* /*schema*/, int pages) {
    // The count is the whole log's, not this commit's: 999 pages ask for nothing, 1000 wake the
    // thread.
    if (pages >= kPagesPerCheckpoint) {
        auto* checkpointer = static_cast<WalCheckpointer*>(self);
        {
            std::lock_guard lock(checkpointer->mutex_);
            checkpointer->wanted_ = true;
        }
        checkpointer->wake_.notify_one();
    }
    return SQLITE_OK;
}

void WalCheckpointer::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return wanted_ || stopping_; });
        if (stopping_) return;
        // Cleared before the checkpoint, so a commit that lands during it asks for another round;
        // several such requests merge into one.
        wanted_ = false;
        running_ = true;
        lock.unlock();
        // PASSIVE never waits for (or blocks) the writer; what it cannot copy now, the next one does.
        sqlite3_wal_checkpoint_v2(own_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
        running_ = false;
        ++done_;
        if (!wanted_) idle_.notify_all();
    }
}

}  // namespace engine
