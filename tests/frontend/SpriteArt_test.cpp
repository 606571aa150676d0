#include "frontend/art/SpriteArt.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace frontend {
namespace {

nlohmann::json ReadAsset(const char* file) {
    std::ifstream in(std::string(VORNIK_SOURCE_DIR) + "/assets/" + file);
    return nlohmann::json::parse(in);
}

// Mean absolute difference per channel in [0, 255], over premultiplied colours so clear pixels compare equal.
double Difference(const SpriteImage& a, const SpriteImage& b) {
    if (a.width != b.width || a.height != b.height) return 255.0;
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); i += 4)
        for (int c = 0; c < 4; ++c) {
            double pa = c == 3 ? a.pixels[i + 3] : a.pixels[i + c] * a.pixels[i + 3] / 255.0;
            double pb = c == 3 ? b.pixels[i + 3] : b.pixels[i + c] * b.pixels[i + 3] / 255.0;
            sum += std::abs(pa - pb);
        }
    return sum / static_cast<double>(a.pixels.size());
}

int InkedPixels(const SpriteImage& image, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += image.At(x, y)[3] > 128;
    return n;
}

class SpriteArtTest : public testing::Test {
protected:
    // The fonts load once for the suite.
    static void SetUpTestSuite() { art = std::make_unique<SpriteArt>(); }
    static void TearDownTestSuite() { art.reset(); }
    static std::unique_ptr<SpriteArt> art;
};
std::unique_ptr<SpriteArt> SpriteArtTest::art;

TEST_F(SpriteArtTest, EveryListedNameHasAPictureOfItsSizeAndDiffersFromItsNeighbours) {
    ASSERT_TRUE(art->hasFonts());
    struct Size {
        const char* list;
        int width, height;
    };
    const Size sizes[] = {{"PelakNumbers", 64, 96},    {"PelakAlphabets", 64, 96},
                          {"PelakTextures", 256, 56},  {"CarDecals", 256, 256},
                          {"EmojiTextures", 128, 128}, {"BehindWindowSprites", 256, 128},
                          {"BodyCubeMap", 64, 32}};
    nlohmann::json lists = ReadAsset("variants.json").at("lists");
    for (const Size& size : sizes) {
        SCOPED_TRACE(size.list);
        std::vector<SpriteImage> images;
        for (const auto& name : lists.at(size.list)) {
            std::optional<SpriteImage> image = art->Generate(name.get<std::string>());
            ASSERT_TRUE(image) << name;
            EXPECT_EQ(image->width, size.width) << name;
            EXPECT_EQ(image->height, size.height) << name;
            EXPECT_EQ(image->pixels.size(), static_cast<std::size_t>(size.width) * size.height * 4) << name;
            images.push_back(std::move(*image));
        }
        ASSERT_GE(images.size(), 2u);
        for (std::size_t i = 1; i < images.size(); ++i)
            EXPECT_GT(Difference(images[i - 1], images[i]), 3.0) << lists.at(size.list)[i];
    }
}

TEST_F(SpriteArtTest, ClearNoneEntriesAndInkedVariants) {
    for (const char* none : {"decals/none", "emoji/none", "stickers/none"}) {
        std::optional<SpriteImage> image = art->Generate(none);
        ASSERT_TRUE(image) << none;
        EXPECT_EQ(InkedPixels(*image, 0, 0, image->width, image->height), 0) << none;
    }
    for (const char* drawn : {"decals/decal01", "emoji/figure01", "stickers/sticker01", "pelak/letter00"}) {
        std::optional<SpriteImage> image = art->Generate(drawn);
        ASSERT_TRUE(image) << drawn;
        EXPECT_GT(InkedPixels(*image, 0, 0, image->width, image->height), image->width * image->height / 50)
            << drawn;
    }
}

TEST_F(SpriteArtTest, PlateDigitsHaveInkInTheirMiddleAndLettersAreAllDistinct) {
    for (int d = 0; d < 10; ++d) {
        std::optional<SpriteImage> digit = art->Generate("pelak/digit" + std::to_string(d));
        ASSERT_TRUE(digit);
        // The middle third of the cell.
        EXPECT_GT(InkedPixels(*digit, 64 / 3, 96 / 3, 64 * 2 / 3, 96 * 2 / 3), 0) << d;
        // Nothing touches the cell's edge: characters sit apart on the plate.
        EXPECT_EQ(InkedPixels(*digit, 0, 0, 64, 2) + InkedPixels(*digit, 0, 94, 64, 96), 0) << d;
    }
    std::vector<SpriteImage> letters;
    for (int i = 0; i < 15; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "pelak/letter%02d", i);
        letters.push_back(*art->Generate(name));
    }
    for (std::size_t i = 0; i < letters.size(); ++i)
        for (std::size_t j = i + 1; j < letters.size(); ++j)
            EXPECT_GT(Difference(letters[i], letters[j]), 2.0) << i << " vs " << j;
}

TEST_F(SpriteArtTest, MakersGetDifferentBadges) {
    nlohmann::json cars = ReadAsset("catalogue.json").at("cars");
    std::vector<std::string> logos;
    for (const auto& car : cars) {
        std::string logo = car.at("logo").get<std::string>();
        if (std::find(logos.begin(), logos.end(), logo) == logos.end()) logos.push_back(logo);
    }
    ASSERT_GE(logos.size(), 2u);
    std::vector<SpriteImage> badges;
    for (const std::string& logo : logos) {
        std::optional<SpriteImage> badge = art->Generate(logo);
        ASSERT_TRUE(badge) << logo;
        EXPECT_EQ(badge->width, 128);
        EXPECT_GT(InkedPixels(*badge, 32, 32, 96, 96), 64 * 64 * 9 / 10) << logo;
        badges.push_back(std::move(*badge));
    }
    for (std::size_t i = 1; i < badges.size(); ++i)
        EXPECT_GT(Difference(badges[i - 1], badges[i]), 3.0) << logos[i];
}

TEST_F(SpriteArtTest, NamesNoGeneratorKnowsGiveNothing) {
    for (const char* name : {"",
                             "pelak/digit",
                             "pelak/digit10",
                             "pelak/digitX",
                             "pelak/letter15",
                             "pelak/letter1",
                             "pelak/frame4",
                             "decals/decal00",
                             "decals/decal24",
                             "decals/decal1",
                             "decals/",
                             "emoji/figure11",
                             "stickers/sticker20",
                             "cubemaps/moon",
                             "cubemaps/",
                             "logos/.png",
                             "logos/../../etc/passwd.png",
                             "logos/tarlan",
                             "ui/nothing",
                             "textures/wood",
                             "loading/city.png"})
        EXPECT_FALSE(art->Generate(name)) << name;
}

TEST_F(SpriteArtTest, TheUiIconsAreWhiteSoTheirTintShows) {
    for (const char* name : {"ui/knob", "ui/circle", "ui/ring", "ui/check", "ui/star", "ui/arrow-left"}) {
        std::optional<SpriteImage> icon = art->Generate(name);
        ASSERT_TRUE(icon) << name;
        const std::uint8_t* centreLeft = icon->At(icon->width / 2 - 2, icon->height / 2);
        if (centreLeft[3] > 200) {
            EXPECT_GT(centreLeft[0] + centreLeft[1] + centreLeft[2], 3 * 180) << name;
        }
        EXPECT_GT(InkedPixels(*icon, 0, 0, icon->width, icon->height), 100) << name;
    }
}

}  // namespace
}  // namespace frontend
