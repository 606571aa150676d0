#pragma once

#include <string_view>

#include "engine/core/Routine.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class Engine;
}

namespace game {

/// Hides the active object named `objectName` after `seconds` of game time (the notices' timer).
engine::Routine HideNoticeLater(engine::Engine& engine, std::string_view objectName, float seconds);

/// A one-second notice (the not-enough-money and the purchase-done notices are the two): Show()
/// shows `Dialog` and hides the active object named Notice::ObjectName again after 1 s of game
/// time; each Show starts its own timer. `Instance` is the latest instance made of that notice and
/// is cleared when that one is destroyed, so it never outlives its scene.
///
/// Each notice is this template with its own name: `class X : public NoticeDialog<X>` with
/// VORNIK_COMPONENT(X) and `static constexpr char ObjectName[]`.
template <class Notice>
class NoticeDialog : public engine::Component {
public:
    static inline Notice* Instance = nullptr;
    static constexpr float ShowSeconds = 1.0f;

    engine::GameObject* Dialog = nullptr;

    void Show() {
        if (Dialog) Dialog->SetActive(true);
        StartCoroutine(HideNoticeLater(engine(), Notice::ObjectName, ShowSeconds));
    }

    void Awake() override { Instance = static_cast<Notice*>(this); }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

protected:
    static void ReflectNotice(engine::TypeBuilder<Notice>& t) {
        VORNIK_FIELDS(t, Dialog);
        t.Op("Show", &Notice::Show);
    }
};

}  // namespace game
