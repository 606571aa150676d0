#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "engine/core/Result.h"

namespace game {

/// What the game learns of a music file before handing it to the audio source: that it is an
/// MP3 stream, and how long it plays. The frontend decodes the sound itself.
struct Mp3Info {
    /// Playing time summed over the MPEG audio frames; 0 when unknown (a tag without frames).
    float seconds = 0.0f;
    int frames = 0;
};

/// Accepts bytes that start with an ID3v2 tag or an MPEG audio frame header; the frames after the
/// tag are walked to measure the playing time. Anything else is refused with the reason.
engine::Result<Mp3Info> ProbeMp3(std::span<const uint8_t> bytes);
/// The same for a file; a file that cannot be read, or is larger than maxBytes, is refused.
engine::Result<Mp3Info> ProbeMp3File(const std::filesystem::path& file, uintmax_t maxBytes = 512u << 20);

}  // namespace game
