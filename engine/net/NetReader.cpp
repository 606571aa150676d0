/*
 * Decodes primitive values from a borrowed byte span, advancing pos_ as it goes. ReadByte,
 * ReadFloat, ReadString and ReadBytes test the bounds themselves, and the other reads are built on
 * them. ok_ only ever turns from true to false, so a caller may decode a whole message and test it
 * once.
 */
#include "engine/net/NetReader.h"

#include <bit>
#include <cmath>
#include <string_view>

namespace engine {

uint8_t NetReader::ReadByte() {
    if (!ok_ || pos_ >= data_.size()) {
        ok_ = false;
        return 0;
    }
    return data_[pos_++];
}

bool NetReader::ReadBool() {
    const uint8_t b = ReadByte();
    if (b > 1) ok_ = false;
    return ok_ && b == 1;
}

float NetReader::ReadFloat() {
    if (!ok_ || remaining() < 4) {
        ok_ = false;
        return 0.0f;
    }
    uint32_t bits = 0;
    // Assembled lowest byte first whatever the machine's order: 00 00 80 3F becomes 0x3F800000,
    // which is 1.0.
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(data_[pos_ + i]) << (8 * i);
    pos_ += 4;
    const float f = std::bit_cast<float>(bits);
    if (!std::isfinite(f)) {
        ok_ = false;
        return 0.0f;
    }
    return f;
}

uint64_t NetReader::ReadVarUInt() {
    uint64_t value = 0;
    // Seven bits per byte, ten bytes at most. AC 02 gives 0x2C | (2 << 7) = 300.
    for (int shift = 0; shift < 64; shift += 7) {
        const uint8_t b = ReadByte();
        if (!ok_) return 0;
        // The tenth byte may carry only the top bit.
        if (shift == 63 && b > 1) break;
        value |= static_cast<uint64_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) return value;
    }
    ok_ = false;
    return 0;
}

int64_t NetReader::ReadVarInt() {
    const uint64_t z = ReadVarUInt();
    // Undoes the zig-zag: the right side is 0 for even z and all ones for odd z, so 4 becomes 2
    // and 3 becomes -2.
    return static_cast<int64_t>((z >> 1) ^ (~(z & 1) + 1));
}

int64_t NetReader::ReadVarIntIn(int64_t min, int64_t max) {
    const int64_t v = ReadVarInt();
    if (v < min || v > max) {
        ok_ = false;
        return 0;
    }
    return v;
}

uint64_t NetReader::ReadVarUIntBelow(uint64_t limit) {
    const uint64_t v = ReadVarUInt();
    if (v >= limit) {
        ok_ = false;
        return 0;
    }
    return v;
}

std::string NetReader::ReadString(size_t maxBytes) {
    const uint64_t size = ReadVarUInt();
    // The size is compared as 64 bits before any cast, so a huge length cannot wrap into a small
    // one.
    if (!ok_ || size > maxBytes || size > remaining()) {
        ok_ = false;
        return {};
    }
    std::string text(reinterpret_cast<const char*>(data_.data() + pos_), static_cast<size_t>(size));
    pos_ += static_cast<size_t>(size);
    if (!IsValidUtf8(text)) {
        ok_ = false;
        return {};
    }
    return text;
}

glm::vec3 NetReader::ReadVector3() {
    const float x = ReadFloat();
    const float y = ReadFloat();
    const float z = ReadFloat();
    return {x, y, z};
}

glm::quat NetReader::ReadQuaternion() {
    // Separate locals fix the read order, which constructor arguments would leave unspecified; glm
    // takes w first, the wire has it last.
    const float x = ReadFloat();
    const float y = ReadFloat();
    const float z = ReadFloat();
    const float w = ReadFloat();
    return glm::quat(w, x, y, z);
}

Color NetReader::ReadColor() {
    const float r = ReadFloat();
    const float g = ReadFloat();
    const float b = ReadFloat();
    const float a = ReadFloat();
    return Color(r, g, b, a);
}

std::span<const uint8_t> NetReader::ReadBytes(size_t size) {
    if (!ok_ || size > remaining()) {
        ok_ = false;
        return {};
    }
    // A view into the packet, not a copy, so it must not outlive the packet's buffer.
    auto out = data_.subspan(pos_, size);
    pos_ += size;
    return out;
}

bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<uint8_t>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t n;
        uint32_t cp;
        if ((c & 0xE0) == 0xC0) {
            n = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // i + n is the index of the sequence's last byte, so a cut-off sequence is refused before
        // it is read.
        if (i + n >= text.size()) return false;
        for (size_t k = 1; k <= n; ++k) {
            const auto d = static_cast<uint8_t>(text[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // The smallest code point that needs n continuation bytes: C0 80 decodes to 0, below 0x80,
        // and is refused as overlong.
        static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n + 1;
    }
    return true;
}

}  // namespace engine
