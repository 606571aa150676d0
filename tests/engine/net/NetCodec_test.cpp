#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"

namespace {

using engine::NetReader;
using engine::NetWriter;

TEST(NetCodec, EveryKindReadsBackAsWritten) {
    NetWriter w;
    w.WriteFloat(-3.25f);
    w.WriteBool(true);
    w.WriteVarUInt(0);
    w.WriteVarUInt(127);
    w.WriteVarUInt(128);
    w.WriteVarUInt(std::numeric_limits<uint64_t>::max());
    w.WriteVarInt(-1);
    w.WriteVarInt(std::numeric_limits<int64_t>::min());
    w.WriteString("ﺕﺎﻫ hotspot");
    w.WriteVector3({1, 2, 3});
    w.WriteQuaternion(glm::quat(0.5f, 0.1f, 0.2f, 0.3f));
    w.WriteColor(engine::Color(0, 0, 0, 0.5f));
    NetReader r(w.bytes());
    EXPECT_EQ(r.ReadFloat(), -3.25f);
    EXPECT_TRUE(r.ReadBool());
    EXPECT_EQ(r.ReadVarUInt(), 0u);
    EXPECT_EQ(r.ReadVarUInt(), 127u);
    EXPECT_EQ(r.ReadVarUInt(), 128u);
    EXPECT_EQ(r.ReadVarUInt(), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(r.ReadVarInt(), -1);
    EXPECT_EQ(r.ReadVarInt(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(r.ReadString(), "ﺕﺎﻫ hotspot");
    EXPECT_EQ(r.ReadVector3(), glm::vec3(1, 2, 3));
    const glm::quat q = r.ReadQuaternion();
    EXPECT_EQ(q.w, 0.5f);
    EXPECT_EQ(q.x, 0.1f);
    const engine::Color c = r.ReadColor();
    EXPECT_EQ(c.a, 0.5f);
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.atEnd());
}

TEST(NetCodec, WireSizesAreTheSmallOnes) {
    NetWriter w;
    w.WriteFloat(1.0f);
    EXPECT_EQ(w.size(), 4u);
    w.WriteBool(false);
    EXPECT_EQ(w.size(), 5u);
    w.WriteVarInt(3);  // small integers take one byte
    EXPECT_EQ(w.size(), 6u);
    w.WriteColor(engine::Color::White());
    EXPECT_EQ(w.size(), 22u);
}

// Each input is bad in its own way; each read must fail without reading past the end.
TEST(NetCodec, BadInputFailsTheReaderAndYieldsZeroValues) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int kind;  // 0 float, 1 bool, 2 varuint, 3 string
    };
    const Case cases[] = {
        {"truncated float", {0x00, 0x00, 0x80}, 0},
        {"NaN float", {0x00, 0x00, 0xC0, 0x7F}, 0},
        {"infinite float", {0x00, 0x00, 0x80, 0x7F}, 0},
        {"bool that is neither 0 nor 1", {0x02}, 1},
        {"varint without an end", {0x80, 0x80, 0x80}, 2},
        {"varint longer than 64 bits", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, 2},
        {"text longer than the packet", {0x05, 'a', 'b'}, 3},
        {"text of a huge length", {0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'a'}, 3},
        {"text that is not UTF-8", {0x02, 0xC0, 0x80}, 3},
        {"text with a surrogate", {0x03, 0xED, 0xA0, 0x80}, 3},
        {"empty packet", {}, 2},
    };
    for (const Case& c : cases) {
        NetReader r(c.bytes);
        switch (c.kind) {
            case 0:
                EXPECT_EQ(r.ReadFloat(), 0.0f) << c.what;
                break;
            case 1:
                EXPECT_FALSE(r.ReadBool()) << c.what;
                break;
            case 2:
                EXPECT_EQ(r.ReadVarUInt(), 0u) << c.what;
                break;
            default:
                EXPECT_EQ(r.ReadString(), "") << c.what;
                break;
        }
        EXPECT_FALSE(r.ok()) << c.what;
        // Once failed, it stays failed.
        r.ReadByte();
        EXPECT_FALSE(r.ok()) << c.what;
    }
}

TEST(NetCodec, RangeChecksFailOutOfRangeValues) {
    NetWriter w;
    w.WriteVarInt(70000);
    w.WriteVarUInt(9);
    NetReader r(w.bytes());
    EXPECT_EQ(r.ReadVarIntIn(-5, 5), 0);
    EXPECT_FALSE(r.ok());
    NetReader r2(std::span<const uint8_t>(w.bytes()).subspan(3));
    EXPECT_EQ(r2.ReadVarUIntBelow(9), 0u);
    EXPECT_FALSE(r2.ok());
}

TEST(NetCodec, RandomBytesNeverReadOutOfBounds) {
    std::mt19937 rng(7);
    for (int round = 0; round < 2000; ++round) {
        std::vector<uint8_t> bytes(rng() % 40);
        for (auto& b : bytes) b = static_cast<uint8_t>(rng());
        NetReader r(bytes);
        for (int i = 0; i < 20 && r.ok(); ++i) {
            switch (rng() % 5) {
                case 0:
                    r.ReadFloat();
                    break;
                case 1:
                    r.ReadBool();
                    break;
                case 2:
                    r.ReadVarInt();
                    break;
                case 3:
                    r.ReadString();
                    break;
                default:
                    r.ReadColor();
                    break;
            }
        }
        EXPECT_LE(r.remaining(), bytes.size());
    }
}

}  // namespace
