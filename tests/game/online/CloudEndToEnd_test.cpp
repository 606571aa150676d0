// The account screen, cloud save and gift codes against a real vornik-server on loopback.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/http/HttpClient.h"
#include "engine/ui/Canvas.h"
#include "game/boot/LoadingScript.h"
#include "game/boot/SceneNames.h"
#include "game/online/G_T.h"
#include "game/online/OnlineTexts.h"
#include "game/online/VornikCloudManager.h"
#include "tests/engine/http/ServerProcess.h"
#include "tests/game/online/OnlineWorld.h"

namespace {

namespace fs = std::filesystem;
using game::OnlineTexts;
using game::VornikCloudManager;
using onlinetest::OnlineWorld;

// Each test gets a fresh server process with an empty database in a temporary directory, and a
// game world that talks to it. Tests drive the screens through small click-and-type scripts and
// let the world tick until the expected state shows, since answers arrive over HTTP some frames
// later. Accounts and saves therefore never carry over from one test to the next.
class CloudEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        // Without the server program the test is skipped, not failed. TearDown still runs then,
        // with world and server empty, which reset accepts.
        if (!fs::exists(httptest::ServerProcess::Binary()))
            GTEST_SKIP() << "vornik-server is not built at " << httptest::ServerProcess::Binary();
        // The process id keeps test runs at the same time apart; remove_all clears what an earlier
        // process with the same id may have left.
        dir = fs::temp_directory_path() / ("vornik-online-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "content");
        database = "sqlite:" + (dir / "server.db").string();
        // The Argon settings, one pass over 1024 KiB, keep password hashing quick. The server
        // starts before the world because the world needs its URL.
        server = std::make_unique<httptest::ServerProcess>(
            std::vector<std::string>{"--database", database, "--content-dir", (dir / "content").string(),
                                     "--argon-ops", "1", "--argon-mem-kib", "1024"});
        ASSERT_NE(server->port(), 0) << "vornik-server did not start";
        world = std::make_unique<OnlineWorld>(server->Url());
        // Boot into the garage through the loader, as the game does.
        world->engine.sceneManager().LoadScene(game::SceneNames::Loading);
        ASSERT_TRUE(world->Until([&] { return world->InScene("Garage"); }));
    }
    void TearDown() override {
        // Undoes the setup in reverse: first the world with its requests, then the server, and
        // only then the directory that holds its database.
        world.reset();
        server.reset();
        fs::remove_all(dir);
    }

    // Goes through the loader of the current scene. An ASSERT in a helper ends only the helper, so
    // after a failure here the calling test still goes on.
    void OpenCloud() {
        world->engine.FindObjectOfType<game::LoadingScript>(true)->LoadLevel("SaveAndLoad");
        ASSERT_TRUE(world->Until([&] { return world->InScene("SaveAndLoad") && manager(); }));
        world->Frames(2);  // Start has run
    }
    // Looked up anew on each call, because the manager belongs to a scene that is left and entered
    // again during a test; do not keep the pointer across a scene change.
    VornikCloudManager* manager() { return world->engine.FindObjectOfType<VornikCloudManager>(); }
    // Clicks, types, then ticks until the busy indicator is gone and the response shows.
    void Submit(const std::string& script) {
        bool ok = false;
        world->Run(script, &ok);
        ASSERT_TRUE(ok) << world->lastFailure;
        // A successful login may open the save panel without any response, so either panel ends
        // the wait. If the save panel is open already, that half is true from the start and the
        // wait rests on the busy indicator alone.
        ASSERT_TRUE(world->Until([&] {
            return !world->Active("Canvas/LoadingForConnection") &&
                   (world->Active("Canvas/ResponsePanel") || world->Active("Canvas/SaveAndLoadPanel"));
        })) << script
            << Logged();
    }
    void Login(const std::string& password) {
        // Starts from the first screen, so a form that is still open must be left with Back before
        // this is called. Both success and refusal end the wait, so the caller has to check which
        // one it was.
        Submit(
            "click Canvas/LoginAndRegister/LoginButton\ntype Canvas/LoginForm/LogUsername player1\n"
            "type Canvas/LoginForm/LogPassword " +
            password + "\nclick Canvas/LoginForm/LogSubmit\n");
    }
    // Joined only for failure messages, so that a wait that times out shows what the game logged.
    std::string Logged() {
        std::string all;
        for (const auto& line : world->log.History()) all += line + "\n";
        return all;
    }
    std::string Response() { return world->TextOf("Canvas/ResponsePanel/ResponseTXT"); }
    bool BackInGarage() {
        return world->Until([&] { return world->InScene("Garage"); });
    }
    // Every key of the store with its stored text.
    std::map<std::string, std::string> StoreContents() {
        std::map<std::string, std::string> all;
        for (const auto& key : world->prefs->Keys()) all[key] = world->prefs->GetString(key);
        return all;
    }

