#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Routine.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace game {

class DATA;
class LoadingScript;

/// The account screen of "SaveAndLoad": registration, login and the last-save line, then the
/// cloud snapshot's save and load and the return to the garage. The logged-in credentials live
/// in memory only, for as long as the scene is loaded.
class VornikCloudManager : public engine::Component {
    VORNIK_COMPONENT(VornikCloudManager)
public:
    static constexpr int CarCount = 21;

    /// One car's part of the snapshot; members in the document's order.
    struct ArrayData {
        int32_t Dollars = 0;
        bool AirportUnlocked = false;
        bool CarUnlocked = false;
        std::vector<bool> Rings;
        std::vector<bool> Decals;
        std::vector<bool> Egzozs;
        std::vector<bool> FarmoonCovers;
        std::vector<bool> BehindWindow;
        std::vector<bool> Horns;
        std::vector<bool> Spoilers;
    };

    /// One purchase-flag list of the snapshot: its member, key suffix and item count.
    struct FlagList {
        std::vector<bool> ArrayData::*member;
        std::string_view name;
        std::string_view suffix;
        int count;
    };
    /// The seven lists in the snapshot's order.
    static const std::vector<FlagList>& FlagLists();

    /// The snapshot document: {"Objects": [ ... ]}. The reader is strict about types and counts:
    /// it throws std::invalid_argument (naming what is wrong) rather than return a partial array.
    class JsonHelper {
    public:
        static std::string ToJson(const std::vector<ArrayData>& array, bool prettyPrint = false);
        static std::vector<ArrayData> FromJson(std::string_view json);
        static std::vector<ArrayData> FromJsonWrapped(std::string_view json) { return FromJson(json); }
        /// "{ \"Objects\": " + a bare array's text + "}".
        static std::string WrapArray(std::string_view jsonArray);
    };

    std::vector<engine::GameObject*> gameObjects;
    ::game::LoadingScript* LoadingScript = nullptr;
    std::string SessionUsername;
    std::string SessionPassword;
    engine::GameObject* LoginAndRegister = nullptr;
    engine::GameObject* LoginButton = nullptr;
    engine::GameObject* RegisterButton = nullptr;
    engine::GameObject* RegisterForm = nullptr;
    engine::InputField* RegUsername = nullptr;
    engine::InputField* RegEmail = nullptr;
    engine::InputField* RegPassword = nullptr;
    engine::Button* RegSubmit = nullptr;
    engine::GameObject* LoginForm = nullptr;
    engine::InputField* LogUsername = nullptr;
    engine::InputField* LogPassword = nullptr;
    engine::Button* LogSubmit = nullptr;
    engine::GameObject* LoadingForConnection = nullptr;
    engine::GameObject* ResponsePanel = nullptr;
    engine::Text* ResponseTXT = nullptr;
    engine::GameObject* SaveAndLoadPanel = nullptr;
    engine::Button* SaveSubmit = nullptr;
    engine::Button* LoadSubmit = nullptr;
    engine::Text* LastSaveTXT = nullptr;
    engine::GameObject* ResponseClose = nullptr;
    std::string jsonInfo;

    /// Opening the screen: collects the "Destroy" objects and the loader, builds the snapshot,
    /// binds the four submit buttons.
    void Start() override;

    void CallRegister();
    void CallLogin();
    void CallLastSave();
    void CallSave();
    void CallLoad();
    /// Builds the 21 entries from the store into jsonInfo (indented).
    void GetAllThings();
    /// Restores the store from a LoadGame reply. All or nothing: a reply that does not decrypt or
    /// parse, or has too few entries or items, changes nothing and returns false.
    bool LoadAllThings(std::string data);
    /// Waits 2 s of game time, then LoadGarage.
    engine::Routine GotoGarage();
    /// Switches off the "Destroy" objects and loads "Garage" through the loader.
    void LoadGarage();

    /// The entries the store holds now.
    static std::vector<ArrayData> BuildSnapshot(const DATA& data);
    /// Writes every key of a checked snapshot (false values too).
    static void RestoreSnapshot(DATA& data, const std::vector<ArrayData>& entries);

    static void Reflect(engine::TypeBuilder<VornikCloudManager>& t);

private:
    engine::Routine RegisterRoutine();
    engine::Routine LoginRoutine();
    engine::Routine LastSaveRoutine();
    engine::Routine SaveRoutine();
    engine::Routine LoadRoutine();
};

}  // namespace game
