/*
 * Generates pictures by name with SpriteArt and judges them by their pixels, with no stored
 * pictures to compare against. Difference measures how far apart two pictures are, and InkedPixels
 * counts the solid pixels in a rectangle. Some names come from the game's JSON assets, so an entry
 * added there is tested too; others are written out here. The last test reads the city atlas
 * through the UV functions of content::city, which ties the drawn layout to the one the meshes
 * use.
 */
#include "frontend/art/SpriteArt.h"

#include "content/drive/city/CityMesh.h"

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

// The path starts from VORNIK_SOURCE_DIR, which the build has to define. If the file can't be
// opened, parse finds no input and throws, which fails the test.
nlohmann::json ReadAsset(const char* file) {
    std::ifstream in(std::string(VORNIK_SOURCE_DIR) + "/assets/" + file);
    return nlohmann::json::parse(in);
}

// Mean absolute difference per channel in [0, 255], over premultiplied colours so clear pixels compare equal.
double Difference(const SpriteImage& a, const SpriteImage& b) {
    // Pictures of different size count as wholly different, which also keeps the loop from reading
    // past the end of the smaller one.
    if (a.width != b.width || a.height != b.height) return 255.0;
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); i += 4)
        for (int c = 0; c < 4; ++c) {
            // Colour is scaled by alpha and alpha is taken as it is: 200 at alpha 51 becomes 40,
            // and any colour at alpha 0 becomes 0.
            double pa = c == 3 ? a.pixels[i + 3] : a.pixels[i + c] * a.pixels[i + 3] / 255.0;
            double pb = c == 3 ? b.pixels[i + 3] : b.pixels[i + c] * b.pixels[i + 3] / 255.0;
            sum += std::abs(pa - pb);
        }
    // The sum is spread over all bytes, alpha included: a difference of 12 in just one of the four
    // channels of every pixel gives 3.0.
    return sum / static_cast<double>(a.pixels.size());
}

// Counts pixels more than half opaque, whatever their colour, so white ink counts as well. x1 and
// y1 lie just outside the rectangle.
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
    // Frees the fonts when the suite ends and does not leave them to static destruction.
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
    // The size each list's pictures must have; a list whose pictures change size has to be changed
    // here too.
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
            // ASSERT leaves the test at once, so the image is not dereferenced when there is none.
            ASSERT_TRUE(image) << name;
            EXPECT_EQ(image->width, size.width) << name;
            EXPECT_EQ(image->height, size.height) << name;
            EXPECT_EQ(image->pixels.size(), static_cast<std::size_t>(size.width) * size.height * 4) << name;
            images.push_back(std::move(*image));
        }
        // With fewer than two pictures the loop below would compare nothing and pass.
        ASSERT_GE(images.size(), 2u);
        for (std::size_t i = 1; i < images.size(); ++i)
            EXPECT_GT(Difference(images[i - 1], images[i]), 3.0) << lists.at(size.list)[i];
    }
}

TEST_F(SpriteArtTest, ClearNoneEntriesAndInkedVariants) {
    for (const char* none : {"decals/none", "emoji/none", "stickers/none"}) {
        std::optional<SpriteImage> image = art->Generate(none);
        // A "none" entry is a real picture that happens to be clear, unlike an unknown name, for
        // which Generate returns nothing.
        ASSERT_TRUE(image) << none;
        EXPECT_EQ(InkedPixels(*image, 0, 0, image->width, image->height), 0) << none;
    }
    for (const char* drawn : {"decals/decal01", "emoji/figure01", "stickers/sticker01", "pelak/letter00"}) {
        std::optional<SpriteImage> image = art->Generate(drawn);
        ASSERT_TRUE(image) << drawn;
        // At least a fiftieth of the picture has to be solid: for 64×96 that is more than 6144 /
        // 50 = 122 pixels.
        EXPECT_GT(InkedPixels(*image, 0, 0, image->width, image->height), image->width * image->height / 50)
            << drawn;
    }
}

