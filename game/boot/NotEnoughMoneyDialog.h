#pragma once

#include "engine/core/Routine.h"
#include "engine/reflect/Reflect.h"

namespace game {

/// the not-enough-money notice (the paid services on the driving maps): Show() shows `Dialog` and hides the
/// active object named "NotEnoughMoney" again after 1 s of game time; each Show starts its own timer.
/// `Instance` is the latest instance made and is cleared when that one is destroyed, so it never outlives its
/// scene.
class NotEnoughMoneyDialog : public engine::Component {
    VORNIK_COMPONENT(NotEnoughMoneyDialog)
public:
    static NotEnoughMoneyDialog* Instance;
    static constexpr char ObjectName[] = "NotEnoughMoney";
    static constexpr float ShowSeconds = 1.0f;

    engine::GameObject* Dialog = nullptr;

    void Show();

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<NotEnoughMoneyDialog>& t) {
        t.Field("Dialog", &NotEnoughMoneyDialog::Dialog).Op("Show", &NotEnoughMoneyDialog::Show);
    }

private:
    engine::Routine HideLater();
};

}  // namespace game
