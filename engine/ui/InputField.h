#pragma once

#include <string>

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

/// What an InputField accepts.
enum class InputContentType {
    Standard,
    /// Shown as one '*' per character.
    Password,
    /// An optional leading '-' and digits; other characters are dropped.
    IntegerNumber,
};

/// A text box. The text is kept valid for its content type and characterLimit (counted in
/// characters, not bytes; 0: no limit). onValueChanged runs on every change, onEndEdit when the
/// player finishes editing (UI::SetText does both, as typing and pressing enter would).
class InputField : public Selectable {
    VORNIK_COMPONENT(InputField)
public:
    InputField();

    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;
    InputContentType contentType = InputContentType::Standard;
    int characterLimit = 0;
    /// The label showing the text (optional): kept equal to DisplayText().
    Text* textComponent = nullptr;

    const std::string& text() const { return text_; }
    /// Filters and cuts the text, then notifies onValueChanged when it changed.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    /// The text as drawn: masked for passwords, otherwise shaped and in visual order (text() stays as typed).
    std::string DisplayText() const;
    /// What SetText would store for `text`.
    std::string Validate(std::string_view text) const;

    static void Reflect(TypeBuilder<InputField>& t) {
        t.Base<Selectable>().Field("text", &InputField::text_);
        VORNIK_FIELDS(t, characterLimit, textComponent);
    }

private:
    void Set(std::string_view text, bool notify);

    std::string text_;
};

}  // namespace engine
