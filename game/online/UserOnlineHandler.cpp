/*
 * Manages the player's name and shows server announcements, each at most once per key. Start opens
 * the name panel if no name is set, fills the label and, on Android, starts ReportOnline. That
 * coroutine posts the device id and balance, checks the whole reply, and only then shows the
 * lines. Name and announcement flags share the plain PlayerPrefs store with other game settings,
 * so IsGameKey must clear a server-sent key before it is used there.
 */
#include "game/online/UserOnlineHandler.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Need.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/boot/DATA.h"
#include "game/boot/Dollar.h"
#include "game/boot/GameData.h"
#include "game/boot/StoreKeys.h"
#include "game/boot/Wallet.h"
#include "game/extras/DeviceIdUtility.h"
#include "game/online/GameServer.h"

namespace game {

namespace {

constexpr char kOwner[] = "UserOnlineHandler";

// The unencrypted store beneath GameData, shared by the name and the announcement flags.
engine::PlayerPrefs& PlainPrefs(engine::Engine& engine) {
    return GameData::Of(engine).prefs();
}

// The keys the game writes to the plain store itself (everything else it keeps is encrypted).
constexpr std::string_view kPlainGameKeys[] = {
    "ScreenFirstRun",
    "OriginalX",
    "OriginalY",
    "AssetBundleBuildCode",
    "DR",
    "ISsetName",
    "PlayerName",
    "DRIC",
    "OCC",
    "OAC",
    "SPLC",
    "TCC",
    "HANC",
    "LOPC",
    "FICC",
    "ONMC",
    "USNC",
};
// The prefix keeps flags named by the server apart from the keys the game uses itself: "news1" is
// stored as "AnnouncementSeen:news1".
constexpr std::string_view kSeenPrefix = "AnnouncementSeen:";

}  // namespace

void UserOnlineHandler::Reflect(engine::TypeBuilder<UserOnlineHandler>& t) {
    t.Field("Line1", &UserOnlineHandler::Line1)
        .Field("Line2", &UserOnlineHandler::Line2)
        .Field("Line3", &UserOnlineHandler::Line3)
        .Field("Line4", &UserOnlineHandler::Line4)
        .Field("Line5", &UserOnlineHandler::Line5)
        .Field("AdminPanel", &UserOnlineHandler::AdminPanel)
        .Field("PlayerNameText", &UserOnlineHandler::PlayerNameText)
        .Field("InName", &UserOnlineHandler::InName)
        .Field("PlayerNamePanel", &UserOnlineHandler::PlayerNamePanel)
        .Op("OkName", &UserOnlineHandler::OkName)
        .Op("UpdatePlayerName", &UserOnlineHandler::UpdatePlayerName)
        .Op("Iagree", &UserOnlineHandler::Iagree)
        .Op("ReportOnline", &UserOnlineHandler::ReportOnline);
}

void UserOnlineHandler::Start() {
    if (engine().platform() == engine::RuntimePlatform::Android) StartCoroutine(ReportOnline());
    // A missing flag reads as 0, so the panel opens on a first run and on each start until OkName
    // has accepted a name.
    if (PlainPrefs(engine()).GetInt(StoreKeys::ISsetName) == 0)
        engine::Need(PlayerNamePanel, kOwner, "PlayerNamePanel").SetActive(true);
    UpdatePlayerName();
}

void UserOnlineHandler::OkName() {
    const std::string name = engine::Need(InName, kOwner, "InName").text();
    // Four counted characters are the minimum; with a shorter name the panel stays open and
    // nothing is stored. Four Persian letters pass, and so do two emoji, which count double.
    if (GameServer::CharacterCount(name) <= 3) return;
    engine::Need(PlayerNamePanel, kOwner, "PlayerNamePanel").SetActive(false);
    engine::PlayerPrefs& prefs = PlainPrefs(engine());
    // The name is stored before its flag, since readers take the flag as proof that a name is
    // there.
    prefs.SetString(StoreKeys::PlayerName, name);
    prefs.SetInt(StoreKeys::ISsetName, 1);
    UpdatePlayerName();
}

void UserOnlineHandler::UpdatePlayerName() {
    engine::PlayerPrefs& prefs = PlainPrefs(engine());
    // Until a name has been accepted the label keeps the text it had.
    if (prefs.GetInt(StoreKeys::ISsetName) != 0)
        engine::Need(PlayerNameText, kOwner, "PlayerNameText").text = prefs.GetString(StoreKeys::PlayerName);
}

std::string UserOnlineHandler::SeenKey(std::string_view key) {
    return std::string(kSeenPrefix) + std::string(key);
}

// Three tests: the list of plain keys, the flag prefix, and the store's cipher for the encrypted
// keys, which the list does not contain. Any new plain key of the game has to be added to the
// list, or an announcement could use its name.
bool UserOnlineHandler::IsGameKey(std::string_view key) {
    for (std::string_view plain : kPlainGameKeys)
        if (key == plain) return true;
    if (key.starts_with(kSeenPrefix)) return true;
    return GameData::Of(engine()).cipher().de(key).ok();
}

void UserOnlineHandler::Iagree() {
    // Only hides the panel; ReportOnline has already marked the announcement as seen when showing
    // it.
    engine::Need(AdminPanel, kOwner, "AdminPanel").SetActive(false);
}

engine::Routine UserOnlineHandler::ReportOnline() {
    // The balance is formatted before the request starts, so the report carries the amount held at
    // that moment.
    const std::string money = Dollar::Format(GameData::Of(engine()).GetInt(Wallet::BankKey));
    engine::HttpRequest request = GameServer::Post(
        engine(), GameServer::UserOnline,
        {{"QMNGDYFSBDFF", DeviceIdUtility::GetAndroidId(engine())}, {"MJDDGOCBWPPS", money}});
    co_await request;
    // Anything but the whole record (no connection, other text, broken JSON) is ignored.
    auto record = GameServer::FirstRecord(GameServer::ReplyText(request), "ECHO");
    if (!record) co_return;
    auto on = GameServer::TextMember(*record, "ON");
    auto key = GameServer::TextMember(*record, "KEY");
    std::optional<std::string> lines[5];
    // The members are numbered from 1, so index 0 holds "Line1" and index 4 "Line5".
    for (int i = 0; i < 5; ++i) lines[i] = GameServer::TextMember(*record, "Line" + std::to_string(i + 1));
    // All members are checked before anything is shown or written, so a partial record has no
    // effect, and the lines can be dereferenced below without another test.
    if (!on || !key || key->empty()) co_return;
    for (const auto& line : lines)
        if (!line) co_return;
    if (*on != "1") co_return;
    // The key is used below to read and delete entries. Without this test a KEY of "ISsetName"
    // holding 1 would be moved to a seen flag and deleted, and the name panel would open again.
    if (IsGameKey(*key)) {
        engine().log().Write(
            "UserOnlineHandler: the announcement's KEY names a key of the game's store; "
            "ignored (nothing shown, nothing written)");
        co_return;
    }
    engine::PlayerPrefs& prefs = PlainPrefs(engine());
    const std::string seen = SeenKey(*key);
    // Flags written before they had a prefix of their own: taken over once.
    if (!prefs.HasKey(seen) && prefs.KindOf(*key) == engine::PlayerPrefs::Kind::Int &&
        prefs.GetInt(*key) == 1) {
        prefs.SetInt(seen, 1);
        prefs.DeleteKey(*key);
    }
    // A key whose flag is set ends here, so repeating an announcement to the same device needs a
    // new KEY.
    if (prefs.GetInt(seen) != 0) co_return;
    engine::Need(AdminPanel, kOwner, "AdminPanel").SetActive(true);
    engine::Text* labels[5] = {Line1, Line2, Line3, Line4, Line5};
    for (int i = 0; i < 5; ++i) engine::Need(labels[i], kOwner, "Line").text = *lines[i];
    // Set when the lines are shown, not when the panel is closed, so leaving the game with the
    // panel open still counts as seen.
    prefs.SetInt(seen, 1);
}

}  // namespace game
