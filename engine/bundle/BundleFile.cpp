/*
 * Converts a bundle to and from one binary image: magic, version, name, entry table, the entries'
 * data back to back, then a SHA-256 digest of all that precedes it. Serialize and Parse mirror
 * each other field by field, so a layout change has to be made in both. WriteFile and ReadFile
 * wrap them with file access. Parse walks the image in order, bounds each length before using it,
 * and copies entry data only after the digest matches.
 */
#include "engine/bundle/BundleFile.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>
#include <system_error>

#include "engine/bundle/Sha256.h"

namespace engine {
namespace {

constexpr size_t kMagicSize = 8;
constexpr size_t kDigestSize = 32;

std::span<const uint8_t> Bytes(std::string_view s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// Writes the lowest byte first whatever the machine's byte order: 0x0102 becomes 02 01 00 00.
void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void PutU64(std::string& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// Reads little-endian fields from an image, refusing to run past its end.
class Reader {
public:
    // Keeps a view, not a copy, so the bytes must outlive the reader.
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    // When too few bytes are left, both v and the position stay unchanged.
    bool U32(uint32_t& v) {
        if (left() < 4) return false;
        v = 0;
        // The inner cast to uint8_t comes first because a signed char of 0x80 or more would extend
        // its sign into the higher bytes.
        for (int i = 0; i < 4; ++i)
            v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[at_ + i])) << (8 * i);
        at_ += 4;
        return true;
    }
    bool U64(uint64_t& v) {
        if (left() < 8) return false;
        v = 0;
        for (int i = 0; i < 8; ++i)
            v |= static_cast<uint64_t>(static_cast<uint8_t>(bytes_[at_ + i])) << (8 * i);
        at_ += 8;
        return true;
    }
    bool Text(size_t length, std::string& v) {
        // Comparing with left() avoids the sum at_ + length, which could overflow for a huge
        // length.
        if (left() < length) return false;
        v.assign(bytes_.substr(at_, length));
        at_ += length;
        return true;
    }
    size_t at() const { return at_; }
    // Cannot wrap below zero, since at_ advances only after a read has been checked against it.
    size_t left() const { return bytes_.size() - at_; }

private:
    std::string_view bytes_;
    size_t at_ = 0;
};

// A name of the header or the table: 1..255 printable bytes, no slash-dot tricks.
bool ValidName(std::string_view name) {
    if (name.empty() || name.size() > BundleFile::MaxNameLength) return false;
    // Two dots are refused anywhere in the name, so "a..b" fails too.
    if (name == "." || name == ".." || name.find("..") != std::string_view::npos) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        // Starting at 0x21 also bars the space, while bytes from 0x80 up pass, so UTF-8 names are
        // accepted.
        return u >= 0x21 && u != 0x7f && c != '/' && c != '\\';
    });
}

Result<BundleFile> Truncated(size_t have, std::string_view where) {
    return Result<BundleFile>::Fail("truncated bundle: the file ends inside " + std::string(where) + " (" +
                                    std::to_string(have) + " bytes)");
}

}  // namespace

// Scans in table order and returns the first match. The pointer leads into entries and is good
// only until that vector changes.
const BundleEntry* BundleFile::Find(std::string_view entryName) const {
    for (const BundleEntry& e : entries)
        if (e.name == entryName) return &e;
    return nullptr;
}

std::string BundleFile::Serialize() const {
    std::string out(Magic, kMagicSize);
    PutU32(out, FormatVersion);
    PutU32(out, static_cast<uint32_t>(name.size()));
    out += name;
    PutU32(out, static_cast<uint32_t>(entries.size()));
    uint64_t offset = 0;
    for (const BundleEntry& e : entries) {
        PutU32(out, static_cast<uint32_t>(e.name.size()));
        out += e.name;
        // Offsets count from the start of the data section, not of the file: entries of 3 and 5
        // bytes get offsets 0 and 3.
        PutU64(out, offset);
        PutU64(out, e.data.size());
        offset += e.data.size();
    }
    // Must follow the table's order, because the offsets above assume it.
    for (const BundleEntry& e : entries) out += e.data;
    // Taken before the digest is appended, so it covers everything but itself.
    const Sha256::Digest digest = Sha256::Of(Bytes(out));
    out.append(reinterpret_cast<const char*>(digest.data()), digest.size());
    return out;
}

