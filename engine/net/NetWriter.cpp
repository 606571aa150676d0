/*
 * Appends values to one growing byte vector in the layout NetReader expects. No types or field
 * names are written, so the reader must ask for the same fields in the same order.
 */
#include "engine/net/NetWriter.h"

#include <bit>
#include <cstring>

namespace engine {

void NetWriter::WriteFloat(float f) {
    const uint32_t bits = std::bit_cast<uint32_t>(f);
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void NetWriter::WriteVarUInt(uint64_t v) {
    while (v >= 0x80) {
        // The high bit says that more bytes follow: 300 becomes AC 02.
        bytes_.push_back(static_cast<uint8_t>(v | 0x80));
        v >>= 7;
    }
    bytes_.push_back(static_cast<uint8_t>(v));
}

void NetWriter::WriteVarInt(int64_t v) {
    // The shift by 63 gives all ones for negatives, so 0, -1, 1, -2 map to 0, 1, 2, 3 and small
    // magnitudes stay short.
    WriteVarUInt((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63));
}

void NetWriter::WriteString(std::string_view text) {
    WriteVarUInt(text.size());
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void NetWriter::WriteVector3(const glm::vec3& v) {
    WriteFloat(v.x);
    WriteFloat(v.y);
    WriteFloat(v.z);
}

void NetWriter::WriteQuaternion(const glm::quat& q) {
    WriteFloat(q.x);
    WriteFloat(q.y);
    WriteFloat(q.z);
    WriteFloat(q.w);
}

void NetWriter::WriteColor(const Color& c) {
    WriteFloat(c.r);
    WriteFloat(c.g);
    WriteFloat(c.b);
    WriteFloat(c.a);
}

}  // namespace engine
