/*
 * Builds a whole PNG in memory from 8-bit RGB pixels and writes it to disk in one go. WritePng
 * checks the size, puts a filter byte before each row, compresses the rows with zlib and wraps the
 * result in chunks, which PutChunk and PutBigEndian append to a growing byte vector. The disk is
 * touched only after compression has succeeded, so a bad size or a zlib failure leaves an existing
 * file as it was.
 */
#include "engine/device/PngFile.h"

#include <zlib.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

// Most significant byte first, as PNG wants: 640 (0x280) is appended as 00 00 02 80.
void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// One chunk: length, type, data, CRC over type and data.
void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::vector<std::uint8_t>& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // An index, not a pointer, because the inserts below may move the buffer. The CRC starts here
    // and so leaves out the length.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(4 + data.size()));
    PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

Result<void> WritePng(const std::filesystem::path& path, int width, int height,
                      std::span<const std::uint8_t> rgb) {
    if (width <= 0 || height <= 0) return Result<void>::Fail(path.string() + ": the picture has no pixels");
    const std::size_t stride = static_cast<std::size_t>(width) * 3;
    if (rgb.size() != stride * static_cast<std::size_t>(height))
        return Result<void>::Fail(path.string() + ": the pixels do not match " + std::to_string(width) + "x" +
                                  std::to_string(height));
    // Every row starts with filter type 0 (none).
    std::vector<std::uint8_t> raw;
    // One extra byte per row for the filter type: a 2x2 picture has a stride of 6 and takes 14
    // bytes.
    raw.reserve((stride + 1) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), rgb.begin() + static_cast<std::ptrdiff_t>(y * stride),
                   rgb.begin() + static_cast<std::ptrdiff_t>((y + 1) * stride));
    }
    // The worst-case size; compress2 replaces it with the real one, to which the buffer is then
    // cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK)
        return Result<void>::Fail(path.string() + ": the picture could not be compressed");
    packed.resize(packedSize);

    std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", packed);
    PutChunk(file, "IEND", {});

    std::error_code ec;
    // A failure here is not reported by itself: without the folder the stream does not open, and
    // the check at the end catches that.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // Closing flushes the buffered bytes, so a late write error still shows in the check below.
    out.close();
    if (!out) return Result<void>::Fail("cannot write " + path.string());
    return {};
}

}  // namespace engine
