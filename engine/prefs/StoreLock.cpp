#include "engine/prefs/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace engine {

std::filesystem::path StoreLock::LockFileOf(const std::filesystem::path& storeFile) {
    std::filesystem::path lock = storeFile;
    lock += ".lock";
    return lock;
}

Result<StoreLock> StoreLock::TryAcquire(const std::filesystem::path& storeFile) {
    std::filesystem::path lockFile = LockFileOf(storeFile);
    if (lockFile.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(lockFile.parent_path(), ec);
    }
    // O_CLOEXEC: a program the game starts must not inherit (and keep) the lock.
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return Error{"cannot open lock file " + lockFile.string() + ": " + std::strerror(errno)};
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            return Error{"store " + storeFile.string() + " is in use by another process (lock " +
                         lockFile.string() + ")"};
        }
        return Error{"cannot lock " + lockFile.string() + ": " + std::strerror(err)};
    }
    return StoreLock(fd, std::move(lockFile));
}

StoreLock::StoreLock(int fd, std::filesystem::path file) : fd_(fd), file_(std::move(file)) {}

StoreLock::~StoreLock() {
    Release();
}

StoreLock::StoreLock(StoreLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), file_(std::move(other.file_)) {}

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
        file_ = std::move(other.file_);
    }
    return *this;
}

void StoreLock::Release() {
    // The lock file stays: removing it would let a second holder lock a fresh file while a
    // third still waits on the old one.
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace engine
