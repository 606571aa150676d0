#pragma once

#include "engine/reflect/Reflect.h"

namespace game {

class PenomaticHandler;

/// One button of the air-suspension pad: held, it runs its height operation every frame; released,
/// the charge is stored.
class PenoButtonPressHandler : public engine::Component {
    VORNIK_COMPONENT(PenoButtonPressHandler)
public:
    enum What : int { FrontUp = 0, FrontDown = 1, RearUp = 2, RearDown = 3, BothUp = 4, BothDown = 5 };

    PenomaticHandler* PenoHandler = nullptr;
    int PenoWhat = FrontUp;
    bool isFrontDownPressed = false;
    bool isFrontUpPressed = false;
    bool isRaerDownPressed = false;
    bool isRaerUpPressed = false;
    bool isBothUpPressed = false;
    bool isBothDownPressed = false;

    /// Binds the button as soon as the pad first shows (a press in that frame counts).
    void Awake() override;
    void Update() override;
    void Pressed();
    void Released();

    static void Reflect(engine::TypeBuilder<PenoButtonPressHandler>& t);

private:
    bool& Flag();
};

}  // namespace game
