#pragma once

#include "engine/core/Routine.h"
#include "engine/reflect/Reflect.h"

namespace game {

/// the purchase-done notice: Show() shows `Dialog` and hides the active object named "PurchasedDialog" again
/// after 1 s of game time; each Show starts its own timer. `Instance` is the latest instance made and is
/// cleared when that one is destroyed, so it never outlives its scene.
class PurchasedDialog : public engine::Component {
    VORNIK_COMPONENT(PurchasedDialog)
public:
    static PurchasedDialog* Instance;
    static constexpr char ObjectName[] = "PurchasedDialog";
    static constexpr float ShowSeconds = 1.0f;

    engine::GameObject* Dialog = nullptr;

    void Show();

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<PurchasedDialog>& t) {
        t.Field("Dialog", &PurchasedDialog::Dialog).Op("Show", &PurchasedDialog::Show);
    }

private:
    engine::Routine HideLater();
};

}  // namespace game
