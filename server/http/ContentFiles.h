#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vornik::server {

// The files served under /content/ (the map's version file and bundle). A name is resolved only inside
// the content folder: no "..", no hidden or absolute names, no symbolic link that leads out of the folder,
// and only regular files.
class ContentFiles {
public:
    // Closes the descriptor it holds.
    struct Descriptor {
        int fd = -1;
        explicit Descriptor(int fd) : fd(fd) {}
        ~Descriptor();
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
    };
    // An open file ready to be sent; the descriptor is closed with the last copy.
    struct File {
        std::shared_ptr<const Descriptor> descriptor;
        std::uint64_t size = 0;
        std::string contentType;
        // Last change, in seconds and nanoseconds since the epoch (for Last-Modified and the ETag).
        std::int64_t modifiedSeconds = 0;
        std::int64_t modifiedNanoseconds = 0;

        // A strong validator of this version of the file: size and change time.
        std::string ETag() const;
        // The change time as an HTTP date ("Wed, 30 Dec 2026 10:50:00 GMT").
        std::string LastModified() const;
    };
    explicit ContentFiles(std::filesystem::path root);

    bool Enabled() const { return !root.empty(); }
    // `name` is the already percent-decoded rest of the path after /content/.
    std::optional<File> Open(std::string_view name) const;
    // Reads up to `length` bytes at `offset`; false on an I/O error.
    static bool Read(const File& file, std::uint64_t offset, char* out, size_t length);

private:
    std::filesystem::path root;  // canonical
};

}  // namespace vornik::server
