#pragma once

#include "game/boot/NoticeDialog.h"

namespace game {

/// The not-enough-money notice of the paid services on the driving maps; it hides the object
/// named "NotEnoughMoney".
class NotEnoughMoneyDialog final : public NoticeDialog<NotEnoughMoneyDialog> {
    VORNIK_COMPONENT(NotEnoughMoneyDialog)
public:
    static constexpr char ObjectName[] = "NotEnoughMoney";

    static void Reflect(engine::TypeBuilder<NotEnoughMoneyDialog>& t) { ReflectNotice(t); }
};

}  // namespace game
