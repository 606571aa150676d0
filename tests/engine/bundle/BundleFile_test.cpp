// The bundle file format: what packs reads back, and every way a damaged or foreign file is refused.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/bundle/BundleFile.h"
#include "engine/bundle/BundleScene.h"
#include "engine/bundle/BundleTool.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::BundleFile;

// The damage cases count on these sizes. The eight-letter name puts the entry count at byte 24 and
// the table at 28, and the long second entry leaves room to cut or flip bytes near the end without
// reaching the table.
BundleFile Sample() {
    BundleFile b;
    b.name = "hillroad";
    // The explicit length 3 keeps the leading zero byte, which would otherwise end the text at
    // once. The data is then 5003 bytes and covers zero, control and high bytes.
    b.entries = {{"scene.json", R"({"name":"hillroad","builder":"test","assets":["road.json"]})"},
                 {"road.json", std::string(5000, 'r') + std::string("\0\x01\xff", 3)}};
    return b;
}

// Binary mode keeps the bytes as given, and the temporary stream is closed before the function
// returns.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

TEST(BundleFileTest, WhatIsWrittenReadsBackByteForByte) {
    const BundleFile b = Sample();
    auto back = BundleFile::Parse(b.Serialize());
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(back->name, "hillroad");
    ASSERT_EQ(back->entries.size(), 2u);
    EXPECT_EQ(back->entries[1].data, b.entries[1].data);
    auto scene = engine::BundleScene::Of(*back);
    ASSERT_TRUE(scene) << scene.error();
    EXPECT_EQ(scene->builder, "test");
}

// One way to spoil a good image: apply gets its own copy of the bytes and returns the damaged one,
// and message is a part of the error that Parse must give.
struct Damage {
    const char* what;
    std::function<std::string(std::string)> apply;
    const char* message;
};

class BundleDamageTest : public ::testing::TestWithParam<Damage> {};

TEST_P(BundleDamageTest, IsRefusedWithAClearMessage) {
    const std::string image = GetParam().apply(Sample().Serialize());
    auto parsed = BundleFile::Parse(image);
    // This must stop the test when parsing succeeds, because error() is read next.
    ASSERT_FALSE(parsed) << GetParam().what;
    EXPECT_NE(parsed.error().find(GetParam().message), std::string::npos) << parsed.error();
}

// Overwrites four bytes in place, lowest byte first, so 2 becomes 02 00 00 00. The caller must
// keep at + 4 within the text.
std::string SetU32(std::string s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
    return s;
}

// Offsets follow the layout of Sample: 8 bytes of magic, the version at 8, the name length at 12,
// the name at 16, the entry count at 24 and the table at 28. Cutting at 14 thus ends inside the
// name length, and at 40 inside the first entry's name. The second entry's size sits at 28 + 30 +
// 4 + 9 + 8 = 79, and 0x00100000 claims 1 MiB from a file of about 5 KB.
INSTANTIATE_TEST_SUITE_P(
    Files, BundleDamageTest,
    ::testing::Values(
        Damage{"empty", [](std::string) { return std::string(); }, "not a bundle"},
        Damage{"foreign", [](std::string) { return std::string("PK\x03\x04 a zip file, not ours at all"); },
               "not a bundle"},
        Damage{"half the magic", [](std::string s) { return s.substr(0, 4); }, "truncated"},
        Damage{"cut in the header", [](std::string s) { return s.substr(0, 14); }, "truncated"},
        Damage{"cut in the table", [](std::string s) { return s.substr(0, 40); }, "truncated"},
        Damage{"cut in the data", [](std::string s) { return s.substr(0, s.size() - 100); }, "truncated"},
        Damage{"last byte missing", [](std::string s) { return s.substr(0, s.size() - 1); }, "truncated"},
        Damage{"bytes appended", [](std::string s) { return s + "junk"; }, "after the checksum"},
        Damage{"a data byte flipped",
               [](std::string s) {
                   // This lands in the data of road.json, where lengths and names stay valid, so
                   // the checksum has to catch it.
                   s[s.size() - 200] ^= 0x20;
                   return s;
               },
               "checksum"},
        Damage{"checksum flipped",
               [](std::string s) {
                   // The image ends with the checksum, so here the stored sum is wrong and the
                   // data is intact.
                   s.back() ^= 1;
                   return s;
               },
               "checksum"},
        Damage{"newer format", [](std::string s) { return SetU32(s, 8, 2); }, "format version 2"},
        Damage{"huge name length", [](std::string s) { return SetU32(s, 12, 0xffffffffu); }, "name length"},
        Damage{"huge entry count", [](std::string s) { return SetU32(s, 24, 0x7fffffffu); }, "entries"},
        Damage{"entry size past the end",
               [](std::string s) {
                   // The table starts at 28: "scene.json" (4 + 10 + 8 + 8), then "road.json"'s size.
                   return SetU32(s, 28 + 30 + 4 + 9 + 8, 0x00100000u);
               },
               "truncated"}));

