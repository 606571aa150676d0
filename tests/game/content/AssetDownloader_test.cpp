// The mountain map's download offer against real HTTP servers on 127.0.0.1: the version file's
// cases, progress, the temporary file, refused bundles, remove and re-download.
#include <gtest/gtest.h>

#include <regex>

#include "engine/prefs/PlayerPrefs.h"
#include "game/content/VersionFile.h"
#include "tests/engine/http/LoopbackResponder.h"
#include "tests/game/content/DownloadWorld.h"

namespace {

using contenttest::ContentServer;
using contenttest::DownloadWorld;
using contenttest::MountainBundle;
using contenttest::ReadAll;
using game::AssetDownloader;

// A macro and not a function, because GTEST_SKIP returns from the function it stands in and has to
// leave the test body itself. Port 0 is how ContentServer reports that it did not start.
#define NEED_SERVER(server) \
    if ((server).port() == 0) GTEST_SKIP() << "no content server could be started"

// Follows one install from the locked offer to the unlocked map, checking widgets, stored values,
// the saved file and the progress texts.
TEST(AssetDownloaderTest, AFreshGameDownloadsTheBundleAndUnlocksTheMap) {
    ContentServer server;
    NEED_SERVER(server);
    // The first field is the lowest app build allowed, the second the bundle version. Build 3
    // meets the minimum of 1, and the line break at the end is tolerated.
    server.Put("chalosmap.version", "1,1\n");
    server.Put("chalosmap.vbundle", MountainBundle());
    DownloadWorld w;
    AssetDownloader& d = w.Open(server, "3");
    // Not installed: the offer is shown and the map is locked.
    EXPECT_TRUE(d.DownloadPanel->activeSelf());
    EXPECT_FALSE(d.LevelSelect->interactable);
    EXPECT_FALSE(d.CheckNewUpdateBtn->gameObject()->activeSelf());
    EXPECT_FALSE(d.DeleteBundleBtn->gameObject()->activeSelf());

    // Download returns true when the chain has ended, even with an error, so success needs the
    // separate check of installed.
    ASSERT_TRUE(w.Download());
    ASSERT_TRUE(w.installed()) << (w.errorShown() ? d.ErrorDownloadResponse->text : "no error shown");
    EXPECT_FALSE(d.DownloadPanel->activeSelf());
    EXPECT_TRUE(d.LevelSelect->interactable);
    EXPECT_TRUE(d.CheckNewUpdateBtn->gameObject()->activeSelf());
    EXPECT_TRUE(d.DeleteBundleBtn->gameObject()->activeSelf());
    // Two different numbers are kept: the bundle version 1 from the version file, and the app's
    // own build code 3, not the minimum build of 1.
    EXPECT_EQ(w.data().GetInt("chalosmap_Bundle"), 1);
    EXPECT_EQ(w.data().prefs().GetInt(AssetDownloader::BuildCodeKey), 3);
    EXPECT_EQ(d.bundlee, "1");
    // Compared inside EXPECT_TRUE, so a mismatch does not print the binary bytes of both bundles.
    EXPECT_TRUE(ReadAll(w.BundleFile()) == MountainBundle());
    // The download is collected under the ".part" name; after a success that file must be gone.
    EXPECT_FALSE(std::filesystem::exists(w.BundleFile().string() + ".part"));
    // Whole per cents only, from 0 to 100.
    ASSERT_FALSE(w.progressSeen.empty());
    EXPECT_EQ(w.progressSeen.front(), "0 %");
    EXPECT_EQ(w.progressSeen.back(), "100 %");
    for (const std::string& p : w.progressSeen)
        EXPECT_TRUE(std::regex_match(p, std::regex("[0-9]{1,3} %"))) << p;
}

// The downloader needs nothing beyond plain file serving. Here the version file has no final line
// break, and its second field, 2, becomes the stored version.
TEST(AssetDownloaderTest, WorksAgainstAPlainStaticServer) {
    ContentServer server(ContentServer::Kind::Python);
    NEED_SERVER(server);
    server.Put("chalosmap.version", "1,2");
    server.Put("chalosmap.vbundle", MountainBundle());
    DownloadWorld w;
    w.Open(server);
    ASSERT_TRUE(w.Download());
    EXPECT_TRUE(w.installed());
    EXPECT_EQ(w.data().GetInt("chalosmap_Bundle"), 2);
    EXPECT_TRUE(ReadAll(w.BundleFile()) == MountainBundle());
}

// One row of the table below: what the server announces, which build asks, and how the attempt
// must end.
struct VersionCase {
    const char* name;
    const char* versionFile;  // null: not on the server
    const char* buildCode;
    const char* shown;  // error text shown, null: installed
};

class VersionFileCases : public ::testing::TestWithParam<VersionCase> {};

// The bundle is on the server in every case, so the version file and the build code alone decide
// the outcome.
TEST_P(VersionFileCases, DecideTheDownload) {
    const VersionCase& c = GetParam();
    ContentServer server;
    NEED_SERVER(server);
    if (c.versionFile) server.Put("chalosmap.version", c.versionFile);
    server.Put("chalosmap.vbundle", MountainBundle());
    DownloadWorld w;
    w.Open(server, c.buildCode);
    ASSERT_TRUE(w.Download());
    if (!c.shown) {
        EXPECT_TRUE(w.installed());
        return;
    }
    EXPECT_FALSE(w.installed());
    EXPECT_TRUE(w.errorShown());
    EXPECT_EQ(w.d->ErrorDownloadResponse->text, c.shown);
    // After a failure the button is back for another try, the map stays locked and no bundle file
    // has been created.
    EXPECT_TRUE(w.downloadButtonShown());
    EXPECT_FALSE(w.d->LevelSelect->interactable);
    EXPECT_FALSE(std::filesystem::exists(w.BundleFile()));
}

// With "5,3" build 4 is below the minimum and refused, while build 5 equals it and passes. A
// missing file, a single field and text in place of numbers end with the same server error. The
// last argument names each test after its row, so the names must be unique and hold letters,
// digits or underscores only.
INSTANTIATE_TEST_SUITE_P(
    Downloads, VersionFileCases,
    ::testing::Values(
        VersionCase{"OldAppBuildIsRefused", "5,3", "4", AssetDownloader::UpdateGameText},
        VersionCase{"ExactMinimumBuildDownloads", "5,3", "5", nullptr},
        VersionCase{"FurtherFieldsAreIgnored", "1,3,extra,fields\n", "1", nullptr},
        VersionCase{"NoVersionFileIsAServerError", nullptr, "1", AssetDownloader::ServerErrorText},
        VersionCase{"OneFieldIsAServerError", "7", "1", AssetDownloader::ServerErrorText},
        VersionCase{"TextFieldsAreAServerError", "new,latest", "1", AssetDownloader::ServerErrorText}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AssetDownloaderTest, NoServerSaysCheckTheInternet) {
    int port = 0;
    {
        // Opened just to obtain a port and closed at the end of this block, so nothing listens
        // there when the download starts. A failed connection gives the internet text, unlike an
        // unusable answer, which gives the server error.
        httptest::LoopbackResponder closed("x");
        port = closed.port();
    }
    DownloadWorld w;
    const std::string base = "http://127.0.0.1:" + std::to_string(port) + "/content/";
    w.Open(base + "chalosmap.version", base + "chalosmap.vbundle", "1");
    ASSERT_TRUE(w.Download());
    EXPECT_EQ(w.d->ErrorDownloadResponse->text, AssetDownloader::NoInternetText);
    EXPECT_TRUE(w.downloadButtonShown());
    EXPECT_FALSE(w.installed());
}

// An update check compares the stored bundle version with the server's: 3 is greater than the
// stored 2, so the map is locked, and the new number is stored only after the next download.
TEST(AssetDownloaderTest, TheUpdateCheckLocksANewerBundleAndTheNextDownloadStoresIt) {
    ContentServer server;
    NEED_SERVER(server);
    server.Put("chalosmap.version", "5,3");
    server.Put("chalosmap.vbundle", MountainBundle(1));
    DownloadWorld w;
    // Sets up an installed map through the stored values alone; installed reads the flag, not the
    // file. The stored build code equals the one passed to Open, since a different build would
    // lock the map at opening.
    w.data().SetBool("chalosmap_Active", true);
    w.data().SetInt("chalosmap_Bundle", 2);
    w.data().prefs().SetInt(AssetDownloader::BuildCodeKey, 5);
    w.Open(server, "5");
    ASSERT_TRUE(w.installed());
    w.d->CheckNewUpdateBtn->onClick.Invoke();
    // The indicator is on right after the click, before another frame. The wait below depends on
    // this, because RunUntil tests its condition before it runs a frame.
    EXPECT_TRUE(w.d->LoadingNewUpdate->activeSelf());
    ASSERT_TRUE(w.RunUntil([&] { return !w.d->LoadingNewUpdate->activeSelf(); }));
    EXPECT_FALSE(w.installed());
    EXPECT_TRUE(w.d->DownloadPanel->activeSelf());
    EXPECT_FALSE(w.d->LevelSelect->interactable);
    ASSERT_TRUE(w.Download());
    EXPECT_TRUE(w.installed());
    EXPECT_EQ(w.data().GetInt("chalosmap_Bundle"), 3);
}

// Server version 2 equals the stored 2, so the map stays unlocked. The second check then finds no
// version file and must leave the map as it is, without an error panel, because the player still
// has a working copy.
TEST(AssetDownloaderTest, TheUpdateCheckIsSilentWhenNothingIsNewOrTheServerFails) {
    ContentServer server;
    NEED_SERVER(server);
    server.Put("chalosmap.version", "1,2");
    DownloadWorld w;
    w.data().SetBool("chalosmap_Active", true);
    w.data().SetInt("chalosmap_Bundle", 2);
    w.data().prefs().SetInt(AssetDownloader::BuildCodeKey, 1);
    w.Open(server, "1");
    w.d->CheckNewUpdateBtn->onClick.Invoke();
    ASSERT_TRUE(w.RunUntil([&] { return !w.d->LoadingNewUpdate->activeSelf(); }));
    EXPECT_TRUE(w.installed());
    std::filesystem::remove(server.content() / "chalosmap.version");  // now a 404
    w.d->CheckNewUpdateBtn->onClick.Invoke();
    ASSERT_TRUE(w.RunUntil([&] { return !w.d->LoadingNewUpdate->activeSelf(); }));
    EXPECT_TRUE(w.installed());
    EXPECT_FALSE(w.errorShown());
}

// Build 4 stored against build 5 running locks the map although it was marked as installed. The
// state is checked right after the one frame Open runs, so no server answer is waited for.
TEST(AssetDownloaderTest, ANewAppBuildLocksTheMapAtTheNextOpening) {
    DownloadWorld w;
    w.data().SetBool("chalosmap_Active", true);
    w.data().prefs().SetInt(AssetDownloader::BuildCodeKey, 4);
    w.Open("http://127.0.0.1:9/v", "http://127.0.0.1:9/b", "5");
    EXPECT_FALSE(w.installed());
    EXPECT_FALSE(w.d->LevelSelect->interactable);
    EXPECT_TRUE(w.d->DownloadPanel->activeSelf());
}

// Removing a map clears its installed state and brings the offer back but leaves the bundle on
// disk, so the next download has to write over an existing file.
TEST(AssetDownloaderTest, RemoveLocksTheMapAndANewDownloadReplacesTheFile) {
    ContentServer server;
    NEED_SERVER(server);
    server.Put("chalosmap.version", "1,1");
    server.Put("chalosmap.vbundle", MountainBundle());
    DownloadWorld w;
    w.Open(server);
    ASSERT_TRUE(w.Download());
    ASSERT_TRUE(w.installed());
    w.d->DeleteBundleBtn->onClick.Invoke();
    EXPECT_FALSE(w.installed());
    EXPECT_FALSE(w.d->LevelSelect->interactable);
    EXPECT_TRUE(w.d->DownloadPanel->activeSelf());
    EXPECT_TRUE(std::filesystem::exists(w.BundleFile()));  // the file itself stays

    server.Put("chalosmap.version", "1,2");
    // Variant 2 differs from the first bundle by two bytes at the end of one entry, so the final
    // comparison fails if the old file was kept.
    server.Put("chalosmap.vbundle", MountainBundle(2));
    ASSERT_TRUE(w.Download());
    EXPECT_TRUE(w.installed());
    EXPECT_EQ(w.data().GetInt("chalosmap_Bundle"), 2);
    EXPECT_TRUE(ReadAll(w.BundleFile()) == MountainBundle(2));
}

struct BadBundle {
    const char* name;
    // Takes the bytes of a good bundle and returns what the server will send in their place.
    std::function<std::string(std::string)> spoil;
};

class BadBundles : public ::testing::TestWithParam<BadBundle> {};

// Installs version 1, announces version 2 and serves a spoiled bundle for it. The refusal must
// leave the stored version at 1, the old file byte for byte and no temporary file, so the new
// bytes have to be judged before they replace anything.
TEST_P(BadBundles, AreRefusedAndThePreviousGoodFileIsKept) {
    ContentServer server;
    NEED_SERVER(server);
    server.Put("chalosmap.version", "1,1");
    server.Put("chalosmap.vbundle", MountainBundle());
    DownloadWorld w;
    w.Open(server);
    ASSERT_TRUE(w.Download());
    ASSERT_TRUE(w.installed());
    const std::string good = ReadAll(w.BundleFile());

    // A newer version is announced, but what arrives is damaged.
    server.Put("chalosmap.version", "1,2");
    // Spoils variant 1, whose bytes already differ from the installed bundle, so a wrongly
    // accepted file cannot pass for the old one.
    server.Put("chalosmap.vbundle", GetParam().spoil(MountainBundle(1)));
    w.d->CheckNewUpdateBtn->onClick.Invoke();
    // The update check locks the map once it has seen that 2 is newer than 1; the download is
    // pressed after that.
    ASSERT_TRUE(w.RunUntil([&] { return !w.installed(); }));
    ASSERT_TRUE(w.Download());
    EXPECT_FALSE(w.installed());
    EXPECT_EQ(w.data().GetInt("chalosmap_Bundle"), 1);
    EXPECT_TRUE(w.errorShown());
    EXPECT_EQ(w.d->ErrorDownloadResponse->text, AssetDownloader::ServerErrorText);
    EXPECT_TRUE(w.downloadButtonShown());
    EXPECT_TRUE(w.d->DownloadPanel->activeSelf());
    EXPECT_TRUE(ReadAll(w.BundleFile()) == good);
    EXPECT_FALSE(std::filesystem::exists(w.BundleFile().string() + ".part"));
    EXPECT_TRUE(w.Logged("was refused"));
}

// Four kinds of bad content: cut in half, one byte changed, not a bundle at all, and a bundle made
// for another map.
INSTANTIATE_TEST_SUITE_P(
    Downloads, BadBundles,
    ::testing::Values(BadBundle{"Truncated", [](std::string s) { return s.substr(0, s.size() / 2); }},
                      BadBundle{"Corrupted",
                                [](std::string s) {
                                    // XOR with a non-zero value always changes the byte while the
                                    // length stays the same, so a size check alone would not
                                    // notice it.
                                    s[s.size() / 2] ^= 0x55;
                                    return s;
                                }},
                      BadBundle{"Foreign", [](std::string) { return std::string("<html>"); }},
                      BadBundle{"OtherMap",
                                [](std::string s) {
                                    // Parsed, edited and serialised again, so the result has the
                                    // bundle format but carries another map's name and scene
                                    // description and lacks its last entry. The refusal must come
                                    // from what it contains.
                                    auto b = engine::BundleFile::Parse(s);
                                    b->name = "othermap";
                                    b->entries[0].data = R"({"name":"othermap","builder":"x"})";
                                    b->entries.pop_back();
                                    return b->Serialize();
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

// The version file comes from the content server and the bundle from a second one that breaks off.
// The promised length exceeds the bytes received, which counts as a connection failure and not as
// a bad bundle.
TEST(AssetDownloaderTest, AConnectionCutMidwayKeepsThePreviousFile) {
    ContentServer server;
    NEED_SERVER(server);
    server.Put("chalosmap.version", "1,1");
    const std::string bundle = MountainBundle();
    // Announces the whole bundle, sends half of it and hangs up.
    httptest::LoopbackResponder cut("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(bundle.size()) +
                                    "\r\nConnection: close\r\n\r\n" + bundle.substr(0, bundle.size() / 2));
    DownloadWorld w;
    // Nothing has been downloaded yet, so the folder and an earlier file are made by hand. Their
    // content need not be a bundle; it just has to survive.
    std::filesystem::create_directories(w.BundleFile().parent_path());
    contenttest::WriteAll(w.BundleFile(), "previous");
    w.Open(server.Url("chalosmap.version"), cut.Url("/chalosmap.vbundle"), "1");
    ASSERT_TRUE(w.Download());
    EXPECT_FALSE(w.installed());
    EXPECT_EQ(w.d->ErrorDownloadResponse->text, AssetDownloader::NoInternetText);
    EXPECT_EQ(ReadAll(w.BundleFile()), "previous");
}

// A save that fails after a complete download must end like other errors: message shown, button
// back, map locked.
TEST(AssetDownloaderTest, AFileThatCannotBeWrittenIsReportedAndNotInstalled) {
    ContentServer server;
    NEED_SERVER(server);
    server.Put("chalosmap.version", "1,1");
    server.Put("chalosmap.vbundle", MountainBundle());
    DownloadWorld w;
    // "AssetData" is a file here, so nothing can be saved below it.
    std::filesystem::create_directories(w.BundleFile().parent_path().parent_path());
    contenttest::WriteAll(w.BundleFile().parent_path(), "in the way");
    w.Open(server);
    ASSERT_TRUE(w.Download());
    EXPECT_FALSE(w.installed());
    EXPECT_TRUE(w.errorShown());
    EXPECT_TRUE(w.downloadButtonShown());
    // The build code is still 0, the value of a key that was not written, so a failed save records
    // no install.
    EXPECT_EQ(w.data().prefs().GetInt(AssetDownloader::BuildCodeKey), 0);
    EXPECT_TRUE(w.Logged("cannot create"));
}

// GetSize starts the download without the version step, and no version file is on the server. The
// field bundlee, otherwise filled from that file, is set by hand and ends as the stored version 4.
TEST(AssetDownloaderTest, GetSizeReadsTheLengthThenDownloads) {
    ContentServer server;
    NEED_SERVER(server);
    server.Put("chalosmap.vbundle", MountainBundle());
    DownloadWorld w;
    w.Open(server);
    w.d->bundlee = "4";
    w.d->GetSize();
    ASSERT_TRUE(w.RunUntil([&] { return w.installed(); }));
    EXPECT_TRUE(w.Logged("has " + std::to_string(MountainBundle().size()) + " bytes"));
    EXPECT_EQ(w.data().GetInt("chalosmap_Bundle"), 4);
}

TEST(AssetDownloaderTexts, SizesAndPercentages) {
    // Sizes divide by 1024 per unit and cut to two decimals without rounding: 1048575 / 1024 =
    // 1023.999 becomes 1023.99 KB. TB is the last unit, so 2048 TB does not move on to a larger
    // one.
    const std::pair<double, const char*> sizes[] = {{0, "0 Bytes"},
                                                    {1023, "1023 Bytes"},
                                                    {1024, "1 KB"},
                                                    {1536, "1.5 KB"},
                                                    {1048575, "1023.99 KB"},
                                                    {5.5 * 1048576, "5.5 MB"},
                                                    {3.0 * (1ull << 30), "3 GB"},
                                                    {2048.0 * (1ull << 40), "2048 TB"}};
    for (const auto& [bytes, text] : sizes) EXPECT_EQ(AssetDownloader::ConvertFileSize(bytes), text) << bytes;
    // The fraction is held between 0 and 1 and then cut to a whole per cent: 0.999 gives 99, so
    // 100 is not shown early, while -1 gives 0 and 2 gives 100.
    const std::pair<float, const char*> percents[] = {{0.0f, "0 %"},   {0.004f, "0 %"}, {0.999f, "99 %"},
                                                      {1.0f, "100 %"}, {0.5f, "50 %"},  {-1.0f, "0 %"},
                                                      {2.0f, "100 %"}};
    for (const auto& [fraction, text] : percents) EXPECT_EQ(AssetDownloader::ProgressLabel(fraction), text);
}

// Blanks and line breaks around a number are allowed, and so are further fields after a second
// comma. Missing fields, fractions, letters behind a digit and a number too large for a 32-bit int
// make the parse fail as a whole.
TEST(VersionFileTest, TwoDecimalFieldsAtLeast) {
    auto v = game::VersionFile::Parse("5,3");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->minimumBuild, 5);
    EXPECT_EQ(v->bundleVersion, 3);
    EXPECT_TRUE(game::VersionFile::Parse(" 12 , 7 \r\n"));
    EXPECT_TRUE(game::VersionFile::Parse("1,2,3"));
    for (const char* bad : {"", "5", "5,", ",3", "a,b", "1.5,2", "99999999999,1", "1,2x"})
        EXPECT_FALSE(game::VersionFile::Parse(bad)) << bad;
}

}  // namespace

namespace {

// Switching the object off in the middle of a download must not leave the entry without its button
// when the chooser is opened again.
TEST(AssetDownloaderTest, ClosingTheChooserMidwayGivesTheDownloadButtonBack) {
    contenttest::ContentServer server;
    NEED_SERVER(server);
    server.Put("chalosmap.version", "1,1");
    // The bundle never arrives: a server that accepts and does not answer.
    httptest::LoopbackResponder silent("");
    contenttest::DownloadWorld w;
    w.Open(server.Url("chalosmap.version"), silent.Url("/chalosmap.vbundle"), "1");
    w.d->DownloadBtn->onClick.Invoke();
    // Waits until the request for the bundle has reached the server, so the chooser is closed
    // during the transfer and not before it.
    ASSERT_TRUE(w.RunUntil([&] { return !silent.requests().empty(); }));
    EXPECT_FALSE(w.downloadButtonShown());
    w.d->gameObject()->SetActive(false);  // the player closes the map chooser
    // Frames run while the entry is inactive, and one more after it returns, before the button is
    // checked.
    w.Frames(2);
    w.d->gameObject()->SetActive(true);
    w.Frames(1);
    EXPECT_TRUE(w.downloadButtonShown());
    EXPECT_FALSE(w.installed());
    EXPECT_TRUE(w.d->DownloadPanel->activeSelf());
}

}  // namespace