TEST_F(SpriteArtTest, PlateDigitsHaveInkInTheirMiddleAndLettersAreAllDistinct) {
    // In a 64×96 cell the middle third is x 21 to 41 and y 32 to 63; the edge check takes the top
    // two and the bottom two rows.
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
        // The number is padded to two digits, since "pelak/letter1" is not a known name. The
        // fifteen letters are 00 to 14.
        std::snprintf(name, sizeof name, "pelak/letter%02d", i);
        letters.push_back(*art->Generate(name));
    }
    // Compares every pair, 15 × 14 / 2 = 105 of them, because any two letters may stand on a plate
    // and must be told apart.
    for (std::size_t i = 0; i < letters.size(); ++i)
        for (std::size_t j = i + 1; j < letters.size(); ++j)
            EXPECT_GT(Difference(letters[i], letters[j]), 2.0) << i << " vs " << j;
}

TEST_F(SpriteArtTest, MakersGetDifferentBadges) {
    nlohmann::json cars = ReadAsset("catalogue.json").at("cars");
    std::vector<std::string> logos;
    for (const auto& car : cars) {
        std::string logo = car.at("logo").get<std::string>();
        // Cars may share a logo, and a repeated one would be compared with itself and fail, so
        // each is kept once, in catalogue order.
        if (std::find(logos.begin(), logos.end(), logo) == logos.end()) logos.push_back(logo);
    }
    ASSERT_GE(logos.size(), 2u);
    std::vector<SpriteImage> badges;
    for (const std::string& logo : logos) {
        std::optional<SpriteImage> badge = art->Generate(logo);
        ASSERT_TRUE(badge) << logo;
        EXPECT_EQ(badge->width, 128);
        // The middle 64×64 square has to be nearly full: more than 4096 × 9 / 10 = 3686 solid
        // pixels.
        EXPECT_GT(InkedPixels(*badge, 32, 32, 96, 96), 64 * 64 * 9 / 10) << logo;
        badges.push_back(std::move(*badge));
    }
    for (std::size_t i = 1; i < badges.size(); ++i)
        EXPECT_GT(Difference(badges[i - 1], badges[i]), 3.0) << logos[i];
}

// Near misses of real names: numbers out of range, not padded or not numeric, a .png ending
// missing or a name left empty, and a path that climbs out of its folder. Generate has to match
// the whole name and not just its beginning.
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
                             "loading/moon.png",
                             "loading/city",
                             "loading/.png"})
        EXPECT_FALSE(art->Generate(name)) << name;
}

TEST_F(SpriteArtTest, TheUiIconsAreWhiteSoTheirTintShows) {
    for (const char* name : {"ui/knob", "ui/circle", "ui/ring", "ui/check", "ui/star", "ui/arrow-left"}) {
        std::optional<SpriteImage> icon = art->Generate(name);
        ASSERT_TRUE(icon) << name;
        // A point just left of the centre, on the middle row.
        const std::uint8_t* centreLeft = icon->At(icon->width / 2 - 2, icon->height / 2);
        // An icon may be open at its centre, and the colour of a clear pixel says nothing, so only
        // a nearly opaque one is judged. The channels then have to average above 180.
        if (centreLeft[3] > 200) {
            EXPECT_GT(centreLeft[0] + centreLeft[1] + centreLeft[2], 3 * 180) << name;
        }
        EXPECT_GT(InkedPixels(*icon, 0, 0, icon->width, icon->height), 100) << name;
    }
}

// The loading panel's pictures: one per map, opaque, each its own scene.
TEST_F(SpriteArtTest, EveryMapHasItsOwnLoadingPicture) {
    std::vector<SpriteImage> pictures;
    for (const char* map : {"garage", "city", "airport", "mountain", "parking"}) {
        std::optional<SpriteImage> picture = art->Generate(std::string("loading/") + map + ".png");
        ASSERT_TRUE(picture) << map;
        EXPECT_EQ(picture->width, 640) << map;
        EXPECT_EQ(picture->height, 360) << map;
        EXPECT_FALSE(picture->transparent()) << map;
        // Each picture is compared with all those before it, so the five maps make 10 pairs.
        for (const SpriteImage& other : pictures) EXPECT_GT(Difference(other, *picture), 20.0) << map;
        pictures.push_back(std::move(*picture));
    }
}