TEST(BundleSceneTest, TheDescriptionMustMatchItsBundle) {
    BundleFile b = Sample();
    // The description inside still says "hillroad", so the two names disagree.
    b.name = "other";
    EXPECT_FALSE(engine::BundleScene::Of(b));
    b = Sample();
    b.entries.pop_back();  // the named asset is missing
    auto scene = engine::BundleScene::Of(b);
    ASSERT_FALSE(scene);
    EXPECT_NE(scene.error().find("road.json"), std::string::npos);
    // In order: no text, an array instead of an object, a space in the name, an empty builder, an
    // asset that is not a text, and broken JSON.
    for (const char* bad : {"", "[]", R"({"name":"a b","builder":"x"})", R"({"name":"a","builder":""})",
                            R"({"name":"a","builder":"x","assets":[1]})", "{not json"})
        EXPECT_FALSE(engine::BundleScene::Parse(bad)) << bad;
}

// Run returns 0 on success, 1 when the work fails and 2 for an unknown command.
TEST(BundleToolTest, PacksInspectsAndVerifies) {
    testsupport::TempFolder dir;
    const auto src = dir.path() / "src";
    std::filesystem::create_directories(src);
    Write(src / "scene.json", R"({"name":"hillroad","builder":"test","assets":["road.json"]})");
    Write(src / "road.json", R"({"pieces":[]})");
    // The description does not list this file, so inspect must not show it later.
    Write(src / "notes.txt", "not named, not packed");
    const std::string out = (dir.path() / "hill.vbundle").string();
    std::ostringstream o, e;
    ASSERT_EQ(engine::BundleTool::Run({"pack", src.string(), out}, o, e), 0) << e.str();
    std::ostringstream io, ie;
    ASSERT_EQ(engine::BundleTool::Run({"inspect", out}, io, ie), 0) << ie.str();
    EXPECT_NE(io.str().find("name: hillroad"), std::string::npos) << io.str();
    // The text {"pieces":[]} is 13 bytes long.
    EXPECT_NE(io.str().find("road.json  13 bytes"), std::string::npos) << io.str();
    EXPECT_NE(io.str().find(" ok"), std::string::npos);
    EXPECT_EQ(io.str().find("notes.txt"), std::string::npos);
    std::ostringstream vo, ve;
    EXPECT_EQ(engine::BundleTool::Run({"verify", out}, vo, ve), 0);

    // Cut short: verify says why and fails.
    std::string image;
    {
        std::ifstream in(out, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        image = s.str();
    }
    Write(out, image.substr(0, image.size() / 2));
    std::ostringstream bo, be;
    EXPECT_EQ(engine::BundleTool::Run({"verify", out}, bo, be), 1);
    // The reason is looked for in the normal output, not in the error stream.
    EXPECT_NE(bo.str().find("truncated"), std::string::npos) << bo.str();

    // A folder whose description names a missing asset packs nothing.
    Write(src / "scene.json", R"({"name":"hillroad","builder":"test","assets":["gone.json"]})");
    std::ostringstream po, pe;
    EXPECT_EQ(engine::BundleTool::Run({"pack", src.string(), (dir.path() / "x.vbundle").string()}, po, pe),
              1);
    // A failed pack must not leave a file behind.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.vbundle"));
    std::ostringstream uo, ue;
    EXPECT_EQ(engine::BundleTool::Run({"frobnicate"}, uo, ue), 2);
}

}  // namespace
