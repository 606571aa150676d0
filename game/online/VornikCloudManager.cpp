/*
 * Drives the account and cloud-save exchanges with the game server. A button listener bound in
 * Start calls a Call method, which starts a coroutine; the coroutine posts a form through
 * GameServer, waits for the answer and shows it. A login answered with "OK" fills SessionUsername
 * and SessionPassword, which the last-save, save and load requests send, so these depend on an
 * earlier login. The store is read into jsonInfo for a save and written by LoadAllThings for a
 * load; either one, when it succeeds, ends in GotoGarage, which leaves the scene.
 */
#include "game/online/VornikCloudManager.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Need.h"
#include "engine/log/Log.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/LoadingScript.h"
#include "game/boot/SceneNames.h"
#include "game/boot/Wallet.h"
#include "game/online/GameServer.h"
#include "game/online/OnlineTexts.h"

namespace game {

namespace {

// Passed to engine::Need together with the field's name, so that a check on a scene reference
// carries both the component and the field.
constexpr char kOwner[] = "VornikCloudManager";

// `name` is used only for the engine::Need check; it has to be kept in step with the field passed
// as `object`, since nothing ties the two together.
void SetShown(engine::GameObject* object, const char* name, bool shown) {
    engine::Need(object, kOwner, name).SetActive(shown);
}

// A LoadGame reply longer than this many characters is a snapshot; a shorter one is a message.
constexpr size_t kMessageLimit = 500;

}  // namespace

void VornikCloudManager::Reflect(engine::TypeBuilder<VornikCloudManager>& t) {
    VORNIK_FIELDS(t, gameObjects, LoadingScript, SessionUsername, LoginAndRegister, LoginButton,
                  RegisterButton, RegisterForm, RegUsername, RegEmail, RegPassword, RegSubmit, LoginForm,
                  LogUsername, LogPassword, LogSubmit, LoadingForConnection, ResponsePanel, ResponseTXT,
                  SaveAndLoadPanel, SaveSubmit, LoadSubmit, LastSaveTXT, ResponseClose, jsonInfo);
    // Operations are registered under string literals, so renaming a method leaves its operation
    // name as it was until the string is changed too.
    t.Op("CallRegister", &VornikCloudManager::CallRegister)
        .Op("CallLogin", &VornikCloudManager::CallLogin)
        .Op("CallLastSave", &VornikCloudManager::CallLastSave)
        .Op("CallSave", &VornikCloudManager::CallSave)
        .Op("CallLoad", &VornikCloudManager::CallLoad)
        .Op("GetAllThings", &VornikCloudManager::GetAllThings)
        .Op("LoadAllThings", &VornikCloudManager::LoadAllThings)
        .Op("GotoGarage", &VornikCloudManager::GotoGarage)
        .Op("LoadGarage", &VornikCloudManager::LoadGarage);
    // SessionPassword is left out on purpose: scripts and tools never read it.
}

void VornikCloudManager::Start() {
    gameObjects = engine().FindGameObjectsWithTag("Destroy");
    // The type is written with its namespace because inside this class the plain name
    // LoadingScript means the member.
    LoadingScript = FindObjectOfType<::game::LoadingScript>(true);
    GetAllThings();
    // The listeners hold a Ref and test it before each call, so a click that arrives after this
    // component is gone does nothing instead of using a dangling `this`.
    engine::Ref<VornikCloudManager> self(this);
    auto bind = [&](engine::Button* button, const char* name, void (VornikCloudManager::*op)()) {
        engine::Need(button, kOwner, name).onClick.AddListener([self, op] {
            if (self) (self.get()->*op)();
        });
    };
    bind(SaveSubmit, "SaveSubmit", &VornikCloudManager::CallSave);
    bind(LoadSubmit, "LoadSubmit", &VornikCloudManager::CallLoad);
    bind(RegSubmit, "RegSubmit", &VornikCloudManager::CallRegister);
    bind(LogSubmit, "LogSubmit", &VornikCloudManager::CallLogin);
}

// The Call methods are plain void functions without parameters, which is the signature `bind` in
// Start takes; the routine they start carries on across frames while the click handler returns at
// once.
void VornikCloudManager::CallRegister() {
    StartCoroutine(RegisterRoutine());
}
void VornikCloudManager::CallLogin() {
    StartCoroutine(LoginRoutine());
}
void VornikCloudManager::CallLastSave() {
    StartCoroutine(LastSaveRoutine());
}
void VornikCloudManager::CallSave() {
    StartCoroutine(SaveRoutine());
}
void VornikCloudManager::CallLoad() {
    StartCoroutine(LoadRoutine());
}

engine::Routine VornikCloudManager::RegisterRoutine() {
    SetShown(LoadingForConnection, "LoadingForConnection", true);
    // The typed values are put into the request before the wait, so clearing the inputs afterwards
    // does not affect what was sent.
    engine::HttpRequest request =
        GameServer::Post(engine(), GameServer::Register,
                         {{"Username", engine::Need(RegUsername, kOwner, "RegUsername").text()},
                          {"Email", engine::Need(RegEmail, kOwner, "RegEmail").text()},
                          {"Password", engine::Need(RegPassword, kOwner, "RegPassword").text()}});
    co_await request;
    const std::string reply = GameServer::ReplyText(request);
    engine::Need(ResponseTXT, kOwner, "ResponseTXT").text = reply;
    SetShown(LoadingForConnection, "LoadingForConnection", false);
    SetShown(ResponsePanel, "ResponsePanel", true);
    // Cleared whatever the server answered, so a refused registration has to be typed again. The
    // three inputs already went through engine::Need when the request was built, hence the direct
    // access.
    RegUsername->SetText("");
    RegEmail->SetText("");
    RegPassword->SetText("");
    // Comes after the raw reply was assigned: an empty reply would otherwise leave the panel open
    // with no text.
    if (reply.empty()) ResponseTXT->text = OnlineTexts::NoConnection;
}

engine::Routine VornikCloudManager::LoginRoutine() {
    SetShown(LoadingForConnection, "LoadingForConnection", true);
    engine::HttpRequest request =
        GameServer::Post(engine(), GameServer::Login,
                         {{"Username", engine::Need(LogUsername, kOwner, "LogUsername").text()},
                          {"Password", engine::Need(LogPassword, kOwner, "LogPassword").text()}});
    co_await request;
    const std::string reply = GameServer::ReplyText(request);
    engine::Need(ResponseTXT, kOwner, "ResponseTXT").text = reply;
    SetShown(LoadingForConnection, "LoadingForConnection", false);
    SetShown(ResponsePanel, "ResponsePanel", true);
    // The comparison is exact: any other text, an empty reply included, counts as a refused login,
    // leaves the session fields as they were and stays visible in the response panel.
    if (reply == "OK") {
        // The credentials must be copied before the inputs are cleared below, and before
        // CallLastSave, whose request sends these two members.
        SessionUsername = LogUsername->text();
        SessionPassword = LogPassword->text();
        SetShown(ResponsePanel, "ResponsePanel", false);
        SetShown(SaveAndLoadPanel, "SaveAndLoadPanel", true);
        SetShown(LoginForm, "LoginForm", false);
        LogUsername->SetText("");
        LogPassword->SetText("");
        CallLastSave();
    } else {
        LogUsername->SetText("");
        LogPassword->SetText("");
    }
    if (reply.empty()) ResponseTXT->text = OnlineTexts::NoConnection;
}

engine::Routine VornikCloudManager::LastSaveRoutine() {
    engine::HttpRequest request = GameServer::Post(
        engine(), GameServer::LastSave, {{"Username", SessionUsername}, {"Password", SessionPassword}});
    co_await request;
    // The reply "NULL" is the server's word for no save yet and is replaced by its own text; other
    // replies are placed in front of the label.
    const std::string reply = GameServer::ReplyText(request);
    engine::Need(LastSaveTXT, kOwner, "LastSaveTXT").text =
        reply == "NULL" ? std::string(OnlineTexts::LastSaveEmpty) : reply + OnlineTexts::LastSaveLabel;
}

engine::Routine VornikCloudManager::SaveRoutine() {
    SetShown(LoadingForConnection, "LoadingForConnection", true);
    DATA& data = GameData::Of(engine());
    // Dollars is read from the store at this moment, whereas Items is jsonInfo as GetAllThings
    // last built it, encrypted by the store's `en`. Store changes made after that call reach Items
    // only once GetAllThings runs again.
    engine::HttpRequest request = GameServer::Post(engine(), GameServer::SaveGame,
                                                   {{"Username", SessionUsername},
                                                    {"Password", SessionPassword},
                                                    {"Dollars", std::to_string(data.GetInt(Wallet::BankKey))},
                                                    {"Items", data.en(jsonInfo)}});
    co_await request;
    const std::string reply = GameServer::ReplyText(request);
    engine::Need(ResponseTXT, kOwner, "ResponseTXT").text = reply;
    SetShown(LoadingForConnection, "LoadingForConnection", false);
    SetShown(ResponsePanel, "ResponsePanel", true);
    // Both words count as success. ResponseClose is hidden and the text replaced before GotoGarage
    // starts, so the message stands during its two-second wait.
    if (reply == "REPLACED" || reply == "DONE") {
        SetShown(ResponseClose, "ResponseClose", false);
        ResponseTXT->text = OnlineTexts::SavedReturning;
        StartCoroutine(GotoGarage());
    }
    if (reply.empty()) ResponseTXT->text = OnlineTexts::NoConnection;
}

engine::Routine VornikCloudManager::LoadRoutine() {
    SetShown(LoadingForConnection, "LoadingForConnection", true);
    engine::HttpRequest request = GameServer::Post(
        engine(), GameServer::LoadGame, {{"Username", SessionUsername}, {"Password", SessionPassword}});
    co_await request;
    const std::string reply = GameServer::ReplyText(request);
    // Checked once up front because each branch below writes to ResponseTXT directly.
    engine::Need(ResponseTXT, kOwner, "ResponseTXT");
    // The length alone tells the two kinds of reply apart: 500 characters are still shown as a
    // message, 501 are handed to LoadAllThings. An empty reply therefore lands in the message
    // branch and gets its text from the check after it.
    if (GameServer::CharacterCount(reply) > kMessageLimit) {
        if (LoadAllThings(reply)) {
            ResponseTXT->text = OnlineTexts::LoadedReturning;
            StartCoroutine(GotoGarage());
        } else {
            ResponseTXT->text = OnlineTexts::NoConnection;  // nothing restored
        }
    } else {
        ResponseTXT->text = reply;
    }
    if (reply.empty()) ResponseTXT->text = OnlineTexts::NoConnection;
    SetShown(LoadingForConnection, "LoadingForConnection", false);
    SetShown(ResponsePanel, "ResponsePanel", true);
}

// Reads the store only and overwrites the earlier jsonInfo. Start calls it, so a save has a
// snapshot to send without further preparation.
void VornikCloudManager::GetAllThings() {
    jsonInfo = JsonHelper::ToJson(BuildSnapshot(GameData::Of(engine())), true);
}

// Works in three stages: decrypt, parse, restore. FromJson has finished before RestoreSnapshot is
// entered, and that one checks sizes before its first write, so the failures caught here leave the
// store unchanged. Only std::invalid_argument is caught; both helpers report a bad snapshot with
// it, and a new check in them must throw the same type to end in `false`.
bool VornikCloudManager::LoadAllThings(std::string data) {
    DATA& store = GameData::Of(engine());
    auto document = store.de(data);
    if (!document) {
        engine().log().Write("VornikCloudManager: the loaded save does not decrypt (" + document.error() +
                             "); nothing restored");
        return false;
    }
    try {
        RestoreSnapshot(store, JsonHelper::FromJson(*document));
    } catch (const std::invalid_argument& e) {
        engine().log().Write(std::string("VornikCloudManager: the loaded save is unusable (") + e.what() +
                             "); nothing restored");
        return false;
    }
    return true;
}

engine::Routine VornikCloudManager::GotoGarage() {
    co_await engine::WaitForSeconds(2.0f);
    LoadGarage();
}

// Uses the gameObjects list gathered in Start, so objects tagged later are not switched off. Null
// entries are skipped.
void VornikCloudManager::LoadGarage() {
    for (engine::GameObject* object : gameObjects)
        if (object) object->SetActive(false);
    if (LoadingScript)
        LoadingScript->LoadLevel(std::string(SceneNames::Garage));
    else
        engine().sceneManager().LoadScene(SceneNames::Garage);  // started without the loader (a tool)
}

}  // namespace game