// The characters are drawn in dark ink on every plate board: each board is light where they stand.
TEST_F(SpriteArtTest, EveryPlateBoardIsLightUnderTheCharacters) {
    for (int frame = 0; frame < 4; ++frame) {
        std::optional<SpriteImage> board = art->Generate("pelak/frame" + std::to_string(frame));
        ASSERT_TRUE(board);
        // Three points along row 28, the middle of a board 56 pixels high.
        for (int x : {60, 120, 180}) {
            const std::uint8_t* p = board->At(x, 28);
            // The Rec. 709 weights add up to 1 and are applied to the stored bytes as they are, so
            // a grey of 128 passes with 0.502 and 127 fails with 0.498.
            const double luminance = (0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]) / 255.0;
            EXPECT_GT(luminance, 0.5) << "frame " << frame << " x " << x;
        }
    }
}

// The city's meshes point at the atlas by the layout the city builder assumes: a colour's point shows
// that colour, and each picture's slot is drawn (not left blank) and differs from the others.
TEST_F(SpriteArtTest, TheCityAtlasHoldsTheColoursAndPicturesWhereTheCityLooks) {
    const auto atlas = art->Generate(content::city::kAtlas);
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->width, content::city::kAtlasSize);
    ASSERT_EQ(atlas->height, content::city::kAtlasSize);
    EXPECT_FALSE(atlas->transparent());
    // UVs count upwards from the bottom and picture rows downwards from the top, so v is turned
    // over: v = 0.75 in a picture 400 high is row 100.
    auto texel = [&](glm::vec2 uv) {
        const int x = static_cast<int>(uv.x * static_cast<float>(atlas->width));
        const int y = static_cast<int>((1.0f - uv.y) * static_cast<float>(atlas->height));
        return atlas->At(x, y);
    };
    const engine::Color colours[] = {{0.0f, 0.0f, 0.0f, 1.0f},   {1.0f, 1.0f, 1.0f, 1.0f},
                                     {0.62f, 0.6f, 0.56f, 1.0f}, {0.95f, 0.78f, 0.15f, 1.0f},
                                     {0.2f, 0.45f, 0.6f, 1.0f},  {0.8f, 0.12f, 0.1f, 1.0f}};
    for (const engine::Color& c : colours) {
        // Each channel may be off by 5 steps: 0.62 is 158.1, so 154 to 163 pass.
        const std::uint8_t* p = texel(content::city::ColourUv(c));
        EXPECT_NEAR(p[0], c.r * 255.0f, 5.0f);
        EXPECT_NEAR(p[1], c.g * 255.0f, 5.0f);
        EXPECT_NEAR(p[2], c.b * 255.0f, 5.0f);
    }
    // The night's picture is the same, darker.
    const auto night = art->Generate(content::city::kAtlasNight);
    ASSERT_TRUE(night);
    ASSERT_EQ(night->pixels.size(), atlas->pixels.size());
    const std::uint8_t* white = texel(content::city::ColourUv(engine::Color::White()));
    // The byte offset of the white point in the day atlas is used again for the night one, which
    // works because both have the same size, as asserted above.
    const std::size_t at = static_cast<std::size_t>(white - atlas->pixels.data());
    // 255 × 0.42 = 107.1, so 105 to 110 pass; only the colour is darkened and alpha stays full.
    EXPECT_NEAR(night->pixels[at], 255 * 0.42, 3);
    EXPECT_EQ(night->pixels[at + 3], 255);
    using content::city::Picture;
    std::vector<SpriteImage> slots;
    // Runs up to Picture::Count, so a picture added before it in the enum is checked as well.
    for (int p = 0; p < static_cast<int>(Picture::Count); ++p) {
        // u = 0 and v = 1 is the slot's top left corner, from which the rows are read downwards.
        const glm::vec2 corner = content::city::PictureUv(static_cast<Picture>(p), 0.0f, 1.0f);
        const int x0 = static_cast<int>(corner.x * atlas->width),
                  y0 = static_cast<int>((1.0f - corner.y) * atlas->height);
        SpriteImage slot;
        slot.width = slot.height = content::city::kSlotSize - 2;
        for (int y = 0; y < slot.height; ++y)
            for (int x = 0; x < slot.width; ++x) {
                const std::uint8_t* q = atlas->At(x0 + x, y0 + y);
                slot.pixels.insert(slot.pixels.end(), q, q + 4);
            }
        // Two slots left blank would differ by 0 and fail here.
        for (std::size_t i = 0; i < slots.size(); ++i)
            EXPECT_GT(Difference(slot, slots[i]), 3.0) << p << " vs " << i;
        slots.push_back(std::move(slot));
    }
}

}  // namespace
}  // namespace frontend
