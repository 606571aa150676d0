/*
 * Drives the boot through script commands and compares what they print. A script runs against an
 * engine with the boot commands registered, and the collected output must equal the expected lines
 * in order. The first test boots from an empty data folder and then reads the store file again
 * with a second store; the others cover missing keys and lines that must fail. Commands starting
 * with "pref" read through the encrypted DATA layer, those starting with "plain" read the store
 * directly.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <sstream>

#include "content/boot/BootScenes.h"
#include "engine/automation/ScriptDriver.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Screen.h"
#include "game/boot/BootCommands.h"
#include "game/boot/LoadingScript.h"
#include "game/boot/ValueText.h"
#include "tests/game/boot/flow/BootWorld.h"

namespace {

namespace fs = std::filesystem;

// A data folder of its own, removed afterwards.
struct TempDataFolder {
    TempDataFolder() {
        // Process id and test name keep test processes that run side by side out of each other's
        // folders. Leftovers under the same name are removed before the folder is created, so each
        // test starts with an empty store.
        folder.root =
            fs::temp_directory_path() / ("vornik-boot-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder.root);
        folder.Create();
    }
    ~TempDataFolder() { fs::remove_all(folder.root); }
    engine::DataFolder folder;
};

// Returns everything the script printed. Without a result argument a failed run is a test failure;
// a caller that passes one judges the outcome itself.
std::string RunScript(engine::ScriptDriver& driver, std::string_view script,
                      engine::ScriptRunResult* result = nullptr) {
    std::ostringstream out;
    auto r = driver.Run(script, out);
    if (result) *result = r;
    EXPECT_TRUE(result || r.ok) << r.Describe();
    return out.str();
}

TEST(BootCommands, FreshDataFolderBootsToGarageWithEveryFirstRunValueReadable) {
    // Declared first and so destroyed last: the folder goes away only after the world and the
    // store that use it.
    TempDataFolder data;
    auto prefs = engine::PlayerPrefs::Open(data.folder.PrefsFile());
    boottest::BootWorld w(prefs.get());
    // Set before the scene is loaded, because the boot records the width; the script expects it
    // back as OriginalX.
    engine::Screen::Of(w.engine).width = 1280;
    content::RegisterBootScenes(w.engine);
    engine::ScriptDriver driver(w.engine);
    game::RegisterBootCommands(driver);
    w.engine.sceneManager().LoadScene(content::FirstScene);

    // waitscene and frames print nothing, so the seven expected lines belong to the seven queries.
    // The two extra frames give the loading panel time to close before "active" asks for it and
    // prints 0.
    std::string script =
        "waitscene Garage\nscene\nhas FirstInit\npref bool FirstInit\nplain int ScreenFirstRun\n"
        "plain int OriginalX\nframes 2\nactive LoadingScript.LoadingPanel\ntext LoadingScript.VersionCode\n";
    std::string expected = "Garage\n1\nTrue\n1\n1280\n0\nv1.2.3\n";
    // Adds one query and one expected line per default, so the single comparison below also
    // catches a missing, extra or misplaced line.
    for (const game::FirstRunValue& v : game::LoadingScript::FirstRunDefaults()) {
        if (auto* i = std::get_if<int32_t>(&v.value)) {
            script += "pref int " + std::string(v.key) + "\n";
            expected += game::ValueText::FromInt(*i) + "\n";
        } else if (auto* f = std::get_if<float>(&v.value)) {
            script += "pref float " + std::string(v.key) + "\n";
            expected += game::ValueText::FromFloat(*f) + "\n";
        } else {
            script += "pref bool " + std::string(v.key) + "\n";
            expected += game::ValueText::FromBool(std::get<bool>(v.value)) + "\n";
        }
    }
    EXPECT_EQ(RunScript(driver, script), expected);

    // The same values reach the file: a new store over it reads them back.
    w.engine.Shutdown();
    auto reopened = engine::PlayerPrefs::Open(data.folder.PrefsFile());
    // Must use the pass phrase the boot wrote with; under another key the entries would not be
    // found or opened.
    game::StoreCipher cipher("Kvq81Zp?mW~tLx2=bN;");
    game::DATA again(*reopened, cipher);
    EXPECT_EQ(again.GetInt("Bank"), 15000);
    EXPECT_TRUE(again.GetBool("FirstInit"));
}

TEST(BootCommands, QueriesReadMissingKeysAsTheirDefaults) {
    boottest::BootWorld w;
    engine::ScriptDriver driver(w.engine);
    game::RegisterBootCommands(driver);
    // One value goes in through the encrypted layer and one directly into the store, so that each
    // query proves which of the two it reads.
    w.data().SetString("PlayerTitle", "ﻦﯿﺷﺎﻣ");
    w.prefs->SetString("PlayerName", "Sam");
    EXPECT_EQ(RunScript(driver,
                        "pref int Nope\npref float Nope\npref bool Nope\npref string Nope\nhas Nope\n"
                        "pref string PlayerTitle\nplain string PlayerName\nplain int Nope\n"),
              "0\n0\nFalse\nnull\n0\nﻦﯿﺷﺎﻣ\nSam\n0\n");
}

TEST(BootCommands, WrongKindOrArgumentCountFailsTheRun) {
    boottest::BootWorld w;
    engine::ScriptDriver driver(w.engine);
    game::RegisterBootCommands(driver);
    // In order: an unknown kind, a kind that "plain" does not offer, a missing key, a kind without
    // a key, and two waits that cannot succeed because no scene is loaded here.
    for (const char* line : {"pref long Bank", "plain float X", "has", "pref int", "waitscene Nowhere 0.5",
                             "waitscene Garage -1"}) {
        engine::ScriptRunResult result;
        RunScript(driver, line, &result);
        EXPECT_FALSE(result.ok) << line;
    }
}

}  // namespace
