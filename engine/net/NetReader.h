#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"

namespace engine {

/// Reads what a NetWriter wrote, never past the end of the packet: every length and count is
/// checked against what is left, a float must be finite, a text must be valid UTF-8 of at most
/// kMaxString bytes. The first bad read marks the reader failed and every later read returns a
/// zero value, so a decoder reads all its fields and checks ok() once at the end.
class NetReader {
public:
    static constexpr size_t kMaxString = 1024;

    explicit NetReader(std::span<const uint8_t> data) : data_(data) {}

    uint8_t ReadByte();
    bool ReadBool();
    float ReadFloat();
    uint64_t ReadVarUInt();
    int64_t ReadVarInt();
    /// A variable-length integer that must lie in [min, max].
    int64_t ReadVarIntIn(int64_t min, int64_t max);
    /// A count or index below `limit`.
    uint64_t ReadVarUIntBelow(uint64_t limit);
    std::string ReadString(size_t maxBytes = kMaxString);
    glm::vec3 ReadVector3();
    glm::quat ReadQuaternion();
    Color ReadColor();
    /// The next `size` bytes (empty and failed when fewer are left).
    std::span<const uint8_t> ReadBytes(size_t size);

    bool ok() const { return ok_; }
    bool atEnd() const { return pos_ == data_.size(); }
    size_t remaining() const { return data_.size() - pos_; }
    /// Marks the reader failed (a decoder's own range check).
    void Fail() { ok_ = false; }

private:
    std::span<const uint8_t> data_;
    size_t pos_ = 0;
    bool ok_ = true;
};

/// Whether `text` is well-formed UTF-8 (no overlongs, no surrogates, at most U+10FFFF).
bool IsValidUtf8(std::string_view text);

}  // namespace engine