    fs::path dir;
    std::string database;
    std::unique_ptr<httptest::ServerProcess> server;
    std::unique_ptr<OnlineWorld> world;
};

// One long journey in a single test, because each step needs what the one before left behind: the
// account, the first save, the changed store and then the second save.
TEST_F(CloudEndToEnd, RegisterLoginSaveLoadAndGift) {
    game::DATA& data = world->data();
    // These values end up at the edges of the snapshot: car 20 is the last of 21 cars and spoiler
    // 10 the last of 11 spoilers.
    data.SetInt("Bank", 54321);
    data.SetBool("CAR_3_Ring12", true);
    data.SetBool("CAR_20_Spoiler10", true);
    world->Frames(1);
    OpenCloud();

    // Register: the server's text, inputs cleared; not logged in.
    Submit(
        "click Canvas/LoginAndRegister/RegisterButton\ntype Canvas/RegisterForm/RegUsername player1\n"
        "type Canvas/RegisterForm/RegEmail p1@example.com\ntype Canvas/RegisterForm/RegPassword secret123\n"
        "click Canvas/RegisterForm/RegSubmit\n");
    // The wording is left to the server; the test only requires some text that is not the game's
    // own message for a failed connection.
    EXPECT_FALSE(Response().empty());
    EXPECT_NE(Response(), OnlineTexts::NoConnection);
    for (const char* field : {"RegUsername", "RegEmail", "RegPassword"})
        EXPECT_EQ(world->Object(std::string("Canvas/RegisterForm/") + field)
                      ->GetComponent<engine::InputField>()
                      ->text(),
                  "");
    world->Run("click Canvas/ResponsePanel/ResponseClose\nclick Canvas/RegisterForm/Back\n");

    // A wrong password shows the server's text and clears the inputs.
    Login("wrong-password");
    EXPECT_FALSE(Response().empty());
    EXPECT_NE(Response(), "OK");
    EXPECT_NE(Response(), OnlineTexts::NoConnection);
    EXPECT_FALSE(world->Active("Canvas/SaveAndLoadPanel"));
    // A refused login must not leave a session behind.
    EXPECT_EQ(manager()->SessionUsername, "");
    EXPECT_EQ(world->Object("Canvas/LoginForm/LogPassword")->GetComponent<engine::InputField>()->text(), "");
    world->Run("click Canvas/ResponsePanel/ResponseClose\n");

    // Login: the save panel with the last-save line "empty".
    bool ok = false;
    // The login form is still open after the refusal, so the script types straight into it instead
    // of calling Login, which would first click the button on the screen before.
    world->Run(
        "type Canvas/LoginForm/LogUsername player1\ntype Canvas/LoginForm/LogPassword secret123\n"
        "click Canvas/LoginForm/LogSubmit\n",
        &ok);
    ASSERT_TRUE(ok) << world->lastFailure;
    // The last-save line may be filled later than the panel opens, so the wait is for its text and
    // not for the panel.
    ASSERT_TRUE(world->Until([&] { return world->TextOf("Canvas/SaveAndLoadPanel/LastSaveTXT") != ""; }));
    EXPECT_TRUE(world->Active("Canvas/SaveAndLoadPanel"));
    EXPECT_FALSE(world->Active("Canvas/LoginForm"));
    EXPECT_FALSE(world->Active("Canvas/ResponsePanel"));
    EXPECT_EQ(world->TextOf("Canvas/SaveAndLoadPanel/LastSaveTXT"), OnlineTexts::LastSaveEmpty);

    // The snapshot document has the expected shape, member by member.
    const std::string savedDocument = manager()->jsonInfo;
    // ordered_json keeps members in document order; the plain json type sorts them by name, and
    // the order check below would then mean nothing.
    auto doc = nlohmann::ordered_json::parse(savedDocument);
    ASSERT_EQ(doc.size(), 1u);
    ASSERT_EQ(doc.begin().key(), "Objects");
    ASSERT_EQ(doc["Objects"].size(), 21u);
    // The number is the length of a list, and 0 marks a plain value. Rings with 33 therefore has
    // the indexes 0 to 32.
    const std::vector<std::pair<std::string, size_t>> members = {
        {"Dollars", 0}, {"AirportUnlocked", 0}, {"CarUnlocked", 0},   {"Rings", 33}, {"Decals", 11},
        {"Egzozs", 11}, {"FarmoonCovers", 7},   {"BehindWindow", 20}, {"Horns", 17}, {"Spoilers", 11}};
    for (size_t c = 0; c < 21; ++c) {
        const auto& entry = doc["Objects"][c];
        ASSERT_EQ(entry.size(), members.size());
        size_t i = 0;
        for (auto it = entry.begin(); it != entry.end(); ++it, ++i) {
            EXPECT_EQ(it.key(), members[i].first);
            if (members[i].second) {
                ASSERT_TRUE(it->is_array());
                EXPECT_EQ(it->size(), members[i].second) << it.key();
            }
        }
        // The money belongs to the player and not to a car, so it is stored once, in the entry of
        // car 0, and the other 20 entries hold 0.
        EXPECT_EQ(entry["Dollars"], c == 0 ? 54321 : 0);
        EXPECT_EQ(entry["AirportUnlocked"], false);
        EXPECT_EQ(entry["CarUnlocked"], data.GetBool("CAR_" + std::to_string(c)));
    }
    EXPECT_EQ(doc["Objects"][3]["Rings"][12], true);
    EXPECT_EQ(doc["Objects"][20]["Spoilers"][10], true);

    // Save: "DONE", the saved message without a close button, back in the garage after 2 s.
    Submit("click Canvas/SaveAndLoadPanel/SaveSubmit\n");
    EXPECT_EQ(Response(), OnlineTexts::SavedReturning);
    // With no close button the player cannot dismiss the message before the return to the garage.
    EXPECT_FALSE(world->Active("Canvas/ResponsePanel/ResponseClose"));
    EXPECT_EQ(world->Scene(), "SaveAndLoad");
    // At 1.5 s the 2 s delay has not run out, so the scene must still be the same; the wait below
    // then sees the change.
    world->engine.RunFor(1.5f);
    EXPECT_EQ(world->Scene(), "SaveAndLoad");
    ASSERT_TRUE(BackInGarage());

    // Change keys inside and outside the snapshot, then load.
    const auto savedEntries = VornikCloudManager::BuildSnapshot(data);
    // The first three changes touch snapshot keys and must be undone by the load. The last three
    // lie outside the snapshot and must survive it.
    data.SetInt("Bank", 7);
    data.SetBool("CAR_3_Ring12", false);
    // This horn was not owned when the game was saved, so the load must also clear flags and not
    // only set them.
    data.SetBool("CAR_5_Horn2", true);
    data.SetBool("CAR_3_Ring33", true);       // past the rim list
    data.SetBool("CAR_21_Ring0", true);       // past the cars
    data.SetBool("CAR_3_BodyColored", true);  // not a snapshot key
    world->Frames(1);
    OpenCloud();
    Login("secret123");
    ASSERT_TRUE(world->Until([&] { return world->TextOf("Canvas/SaveAndLoadPanel/LastSaveTXT") != ""; }));
    EXPECT_NE(world->TextOf("Canvas/SaveAndLoadPanel/LastSaveTXT"), OnlineTexts::LastSaveEmpty);
    // Only the label at the end is pinned; what stands before it varies from run to run.
    EXPECT_TRUE(world->TextOf("Canvas/SaveAndLoadPanel/LastSaveTXT").ends_with(OnlineTexts::LastSaveLabel));
    world->Run("click Canvas/ResponsePanel/ResponseClose\n");
    world->Frames(1);
    Submit("click Canvas/SaveAndLoadPanel/LoadSubmit\n");
    EXPECT_EQ(Response(), OnlineTexts::LoadedReturning);
    // Unlike after a save, the message can be closed here.
    EXPECT_TRUE(world->Active("Canvas/ResponsePanel/ResponseClose"));
    ASSERT_TRUE(BackInGarage());
    const auto loaded = VornikCloudManager::BuildSnapshot(data);
    // Comparing the JSON text covers all entries at once; the checks that follow then look at
    // single keys, including those the snapshot does not hold.
    EXPECT_EQ(VornikCloudManager::JsonHelper::ToJson(loaded),
              VornikCloudManager::JsonHelper::ToJson(savedEntries));
    EXPECT_EQ(data.GetInt("Bank"), 54321);
    EXPECT_TRUE(data.GetBool("CAR_3_Ring12"));
    EXPECT_FALSE(data.GetBool("CAR_5_Horn2"));
    EXPECT_TRUE(data.GetBool("CAR_3_Ring33"));
    EXPECT_TRUE(data.GetBool("CAR_21_Ring0"));
    EXPECT_TRUE(data.GetBool("CAR_3_BodyColored"));

    // A second save of the same account is "REPLACED" (the game shows the same message).
    OpenCloud();
    Login("secret123");
    world->Run("click Canvas/ResponsePanel/ResponseClose\n");
    Submit("click Canvas/SaveAndLoadPanel/SaveSubmit\n");
    EXPECT_EQ(Response(), OnlineTexts::SavedReturning);
    ASSERT_TRUE(BackInGarage());
    // The screen shows the same message for a first save and a later one, so the test posts the
    // form itself to read the server's raw answer. The saved document goes through en before it is
    // sent as Items.
    engine::HttpRequest again =
        engine::HttpClient::Of(world->engine)
            .PostForm(server->Url("/api_v1/SaveGame.php"), {{"Username", "player1"},
                                                            {"Password", "secret123"},
                                                            {"Dollars", "54321"},
                                                            {"Items", data.en(savedDocument)}});
    ASSERT_TRUE(world->Until([&] { return again.IsDone(); }));
    EXPECT_EQ(again.text(), "REPLACED");

    // A gift code credits once.
    ASSERT_EQ(std::system((httptest::ServerProcess::Binary().string() + " gift add SPRING25 250 --database " +
                           database + " >/dev/null 2>&1")
                              .c_str()),
              0);
    // The code SPRING25, worth 250, has just been added to the running server's database through
    // its command line. The panel gets a small scene of its own, with nothing but a canvas around
    // it.
    world->engine.sceneManager().Register("GiftTest", [](engine::Scene& scene) {
        engine::GameObject* canvas = scene.CreateGameObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        content::BuildGiftCodePanel(*canvas, nullptr);
    });
    world->engine.sceneManager().LoadScene("GiftTest");
    ASSERT_TRUE(world->Until([&] { return world->InScene("GiftTest"); }));
    world->Frames(1);
    // The balance is compared with this value afterwards, so the check does not depend on the
    // amounts used earlier.
    const int before = data.GetInt("Bank");
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The old message must be closed first, or the wait below would be satisfied by it before
        // the new answer arrives.
        if (attempt > 0) world->Run("click Canvas/GiftCodePanel/GM/Close\n");
        ASSERT_FALSE(world->Active("Canvas/GiftCodePanel/GM"));
        world->Run("type Canvas/GiftCodePanel/GF SPRING25\nclick Canvas/GiftCodePanel/Submit\n");
        ASSERT_TRUE(world->Until([&] { return world->Active("Canvas/GiftCodePanel/GM"); }));
        EXPECT_EQ(world->Object("Canvas/GiftCodePanel/GF")->GetComponent<engine::InputField>()->text(), "");
        // The first answer names the amount, put between two fixed texts; the second use of the
        // same code is refused.
        if (attempt == 0)
            EXPECT_EQ(world->TextOf("Canvas/GiftCodePanel/GM/txt"),
                      std::string(OnlineTexts::GiftGrantedBefore) + "250" + OnlineTexts::GiftGrantedAfter);
        else
            EXPECT_EQ(world->TextOf("Canvas/GiftCodePanel/GM/txt"), OnlineTexts::GiftRefused);
    }
    // Crediting both attempts would give before + 500.
    EXPECT_EQ(data.GetInt("Bank"), before + 250);
}

