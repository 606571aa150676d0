#include "game/settings/Mp3Probe.h"

#include <array>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

namespace game {
namespace {

struct FrameHeader {
    size_t length = 0;  // bytes, header included
    int samples = 0;
    int sampleRate = 0;
};

// Kilobits per second by [row][bitrate index]; rows: MPEG-1 layer I, II, III, MPEG-2/2.5 layer I,
// MPEG-2/2.5 layers II and III. Index 0 (free format) and 15 (bad) are not playable here.
constexpr std::array<std::array<int, 16>, 5> kBitrates = {{
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
}};
constexpr std::array<int, 3> kMpeg1Rates = {44100, 48000, 32000};

std::optional<FrameHeader> ReadHeader(std::span<const uint8_t> bytes, size_t at) {
    if (at + 4 > bytes.size()) return std::nullopt;
    const uint8_t b1 = bytes[at + 1], b2 = bytes[at + 2];
    if (bytes[at] != 0xFF || (b1 & 0xE0) != 0xE0) return std::nullopt;
    const int version = (b1 >> 3) & 3;    // 0: MPEG-2.5, 1: reserved, 2: MPEG-2, 3: MPEG-1
    const int layerBits = (b1 >> 1) & 3;  // 1: layer III, 2: layer II, 3: layer I, 0: reserved
    const int bitrateIndex = b2 >> 4;
    const int rateIndex = (b2 >> 2) & 3;
    if (version == 1 || layerBits == 0 || rateIndex == 3) return std::nullopt;
    const int layer = 4 - layerBits;
    const bool mpeg1 = version == 3;
    const int row = mpeg1 ? layer - 1 : (layer == 1 ? 3 : 4);
    const int kbps = kBitrates[row][bitrateIndex];
    if (kbps == 0) return std::nullopt;
    const int sampleRate = kMpeg1Rates[rateIndex] >> (mpeg1 ? 0 : (version == 2 ? 1 : 2));
    const int padding = (b2 >> 1) & 1;
    FrameHeader h;
    h.sampleRate = sampleRate;
    if (layer == 1) {
        h.samples = 384;
        h.length = static_cast<size_t>((12 * kbps * 1000 / sampleRate + padding) * 4);
    } else {
        h.samples = layer == 3 && !mpeg1 ? 576 : 1152;
        h.length = static_cast<size_t>(h.samples / 8 * kbps * 1000 / sampleRate + padding);
    }
    return h;
}

// Bytes of the ID3v2 tag at the start (header, body and footer), or 0 when there is none.
size_t Id3Size(std::span<const uint8_t> bytes) {
    if (bytes.size() < 10 || bytes[0] != 'I' || bytes[1] != 'D' || bytes[2] != '3') return 0;
    size_t body = 0;
    for (int i = 6; i < 10; ++i) body = (body << 7) | (bytes[i] & 0x7F);  // sync-safe integer
    const bool footer = (bytes[5] & 0x10) != 0;
    return 10 + body + (footer ? 10 : 0);
}

// The first offset at or after `from` (within a bounded window) where two frames follow each
// other, or a last frame ends the data: where the audio starts after a tag and its padding.
std::optional<size_t> FindAudio(std::span<const uint8_t> bytes, size_t from) {
    constexpr size_t kWindow = 64 * 1024;
    for (size_t at = from; at < bytes.size() && at < from + kWindow; ++at) {
        auto h = ReadHeader(bytes, at);
        if (!h) continue;
        const size_t next = at + h->length;
        if (next >= bytes.size() || ReadHeader(bytes, next)) return at;
    }
    return std::nullopt;
}

}  // namespace

engine::Result<Mp3Info> ProbeMp3(std::span<const uint8_t> bytes) {
    const size_t tag = Id3Size(bytes);
    if (tag == 0 && !ReadHeader(bytes, 0))
        return engine::Result<Mp3Info>::Fail(
            "not an MP3 stream (no ID3 tag or MPEG audio frame at the start)");
    Mp3Info info;
    auto start = tag == 0 ? std::optional<size_t>(0) : FindAudio(bytes, tag);
    if (!start) return info;  // a tag alone: playable length unknown
    double seconds = 0.0;
    size_t at = *start;
    while (auto h = ReadHeader(bytes, at)) {
        if (at + h->length > bytes.size()) break;  // a cut-off last frame does not play
        seconds += static_cast<double>(h->samples) / h->sampleRate;
        ++info.frames;
        at += h->length;
    }
    info.seconds = static_cast<float>(seconds);
    return info;
}

engine::Result<Mp3Info> ProbeMp3File(const std::filesystem::path& file, uintmax_t maxBytes) {
    using R = engine::Result<Mp3Info>;
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return R::Fail("cannot read " + file.string() + ": " + ec.message());
    if (size > maxBytes) return R::Fail("too large to load (" + std::to_string(size) + " bytes)");
    std::ifstream in(file, std::ios::binary);
    if (!in) return R::Fail("cannot open " + file.string());
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return ProbeMp3(bytes);
}

}  // namespace game
