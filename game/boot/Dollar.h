#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

namespace game {

/// A wallet label: shows the balance "Bank" grouped by thousands ("15,000"), "0" when it is zero
/// or less. Refreshes when it becomes active; every change of "Bank" calls GetDollar() on the
/// label the changer holds.
class Dollar : public engine::Component {
    VORNIK_COMPONENT(Dollar)
public:
    engine::Text* MoneyText = nullptr;

    void GetDollar();
    void OnEnable() override;

    /// "#,#,#": digits grouped by three from the right with ","; "0" for zero or less.
    static std::string Format(int32_t balance);

    static void Reflect(engine::TypeBuilder<Dollar>& t) {
        VORNIK_FIELDS(t, MoneyText);
        t.Op("GetDollar", &Dollar::GetDollar);
    }
};

}  // namespace game
