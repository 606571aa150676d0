// How the online screens treat each kind of server reply, against a canned loopback responder.

#include <gtest/gtest.h>

#include "engine/http/HttpClient.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "game/online/G_T.h"
#include "game/online/GameServer.h"
#include "game/online/OnlineTexts.h"
#include "game/online/UserOnlineHandler.h"
#include "game/online/VornikCloudManager.h"
#include "tests/engine/http/LoopbackResponder.h"
#include "tests/game/online/OnlineWorld.h"

namespace {

using game::OnlineTexts;
using game::VornikCloudManager;

// Content-Length is counted in bytes, so Persian bodies, at more than one byte a character, arrive
// whole. A body of "OK\n" is announced as 3 bytes, so the newline reaches the client as well.
std::string Reply(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// The account screen over a responder that answers every request with `body`.
struct CloudScreen {
    // The world is given the responder's own address, so whatever the screen requests gets `body`
    // back. The manager is looked up after two frames, because the scene may still be pending
    // right after LoadScene().
    explicit CloudScreen(const std::string& body) : server(Reply(body)), world(server.Url()) {
        world.engine.sceneManager().LoadScene("SaveAndLoad");
        world.Frames(2);
        manager = world.engine.FindObjectOfType<VornikCloudManager>();
    }
    // A failed ASSERT here ends this helper only; the calling test goes on with its own checks.
    void AwaitResponse() {
        ASSERT_TRUE(world.Until([&] { return world.Active("Canvas/ResponsePanel"); }));
    }
    // Declared before `world`, because members are constructed in declaration order and the world
    // needs server.Url(). Destruction runs the other way, so the responder outlives the client
    // that talks to it.
    httptest::LoopbackResponder server;
    onlinetest::OnlineWorld world;
    VornikCloudManager* manager = nullptr;
};

TEST(OnlineReplies, OnlyAnExactOkLogsIn) {
    // The wrong replies differ from "OK" only by case or by one whitespace character, so trimming
    // or case folding in the login check would fail here.
    for (const char* reply : {"OK", "ok", "OK ", " OK", "OK\n"}) {
        CloudScreen s(reply);
        ASSERT_TRUE(s.manager);
        s.manager->LogUsername->SetText("ali");
        s.manager->LogPassword->SetText("pw");
        s.manager->CallLogin();
        // Both outcomes take the loading panel away, while the response panel is checked only for
        // a refusal, so this is the wait that fits every case.
        ASSERT_TRUE(s.world.Until([&] { return !s.world.Active("Canvas/LoadingForConnection"); }));
        const bool ok = std::string(reply) == "OK";
        EXPECT_EQ(s.world.Active("Canvas/SaveAndLoadPanel"), ok) << reply;
        EXPECT_EQ(s.manager->SessionUsername, ok ? "ali" : "") << reply;
        if (!ok) {
            // The refusal is shown as received, with its leading space or trailing newline kept.
            EXPECT_EQ(s.world.TextOf("Canvas/ResponsePanel/ResponseTXT"), reply);
        }
        // The user name field is emptied after a success and after a refusal alike.
        EXPECT_EQ(s.world.Object("Canvas/LoginForm/LogUsername")->GetComponent<engine::InputField>()->text(),
                  "");
    }
}

TEST(OnlineReplies, ALoadReplyIsASnapshotOnlyPast500CharactersAndOnlyWhenWhole) {
    // This world only lends its DATA and snapshot to build the replies; each case below is served
    // by a CloudScreen of its own.
    onlinetest::OnlineWorld plain("http://127.0.0.1:1");
    game::DATA& cipher = plain.data();
    auto entries = VornikCloudManager::BuildSnapshot(cipher);
    // Differs from the 5 that each case stores under Bank, so a restore can be told from an
    // untouched balance.
    entries[0].Dollars = 777;
    const std::string good = cipher.en(VornikCloudManager::JsonHelper::ToJson(entries, true));
    // The two damaged copies each break one rule: one entry has a horn too few, or the list has an
    // entry too few. Both still carry the 777.
    auto shortList = entries;
    shortList[20].Horns.pop_back();
    auto fewEntries = entries;
    fewEntries.pop_back();
    // Each character takes two bytes, so a limit counted in bytes would see 1000 and wrongly treat
    // this text as a snapshot.
    std::string persian500;  // 500 characters, 1000 bytes
    for (int i = 0; i < 500; ++i) persian500 += "\xd8\xb3";
    // A text of up to 500 characters is shown as a message; a longer one has to pass as a snapshot
    // or ends in NoConnection. The 300 spaces and the 600 braces in the last two cases keep those
    // replies long, so it is their content that gets refused and not their length.
    struct Case {
        const char* what;
        std::string reply;
        bool restores;
        std::string shown;
    } cases[] = {
        {"a whole snapshot", good, true, OnlineTexts::LoadedReturning},
        {"500 characters", std::string(500, 'A'), false, std::string(500, 'A')},
        {"500 Persian characters", persian500, false, persian500},
        {"501 characters that do not decrypt", std::string(501, 'A'), false, OnlineTexts::NoConnection},
        {"a short list", cipher.en(VornikCloudManager::JsonHelper::ToJson(shortList)), false,
         OnlineTexts::NoConnection},
        {"20 entries", cipher.en(VornikCloudManager::JsonHelper::ToJson(fewEntries) + std::string(300, ' ')),
         false, OnlineTexts::NoConnection},
        {"not JSON", cipher.en(std::string(600, '{')), false, OnlineTexts::NoConnection},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CloudScreen s(c.reply);
        // Both values are set to something the snapshot does not hold. A restore must therefore
        // change both, to 777 and false, and a refused reply must leave both alone.
        s.world.data().SetInt("Bank", 5);
        s.world.data().SetBool("CAR_2_Decals3", true);
        s.world.Frames(1);
        s.manager->CallLoad();
        s.AwaitResponse();
        EXPECT_EQ(s.world.TextOf("Canvas/ResponsePanel/ResponseTXT"), c.shown);
        // A refused snapshot is not applied in part: the short list also says 777, yet Bank stays
        // 5.
        EXPECT_EQ(s.world.data().GetInt("Bank"), c.restores ? 777 : 5);
        EXPECT_EQ(s.world.data().GetBool("CAR_2_Decals3"), !c.restores);
    }
}

TEST(OnlineReplies, ASaveRefusalIsShownAndTheScreenStays) {
    CloudScreen s("the save is too large");
    s.manager->CallSave();
    s.AwaitResponse();
    EXPECT_EQ(s.world.TextOf("Canvas/ResponsePanel/ResponseTXT"), "the save is too large");
    EXPECT_TRUE(s.world.Active("Canvas/ResponsePanel/ResponseClose"));
    // Leaves time for a delayed scene change, which must not follow a refusal.
    s.world.Frames(180);
    EXPECT_EQ(s.world.Scene(), "SaveAndLoad");
}

// The name panel and the announcement over a responder.
struct GarageCorner {
    // Only registers a small scene with the name panel; loading waits for Open(), so that a test
    // can fill the store first.
    explicit GarageCorner(const std::string& body) : server(Reply(body)), world(server.Url()) {
        world.engine.sceneManager().Register("Corner", [](engine::Scene& scene) {
            engine::GameObject* canvas = scene.CreateGameObject("Canvas");
            canvas->AddComponent<engine::Canvas>();
            content::BuildPlayerNamePanel(*canvas);
        });
    }
    // Can be called again to reopen the screen. The first wait is then met at once by the earlier
    // request, and the pending count does the waiting.
    void Open() {
        world.engine.sceneManager().LoadScene("Corner");
        world.Frames(2);
        // The report has been answered once the responder saw it and the client handed the reply over
        // (frames alone are not enough: they do not wait for the transfer thread).
        world.Until([&] { return !server.requests().empty(); });
        world.Until([&] { return engine::HttpClient::Of(world.engine).pendingCount() == 0; });
        // Gives the screen frames in which to act on the reply it was handed.
        world.Frames(30);
    }
    // Must stay ahead of `world`, whose construction reads the address of this responder.
    httptest::LoopbackResponder server;
    onlinetest::OnlineWorld world;
};

// Both arguments are pasted in unescaped, so they must not contain quotes or backslashes.
// Announcement("1", "news-1") ends in "KEY":"news-1","ON":"1".
std::string Announcement(const std::string& on, const std::string& key) {
    return R"({"ECHO":[{"MSG":"m","Line1":"a","Line2":"b","Line3":"c","Line4":"d","Line5":"e","KEY":")" +
           key + R"(","ON":")" + on + R"("}]})";
}