std::optional<std::string> BundleFile::WriteFile(const std::filesystem::path& file) const {
    const std::string image = Serialize();
    std::filesystem::path temp = file;
    // The temporary file sits beside the target, which keeps the rename within one directory.
    // Until then an existing target keeps its old contents.
    temp += ".part";
    {
        // The enclosing block closes the stream before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return "cannot create " + temp.string();
        out.write(image.data(), static_cast<std::streamsize>(image.size()));
        // Pushes out buffered bytes so that a late write error shows in the check below.
        out.flush();
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return "cannot write " + temp.string();
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return "cannot rename " + temp.string() + " to " + file.string() + ": " + ec.message();
    }
    return std::nullopt;
}

std::string BundleFile::StoredChecksum(std::string_view bytes) {
    // Returns the last 32 bytes as hex without comparing them with the contents; shorter input
    // gives an empty string.
    if (bytes.size() < kDigestSize) return {};
    Sha256::Digest d{};
    std::memcpy(d.data(), bytes.data() + bytes.size() - kDigestSize, kDigestSize);
    return Sha256::Hex(d);
}

Result<BundleFile> BundleFile::Parse(std::string_view bytes) {
    using R = Result<BundleFile>;
    const std::string_view magic(Magic, kMagicSize);
    if (bytes.size() < kMagicSize) {
        // A short file that matches the start of the magic counts as cut off; an empty file or
        // other bytes count as no bundle at all.
        if (!bytes.empty() && magic.starts_with(bytes)) return Truncated(bytes.size(), "the magic");
        return R::Fail("not a bundle: the file is too short to be one (" + std::to_string(bytes.size()) +
                       " bytes)");
    }
    if (bytes.substr(0, kMagicSize) != magic)
        return R::Fail("not a bundle: the file does not start with VRNKBNDL");
    if (bytes.size() > MaxBytes)
        return R::Fail("bundle too large: " + std::to_string(bytes.size()) + " bytes, at most " +
                       std::to_string(MaxBytes));

    // The reader starts after the magic, so its positions are 8 less than offsets in the image.
    Reader in(bytes.substr(kMagicSize));
    uint32_t version = 0;
    if (!in.U32(version)) return Truncated(bytes.size(), "the header");
    // Checked before any later field, since the rest of the layout is known only for this version.
    if (version != FormatVersion)
        return R::Fail("bundle format version " + std::to_string(version) + "; this build reads version " +
                       std::to_string(FormatVersion));

    BundleFile bundle;
    uint32_t nameLength = 0;
    if (!in.U32(nameLength)) return Truncated(bytes.size(), "the header");
    if (nameLength == 0 || nameLength > MaxNameLength)
        return R::Fail("corrupt bundle: name length " + std::to_string(nameLength));
    if (!in.Text(nameLength, bundle.name)) return Truncated(bytes.size(), "the header");
    if (!ValidName(bundle.name)) return R::Fail("corrupt bundle: the bundle's name is not a valid name");

    uint32_t count = 0;
    if (!in.U32(count)) return Truncated(bytes.size(), "the entry table");
    // Has to precede the reserve below, or a corrupt count could demand a huge allocation.
    if (count > MaxEntries)
        return R::Fail("corrupt bundle: " + std::to_string(count) + " entries, at most " +
                       std::to_string(MaxEntries));
    struct Row {
        std::string name;
        uint64_t offset, size;
    };
    std::vector<Row> rows;
    rows.reserve(count);
    std::set<std::string, std::less<>> seen;
    // Running sum of the sizes so far, which is also the only offset the next row may have.
    uint64_t expected = 0;
    for (uint32_t i = 0; i < count; ++i) {
        Row row;
        uint32_t length = 0;
        if (!in.U32(length)) return Truncated(bytes.size(), "the entry table");
        if (length == 0 || length > MaxNameLength)
            return R::Fail("corrupt bundle: entry " + std::to_string(i) + " has a name length of " +
                           std::to_string(length));
        if (!in.Text(length, row.name) || !in.U64(row.offset) || !in.U64(row.size))
            return Truncated(bytes.size(), "the entry table");
        if (!ValidName(row.name))
            return R::Fail("corrupt bundle: entry " + std::to_string(i) + " has a bad name");
        // Find would never reach a second entry of the same name.
        if (!seen.insert(row.name).second) return R::Fail("corrupt bundle: entry \"" + row.name + "\" twice");
        // Entries follow each other without gaps; checked without overflow against the file size.
        if (row.offset != expected)
            return R::Fail("corrupt bundle: entry \"" + row.name + "\" is out of place");
        // Bounding each size before adding it keeps the sum at no more than twice MaxBytes, so it
        // cannot wrap.
        if (row.size > MaxBytes) return R::Fail("corrupt bundle: entry \"" + row.name + "\" is too large");
        expected += row.size;
        if (expected > MaxBytes)
            return R::Fail("corrupt bundle: the entries are larger than a bundle may be");
        rows.push_back(std::move(row));
    }
    // With a 3-byte name and no entries the reader stands at 4 + 4 + 3 + 4 = 15, so the data
    // starts at 23 and the file must be exactly 55 bytes long.
    const size_t dataStart = kMagicSize + in.at();
    const uint64_t needed = dataStart + expected + kDigestSize;
    if (bytes.size() < needed)
        return R::Fail("truncated bundle: " + std::to_string(bytes.size()) + " of " + std::to_string(needed) +
                       " bytes");
    if (bytes.size() > needed)
        return R::Fail("corrupt bundle: " + std::to_string(bytes.size() - needed) +
                       " bytes after the checksum");

    // Hashes the same range as Serialize: all but the trailing digest.
    const Sha256::Digest digest = Sha256::Of(Bytes(bytes.substr(0, bytes.size() - kDigestSize)));
    if (std::memcmp(digest.data(), bytes.data() + bytes.size() - kDigestSize, kDigestSize) != 0)
        return R::Fail("corrupt bundle: the checksum does not match its contents");

    // The size check above guarantees that these ranges lie inside the image. The data is copied,
    // so the bundle does not depend on the caller's bytes.
    for (Row& row : rows)
        bundle.entries.push_back(
            {std::move(row.name), std::string(bytes.substr(dataStart + row.offset, row.size))});
    return bundle;
}

