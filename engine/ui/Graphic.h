#pragma once

#include "engine/core/Color.h"
#include "engine/reflect/Reflect.h"

namespace engine {

/// Base of the drawn widgets (Text, Image): a tint colour and whether the pointer hits it.
/// A disabled Graphic is neither drawn nor hit.
class Graphic : public Component {
    VORNIK_COMPONENT(Graphic)
public:
    Color color = Color::White();
    /// Whether WidgetAt / IsPointerOverUI see this graphic (even when fully transparent).
    bool raycastTarget = true;

    static void Reflect(TypeBuilder<Graphic>& t) { VORNIK_FIELDS(t, color, raycastTarget); }
};

}  // namespace engine
