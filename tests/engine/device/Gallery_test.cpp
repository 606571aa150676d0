/*
 * Checks how pictures reach disk: copying into a gallery folder, capturing a frame to a file, and
 * writing pixels as PNG. The tests work in temporary folders and read the files back. Failures
 * come back as error results, and a capture takes two frames: the first writes the file, the next
 * calls the listener.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/FrameCapture.h"
#include "engine/device/GalleryFolder.h"
#include "engine/device/HeadlessFrameCapture.h"
#include "engine/device/PngFile.h"
#include "engine/render/Screen.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::GalleryFolder;

// A file that cannot be opened gives an empty string, so a comparison with expected content fails.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(GalleryFolder, PicturesAreCopiedUnderSafeNamesAndNeverOverwritten) {
    testsupport::TempFolder folder("vornik-gallery");
    const fs::path picture = folder.path() / "VornikGame_7.png";
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the copy reads them.
    std::ofstream(picture, std::ios::binary) << "first";
    const fs::path gallery = folder.path() / "Pictures" / "Vornik";  // made when missing
    auto first = GalleryFolder::Copy(picture, gallery);
    ASSERT_TRUE(first) << first.error();
    EXPECT_EQ(*first, gallery / "VornikGame_7.png");
    // Same name, new content: the second copy meets a name already taken in the gallery.
    std::ofstream(picture, std::ios::binary | std::ios::trunc) << "second";
    auto second = GalleryFolder::Copy(picture, gallery);
    ASSERT_TRUE(second) << second.error();
    // The counter goes before the extension, so the file keeps its type.
    EXPECT_EQ(*second, gallery / "VornikGame_7-1.png");
    EXPECT_EQ(Read(gallery / "VornikGame_7.png"), "first");
    EXPECT_EQ(Read(gallery / "VornikGame_7-1.png"), "second");

    EXPECT_FALSE(GalleryFolder::Copy(folder.path() / "missing.png", gallery));
    std::ofstream(folder.path() / "notes.txt") << "text";
    EXPECT_FALSE(GalleryFolder::Copy(folder.path() / "notes.txt", gallery));
    // A plain file stands where a parent folder is needed, so creating the folder below it must
    // fail.
    std::ofstream(folder.path() / "taken") << "a file where the folder should be";
    auto blocked = GalleryFolder::Copy(picture, folder.path() / "taken" / "Vornik");
    ASSERT_FALSE(blocked);
    EXPECT_NE(blocked.error().find("cannot make"), std::string::npos) << blocked.error();
    // The folder part is dropped, and spaces, the semicolon and the dollar sign each become an
    // underscore; the space and dollar sign before HOME give two in a row.
    EXPECT_EQ(GalleryFolder::FileName("../../a b;rm -rf $HOME.jpg"), "a_b_rm_-rf__HOME.jpg");
}

TEST(FrameCapture, AFrameAskedForIsWrittenAtItsEndAndAnsweredAtTheNextStart) {
    testsupport::TempFolder folder("vornik-capture");
    testsupport::HeadlessWorld w;
    engine::Screen::Of(w.engine).width = 64;
    engine::Screen::Of(w.engine).height = 36;
    engine::FrameCapture& capture = engine::FrameCapture::Of(w.engine);
    // One engine has one capture object, so repeated lookups return the same one.
    EXPECT_EQ(&capture, &engine::FrameCapture::Of(w.engine));
    std::vector<std::string> heard;
    capture.CaptureFrame(folder.path() / "a" / "one.png",
                         [&](engine::Result<void> r) { heard.push_back(r ? "one" : r.error()); });
    capture.CaptureFrame(folder.path() / "two.png",
                         [&](engine::Result<void> r) { heard.push_back(r ? "two" : r.error()); });
    EXPECT_TRUE(capture.waiting());
    w.Frames(1);
    // Waiting covers the writing only: it is already false here although the listeners have not
    // been called.
    EXPECT_FALSE(capture.waiting());
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(fs::exists(folder.path() / "a" / "one.png"));
    w.Frames(1);
    // Listeners are called in the order the captures were asked for.
    EXPECT_EQ(heard, (std::vector<std::string>{"one", "two"}));

    // The cast is unchecked and holds because a headless world uses the headless capture.
    static_cast<engine::HeadlessFrameCapture&>(capture).SetFailure("no pixels");
    capture.CaptureFrame(folder.path() / "three.png",
                         [&](engine::Result<void> r) { heard.push_back(r ? "three" : r.error()); });
    // One frame for the failed capture, a second for its answer.
    w.Frames(2);
    EXPECT_EQ(heard.back(), "no pixels");
    EXPECT_FALSE(fs::exists(folder.path() / "three.png"));
}

TEST(PngFile, ThePixelsMustMatchTheSize) {
    testsupport::TempFolder folder("vornik-png");
    // Three bytes per pixel: 2 x 2 x 3 = 12. The 3 x 2 picture below would need 18 and is refused.
    std::vector<std::uint8_t> pixels(2 * 2 * 3, 200);
    EXPECT_TRUE(engine::WritePng(folder.path() / "ok.png", 2, 2, pixels));
    // The PNG signature has one non-text byte before these three letters.
    EXPECT_EQ(Read(folder.path() / "ok.png").substr(1, 3), "PNG");
    EXPECT_FALSE(engine::WritePng(folder.path() / "short.png", 3, 2, pixels));
    EXPECT_FALSE(engine::WritePng(folder.path() / "none.png", 0, 2, pixels));
    EXPECT_FALSE(engine::WritePng(folder.path() / "ok.png" / "inside.png", 2, 2, pixels));
}

}  // namespace