// Registers and logs in while the server still runs, because the save panel can only be reached
// that way, and stops it afterwards. From then on each request must end in the no-connection text
// and leave the store as it was.
TEST_F(CloudEndToEnd, WithTheServerGoneEveryScreenSaysNoConnectionAndNothingChanges) {
    world->data().SetInt("Bank", 900);
    world->Frames(1);
    OpenCloud();
    Submit(
        "click Canvas/LoginAndRegister/RegisterButton\ntype Canvas/RegisterForm/RegUsername player1\n"
        "type Canvas/RegisterForm/RegEmail p1@example.com\ntype Canvas/RegisterForm/RegPassword secret123\n"
        "click Canvas/RegisterForm/RegSubmit\n");
    world->Run("click Canvas/ResponsePanel/ResponseClose\nclick Canvas/RegisterForm/Back\n");
    Login("secret123");
    ASSERT_TRUE(world->Active("Canvas/SaveAndLoadPanel"));
    ASSERT_TRUE(world->Until([&] { return world->TextOf("Canvas/SaveAndLoadPanel/LastSaveTXT") != ""; }));

    server->Stop();
    world->Frames(1);
    // Taken before the first failing request, so the comparison at the end covers all of them.
    const auto store = StoreContents();
    Submit("click Canvas/SaveAndLoadPanel/SaveSubmit\n");
    EXPECT_EQ(Response(), OnlineTexts::NoConnection);
    world->Run("click Canvas/ResponsePanel/ResponseClose\n");
    Submit("click Canvas/SaveAndLoadPanel/LoadSubmit\n");
    EXPECT_EQ(Response(), OnlineTexts::NoConnection);
    world->Run("click Canvas/ResponsePanel/ResponseClose\n");
    // Called directly, since a new login cannot succeed any more. On failure the line holds the
    // bare label with nothing in front, which also tells it from the text of an account without a
    // save.
    manager()->CallLastSave();
    ASSERT_TRUE(world->Until(
        [&] { return world->TextOf("Canvas/SaveAndLoadPanel/LastSaveTXT") == OnlineTexts::LastSaveLabel; }));
    // A successful save or load returns after a delay, 2 s for a save. 130 frames outlast that as
    // long as a frame takes at least 2/130 s, about 15.4 ms; with shorter frames the count must
    // grow.
    world->Frames(130);  // no return to the garage
    EXPECT_EQ(world->Scene(), "SaveAndLoad");

    // A fresh visit: register and login fail the same way.
    OpenCloud();
    // Email and password stay empty here, and the answer is still the connection message, so the
    // game reports the failed request and not the missing fields.
    Submit(
        "click Canvas/LoginAndRegister/RegisterButton\ntype Canvas/RegisterForm/RegUsername player2\n"
        "click Canvas/RegisterForm/RegSubmit\n");
    EXPECT_EQ(Response(), OnlineTexts::NoConnection);
    world->Run("click Canvas/ResponsePanel/ResponseClose\nclick Canvas/RegisterForm/Back\n");
    Login("secret123");
    EXPECT_EQ(Response(), OnlineTexts::NoConnection);
    EXPECT_FALSE(world->Active("Canvas/SaveAndLoadPanel"));

    // Registered again because each test has its own engine, and with it its own list of scenes.
    world->engine.sceneManager().Register("GiftTest", [](engine::Scene& scene) {
        engine::GameObject* canvas = scene.CreateGameObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        content::BuildGiftCodePanel(*canvas, nullptr);
    });
    world->engine.sceneManager().LoadScene("GiftTest");
    ASSERT_TRUE(world->Until([&] { return world->InScene("GiftTest"); }));
    world->Frames(1);
    // This test never adds the code to the server, yet the panel must report the missing
    // connection and not a refused code.
    world->Run("type Canvas/GiftCodePanel/GF SPRING25\nclick Canvas/GiftCodePanel/Submit\n");
    ASSERT_TRUE(world->Until([&] { return world->Active("Canvas/GiftCodePanel/GM"); }));
    EXPECT_EQ(world->TextOf("Canvas/GiftCodePanel/GM/txt"), OnlineTexts::NoConnection);
    world->Frames(1);
    // Compares each key with its stored text, so a changed, added or removed key would fail here,
    // not only a different balance.
    EXPECT_EQ(StoreContents(), store);
}

}  // namespace
