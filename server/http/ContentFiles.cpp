/*
 * Turns a requested name into an open regular file below the root and reads it by position. Open
 * checks each part of the name, resolves links, compares the result with the root and only then
 * opens it; size and times come from the opened descriptor. ETag and LastModified are built from
 * those stored values. Read keeps no file position, so copies of one File can be read side by
 * side.
 */
#include "server/http/ContentFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace vornik::server {
namespace {

bool IsSafeComponent(std::string_view part) {
    if (part.empty() || part.front() == '.') return false;  // ".", "..", hidden files
    for (unsigned char c : part)
        if (c < 0x20 || c == 0x7F || c == '\\' || c == ':') return false;
    return true;
}

}  // namespace

ContentFiles::Descriptor::~Descriptor() {
    if (fd >= 0) ::close(fd);
}

ContentFiles::ContentFiles(std::filesystem::path folder) {
    if (folder.empty()) return;
    std::error_code error;
    root = std::filesystem::canonical(folder, error);
    if (error) throw std::runtime_error("content folder " + folder.string() + ": " + error.message());
    if (!std::filesystem::is_directory(root)) throw std::runtime_error(folder.string() + " is not a folder");
}

std::optional<ContentFiles::File> ContentFiles::Open(std::string_view name) const {
    if (root.empty() || name.empty() || name.size() > 512 || name.front() == '/') return std::nullopt;
    std::filesystem::path relative;
    size_t start = 0;
    // With "<=" a trailing slash still yields a last, empty part, which is refused: "maps/" gives
    // "maps" and "", while "maps/a.txt" gives "maps" and "a.txt".
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (!IsSafeComponent(part)) return std::nullopt;
        relative /= std::string(part);
        if (end == name.size()) break;
        start = end + 1;
    }
    // Symbolic links are followed, but the file they reach must still be inside the folder.
    std::error_code error;
    auto resolved = std::filesystem::canonical(root / relative, error);
    if (error) return std::nullopt;
    // Compares whole path components, not characters: for the root /srv/content, /srv/content2/a
    // differs at the second component and is refused. So is the root itself, which leaves nothing
    // after the match.
    auto [rootEnd, resolvedAt] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
    if (rootEnd != root.end() || resolvedAt == resolved.end()) return std::nullopt;

    // O_NONBLOCK keeps the open from hanging on a pipe without a writer; O_NOFOLLOW refuses a last
    // component that has become a link since it was resolved.
    int fd = ::open(resolved.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    // Owned from here on, so the early return below closes it.
    auto descriptor = std::make_shared<const Descriptor>(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    std::string type = "application/octet-stream";
    auto extension = resolved.extension().string();
    if (extension == ".txt" || extension == ".cfg" || extension == ".csv" || resolved.extension().empty())
        type = "text/plain; charset=utf-8";
    return File{std::move(descriptor), static_cast<std::uint64_t>(info.st_size), type,
                static_cast<std::int64_t>(info.st_mtim.tv_sec),
                static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

bool ContentFiles::Read(const File& file, std::uint64_t offset, char* out, size_t length) {
    size_t done = 0;
    while (done < length) {
        ssize_t got =
            ::pread(file.descriptor->fd, out + done, length - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        // Zero means the file ended before the requested range did, for example because it shrank
        // after Open; this counts as a failure too.
        if (got <= 0) return false;
        done += static_cast<size_t>(got);
    }
    return true;
}

std::string ContentFiles::File::ETag() const {
    char tag[64];
    // Hexadecimal fields: size 4096, second 16 and nanosecond 255 give "1000-10-ff", quotes
    // included.
    std::snprintf(tag, sizeof tag, "\"%llx-%llx-%llx\"", static_cast<unsigned long long>(size),
                  static_cast<unsigned long long>(modifiedSeconds),
                  static_cast<unsigned long long>(modifiedNanoseconds));
    return tag;
}

std::string ContentFiles::File::LastModified() const {
    const std::time_t when = static_cast<std::time_t>(modifiedSeconds);
    std::tm utc{};
    gmtime_r(&when, &utc);
    char date[64];
    std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S GMT", &utc);
    return date;
}

}  // namespace vornik::server