Result<BundleFile> BundleFile::ReadFile(const std::filesystem::path& file, std::atomic<float>* progress) {
    using R = Result<BundleFile>;
    std::error_code ec;
    // A missing path, a directory and a failed lookup all end here with the same message.
    if (!std::filesystem::is_regular_file(file, ec)) return R::Fail("no bundle file " + file.string());
    const uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return R::Fail("cannot read " + file.string() + ": " + ec.message());
    // Refuses an oversized file before memory is allocated for it.
    if (size > MaxBytes)
        return R::Fail("bundle too large: " + file.string() + " has " + std::to_string(size) + " bytes");
    std::ifstream in(file, std::ios::binary);
    if (!in) return R::Fail("cannot open " + file.string());
    std::string image(static_cast<size_t>(size), '\0');
    // Reading in pieces of 1 MiB lets progress move: a 2.5 MiB file reports 0.4, 0.8 and 1.0.
    constexpr size_t kChunk = size_t{1} << 20;
    size_t done = 0;
    // An empty file skips the loop, so the division below never sees a zero size, and Parse
    // reports the error.
    while (done < image.size()) {
        const size_t n = std::min(kChunk, image.size() - done);
        in.read(image.data() + done, static_cast<std::streamsize>(n));
        // A short read, for instance because the file shrank after its size was taken, fails here
        // instead of leaving zero bytes in the image.
        if (static_cast<size_t>(in.gcount()) != n) return R::Fail("cannot read " + file.string());
        done += n;
        if (progress) progress->store(static_cast<float>(done) / static_cast<float>(image.size()));
    }
    Result<BundleFile> parsed = Parse(image);
    if (!parsed) return R::Fail(file.filename().string() + ": " + parsed.error());
    if (progress) progress->store(1.0f);
    return parsed;
}

}  // namespace engine
