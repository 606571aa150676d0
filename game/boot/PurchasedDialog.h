#pragma once

#include "game/boot/NoticeDialog.h"

namespace game {

/// The purchase-done notice; it hides the object named "PurchasedDialog".
class PurchasedDialog final : public NoticeDialog<PurchasedDialog> {
    VORNIK_COMPONENT(PurchasedDialog)
public:
    static constexpr char ObjectName[] = "PurchasedDialog";

    static void Reflect(engine::TypeBuilder<PurchasedDialog>& t) { ReflectNotice(t); }
};

}  // namespace game
