/*
 * Converts bytes to Base64 text and back, three bytes to four characters at a time. Both
 * directions share one alphabet, from which the reverse table is built at compile time. Decoding
 * accepts only what encoding can produce, so each byte string has exactly one accepted text.
 */
#include "game/boot/Base64.h"

#include <array>
#include <cstdint>

namespace game {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kInvalid = -1;

// Every byte value gets an entry, so any input character can index the table without a range
// check.
constexpr std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> table{};
    for (auto& v : table) v = kInvalid;
    for (size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}

constexpr std::array<int8_t, 256> kDecode = MakeDecodeTable();

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The casts stop a byte of 0x80 or more from being sign-extended over its neighbours.
        uint32_t n = static_cast<uint8_t>(bytes[i]) << 16 | static_cast<uint8_t>(bytes[i + 1]) << 8 |
                     static_cast<uint8_t>(bytes[i + 2]);
        out += kAlphabet[n >> 18 & 63];
        out += kAlphabet[n >> 12 & 63];
        out += kAlphabet[n >> 6 & 63];
        out += kAlphabet[n & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest == 1) {
        uint32_t n = static_cast<uint8_t>(bytes[i]) << 16;
        out += kAlphabet[n >> 18 & 63];
        out += kAlphabet[n >> 12 & 63];
        out += "==";
    } else if (rest == 2) {
        uint32_t n = static_cast<uint8_t>(bytes[i]) << 16 | static_cast<uint8_t>(bytes[i + 1]) << 8;
        out += kAlphabet[n >> 18 & 63];
        out += kAlphabet[n >> 12 & 63];
        out += kAlphabet[n >> 6 & 63];
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    if (!text.empty() && text.back() == '=')
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        // Only the last group may be short; "=" is not in the alphabet, so padding anywhere else
        // fails the lookup below.
        size_t digits = last ? 4 - padding : 4;
        uint32_t n = 0;
        for (size_t j = 0; j < 4; ++j) {
            int8_t v = 0;
            if (j < digits) {
                v = kDecode[static_cast<uint8_t>(text[i + j])];
                if (v == kInvalid) return std::nullopt;
            }
            // Padding positions shift in zeros, which keeps the bytes at the same place in n for
            // every group length.
            n = n << 6 | static_cast<uint32_t>(v);
        }
        out += static_cast<char>(n >> 16 & 0xFF);
        if (digits == 2) {
            // "QQ==" gives n = 0x410000 and decodes to "A"; "QR==" gives 0x411000 and is refused,
            // as it would be a second spelling of the same byte.
            if ((n & 0xFFFF) != 0) return std::nullopt;  // bits beyond the last byte must be zero
            break;
        }
        out += static_cast<char>(n >> 8 & 0xFF);
        if (digits == 3) {
            if ((n & 0xFF) != 0) return std::nullopt;
            break;
        }
        out += static_cast<char>(n & 0xFF);
    }
    return out;
}

}  // namespace game
