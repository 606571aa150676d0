#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class CarController;
class InputField;
}  // namespace engine

namespace game {

/// The cheat-code panel of a map: accepting a typed code word (exactly, case-sensitive, the whole
/// text) changes the player's car for fun until the map is left; a text that is no code changes
/// nothing and leaves the panel open. Only the shrink code has an undo (DisableVensa).
class CheatCode : public engine::Component {
    VORNIK_COMPONENT(CheatCode)
public:
    /// Filled by the player-car lookup 2 s after the start.
    engine::Ref<engine::CarController> PlayerCar;
    engine::InputField* InputTXT = nullptr;
    engine::GameObject* CheatCodePanel = nullptr;
    /// The special livery's texture and rear-window picture.
    std::string DecalMolvek;
    std::string WinMolvek;

    /// The eight code words, in the order they are compared.
    static constexpr std::string_view Codes[8] = {"zuli",  "pemoru", "kitra", "dulse",
                                                  "vensa", "morik",  "telbo", "quarnivelo"};

    void Start() override;
    /// Applies the typed code; true when it was one.
    bool Acsept();
    void RemoveInput();
    /// Undoes the shrink code: projectors on again, scale 1 (whether the code was used or not).
    void DisableVensa();

    static void Reflect(engine::TypeBuilder<CheatCode>& t);

private:
    void Apply(std::string_view code, engine::CarController& car);
    engine::Routine Shake(engine::Ref<engine::CarController> car);
};

}  // namespace game
