#pragma once

#include <filesystem>

#include "engine/core/Result.h"

namespace engine {

/// An exclusive advisory lock on "<store file>.lock" (flock). The running game holds it for its
/// whole life, so that a tool refuses to write the store the game is using. The lock belongs to
/// the open file, not the process: a second TryAcquire in the same process fails as well.
class StoreLock {
public:
    /// Takes the lock without waiting. Fails when another holder has it or the lock file cannot
    /// be made; the error says which (held elsewhere, or the system error).
    static Result<StoreLock> TryAcquire(const std::filesystem::path& storeFile);

    /// The lock file that belongs to a store file.
    static std::filesystem::path LockFileOf(const std::filesystem::path& storeFile);

    ~StoreLock();
    StoreLock(StoreLock&& other) noexcept;
    StoreLock& operator=(StoreLock&& other) noexcept;
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    const std::filesystem::path& file() const { return file_; }

private:
    StoreLock(int fd, std::filesystem::path file);
    void Release();

    int fd_ = -1;
    std::filesystem::path file_;
};

}  // namespace engine
