#pragma once

#include <string>

namespace engine {

/// A sound by name: a content path ("sfx/horn.wav"), a file path for the player's own music, or a
/// generated clip id. The frontend loads and plays it; headless, only the name matters.
struct AudioClip {
    std::string name;
    /// Seconds; 0 when unknown (then a non-looping play lasts until stopped).
    float length = 0.0f;

    AudioClip() = default;
    AudioClip(std::string clipName, float seconds = 0.0f) : name(std::move(clipName)), length(seconds) {}
    explicit operator bool() const { return !name.empty(); }
    friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

}  // namespace engine