TEST(OnlineReplies, AnAnnouncementIsShownOncePerKey) {
    // The third and fourth replies contain the characters :[{ but hold no usable record, so
    // finding that sequence is not enough to show the panel.
    struct Case {
        const char* what;
        std::string reply;
        bool shown;
    } cases[] = {
        {"on", Announcement("1", "news-1"), true},
        {"off", Announcement("0", "news-1"), false},
        {"not the record", R"({"ECHO":[{"KEY":5}]} :[{)", false},
        {"broken JSON", "x:[{", false},
        {"plain text", "hello", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GarageCorner g(c.reply);
        g.Open();
        EXPECT_EQ(g.world.Active("Canvas/AdminPanel"), c.shown);
        if (c.shown) {
            EXPECT_EQ(g.world.TextOf("Canvas/AdminPanel/Line5"), "e");
            // The seen mark goes under SeenKey(), not under the bare key from the server, so a key
            // sent by the server does not become a name in the store.
            EXPECT_EQ(g.world.prefs->GetInt(game::UserOnlineHandler::SeenKey("news-1")), 1);
            EXPECT_FALSE(g.world.prefs->HasKey("news-1"));
            g.world.Run("click Canvas/AdminPanel/Agree\n");
            g.Open();  // the screen again: the same key is not shown twice
            EXPECT_FALSE(g.world.Active("Canvas/AdminPanel"));
        }
        // The report is sent whatever the reply turns out to be, so this is checked for each case.
        // The first request is the one to read, since the shown case opens the screen twice.
        auto requests = g.server.requests();
        ASSERT_FALSE(requests.empty());
        EXPECT_NE(requests[0].find("QMNGDYFSBDFF="), std::string::npos);
        EXPECT_NE(requests[0].find("&MJDDGOCBWPPS=0"), std::string::npos);  // fresh store: no money
    }
}

TEST(OnlineReplies, AnAnnouncementKeyNamingAGameKeyChangesNothing) {
    // The cipher text of "Bank" (the encrypted balance's stored key) and plain keys of the game.
    onlinetest::OnlineWorld probe("http://127.0.0.1:9");
    // Needs a world of its own: the key is part of the reply body, which GarageCorner takes before
    // its own world exists.
    const std::string bankKey = probe.data().en("Bank");
    for (const std::string& key : {bankKey, std::string("ISsetName"), std::string("OriginalX"),
                                   game::UserOnlineHandler::SeenKey("news-1")}) {
        SCOPED_TRACE(key);
        GarageCorner g(Announcement("1", key));
        // Real values are stored first, so that overwriting either of them would be noticed.
        g.world.data().SetInt("Bank", 4'727'400);
        g.world.prefs->SetInt("OriginalX", 1920);
        // Taken after the seeding and before the screen opens. Equal lists afterwards mean that no
        // key was removed and that no seen mark was added for the refused announcement.
        const auto keysBefore = g.world.prefs->Keys();
        g.Open();
        EXPECT_FALSE(g.world.Active("Canvas/AdminPanel"));
        EXPECT_EQ(g.world.data().GetInt("Bank"), 4'727'400);
        EXPECT_EQ(g.world.prefs->GetInt("OriginalX"), 1920);
        EXPECT_EQ(g.world.prefs->Keys(), keysBefore);
        bool logged = false;
        for (const auto& line : g.world.log.History())
            logged |= line.find("KEY names a key") != std::string::npos;
        EXPECT_TRUE(logged);
    }
}

TEST(OnlineReplies, AnAnnouncementSeenBeforeTheSeenPrefixStaysSeen) {
    GarageCorner g(Announcement("1", "old-news"));
    // Has to be stored before Open(), because the reply is judged against the store while the
    // screen runs.
    g.world.prefs->SetInt("old-news", 1);  // how an earlier version recorded it
    g.Open();
    EXPECT_FALSE(g.world.Active("Canvas/AdminPanel"));
    // The old record is moved rather than copied: the prefixed key takes over the 1 and the bare
    // key goes.
    EXPECT_EQ(g.world.prefs->GetInt(game::UserOnlineHandler::SeenKey("old-news")), 1);
    EXPECT_FALSE(g.world.prefs->HasKey("old-news"));
}

TEST(OnlineReplies, ANameNeedsMoreThanThreeCharacters) {
    // The empty reply carries no announcement, which leaves the name panel alone on the screen.
    GarageCorner g("");
    g.Open();
    ASSERT_TRUE(g.world.Active("Canvas/PlayerNamePanel"));
    // The last entry is three Persian letters in six bytes. It must be refused like "abc", so the
    // length is counted in characters.
    for (const char* refused : {"abc", "   ", "a", "\xd8\xb3\xd8\xb3\xd8\xb3"}) {
        g.world.Object("Canvas/PlayerNamePanel/InName")->GetComponent<engine::InputField>()->SetText(refused);
        g.world.Run("click Canvas/PlayerNamePanel/OK\n");
        EXPECT_TRUE(g.world.Active("Canvas/PlayerNamePanel")) << refused;
    }
    g.world.Run("type Canvas/PlayerNamePanel/InName abcd\nclick Canvas/PlayerNamePanel/OK\n");
    EXPECT_FALSE(g.world.Active("Canvas/PlayerNamePanel"));
    EXPECT_EQ(g.world.TextOf("Canvas/PlayerNameText"), "abcd");
    EXPECT_EQ(g.world.prefs->GetInt("ISsetName"), 1);
    // ISsetName is 1 by now, so a reopened screen no longer asks for a name.
    g.Open();
    EXPECT_FALSE(g.world.Active("Canvas/PlayerNamePanel"));
}

TEST(OnlineReplies, APlainHttpServerIsTakenOnlyOnLoopback) {
    struct Case {
        const char* address;
        bool allowPlain;
        bool taken;
    } cases[] = {
        {"https://api.vornik.example", false, true},
        {"HTTPS://api.vornik.example", false, true},
        {"http://127.0.0.1:8080", false, true},
        {"http://127.3.2.1/", false, true},
        {"http://localhost", false, true},
        {"http://LocalHost:80", false, true},
        {"http://[::1]:8080", false, true},
        {"http://api.vornik.example", false, false},
        {"http://127.example.com", false, false},
        {"http://127.0.0.1.example.com", false, false},
        {"http://localhost.example.com", false, false},
        {"http://127.0.0.1@evil.example", false, false},
        {"http://192.168.1.20:8080", false, false},
        {"http://[::2]:8080", false, false},
        {"http://192.168.1.20:8080", true, true},
        {"ftp://api.vornik.example", true, false},
        {"api.vornik.example", false, false},
    };
    for (const auto& c : cases) {
        // CheckAddress() returns something only when it refuses, so an empty result means the
        // address is taken.
        auto refused = game::GameServer::CheckAddress(c.address, c.allowPlain);
        EXPECT_EQ(!refused, c.taken) << c.address;
    }
}

TEST(OnlineReplies, GiftAnswers) {
    // Only a text that is a whole number within range changes the balance: "12abc" has trailing
    // letters and "99999999999" does not fit a 32-bit int. Negative amounts count too.
    struct Case {
        std::string msg;
        int change;
        std::string shown;
    } cases[] = {
        {"250", 250, std::string(OnlineTexts::GiftGrantedBefore) + "250" + OnlineTexts::GiftGrantedAfter},
        {"-40", -40, std::string(OnlineTexts::GiftGrantedBefore) + "-40" + OnlineTexts::GiftGrantedAfter},
        {"ERROR", 0, OnlineTexts::GiftRefused},
        {"12abc", 0, OnlineTexts::GiftRefused},
        {"99999999999", 0, OnlineTexts::GiftRefused},
        {"", 0, OnlineTexts::GiftRefused},
        // The server's own Persian explanation (too many wrong codes) is shown as it came.
        {"\xef\xbb\xb7 \xef\xba\x8d", 0, "\xef\xbb\xb7 \xef\xba\x8d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.msg);
        // The message is pasted into the JSON unescaped, so a new case must not need escaping.
        httptest::LoopbackResponder server(Reply(R"({"STATE":[{"MSG":")" + c.msg + R"("}]})"));
        onlinetest::OnlineWorld world(server.Url());
        world.engine.sceneManager().Register("Gift", [](engine::Scene& scene) {
            engine::GameObject* canvas = scene.CreateGameObject("Canvas");
            canvas->AddComponent<engine::Canvas>();
            content::BuildGiftCodePanel(*canvas, nullptr);
        });
        world.engine.sceneManager().LoadScene("Gift");
        world.Frames(2);
        // A starting balance of 1000 leaves room for the negative answer: "250" gives 1250 and
        // "-40" gives 960.
        world.data().SetInt("Bank", 1000);
        world.Run("type Canvas/GiftCodePanel/GF CODE1\nclick Canvas/GiftCodePanel/Submit\n");
        ASSERT_TRUE(world.Until([&] { return world.Active("Canvas/GiftCodePanel/GM"); }));
        EXPECT_EQ(world.TextOf("Canvas/GiftCodePanel/GM/txt"), c.shown);
        EXPECT_EQ(world.data().GetInt("Bank"), 1000 + c.change);
        EXPECT_NE(server.requests()[0].find("&POITQFDGWDBQDNDBYCAYSGC=CODE1"), std::string::npos);
    }
}

}  // namespace
