#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"

namespace engine {

/// Builds one network message: 4-byte little-endian floats, 1-byte booleans, variable-length
/// integers (7 bits a byte, low first; signed ones zig-zag coded), texts as a length and UTF-8
/// bytes, vectors and quaternions as their float components, colours as four floats (r, g, b, a).
class NetWriter {
public:
    void WriteByte(uint8_t b) { bytes_.push_back(b); }
    void WriteBool(bool b) { bytes_.push_back(b ? 1 : 0); }
    void WriteFloat(float f);
    void WriteVarUInt(uint64_t v);
    void WriteVarInt(int64_t v);
    void WriteString(std::string_view text);
    void WriteVector3(const glm::vec3& v);
    /// x, y, z, w.
    void WriteQuaternion(const glm::quat& q);
    void WriteColor(const Color& c);
    void WriteBytes(const uint8_t* data, size_t size) { bytes_.insert(bytes_.end(), data, data + size); }

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t>& bytes() { return bytes_; }
    size_t size() const { return bytes_.size(); }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace engine
