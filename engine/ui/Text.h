#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

/// Where a Text's lines sit in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// A label. Persian texts are stored shaped and in visual order and drawn left to right as stored.
class Text : public Graphic {
    VORNIK_COMPONENT(Text)
public:
    Text() { color = Color::Black(); }

    std::string text;
    /// In reference pixels.
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;

    static void Reflect(TypeBuilder<Text>& t) {
        t.Base<Graphic>();
        VORNIK_FIELDS(t, text, fontSize);
    }
};

}  // namespace engine
