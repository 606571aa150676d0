#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace game {

class Dollar;

/// The gift-code panel: sends the typed code with the device id to the game server and pays the
/// granted coins into "Bank".
class G_T : public engine::Component {
    VORNIK_COMPONENT(G_T)
public:
    Dollar* Dollars = nullptr;
    engine::InputField* GF = nullptr;
    engine::GameObject* GM = nullptr;
    engine::GameObject* GL = nullptr;
    engine::Text* txt = nullptr;

    /// The confirm button: starts CallGT.
    void Pross();
    /// The redemption request and its answer.
    engine::Routine CallGT();

    /// A granted amount: an optional '-' and decimal digits within the 32-bit range; nullopt for
    /// anything else (which the panel treats as a refusal).
    static std::optional<int32_t> ParseAmount(std::string_view text);

    static void Reflect(engine::TypeBuilder<G_T>& t);
};

}  // namespace game
