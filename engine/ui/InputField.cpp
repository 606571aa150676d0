#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/text/BidiText.h"
#include "engine/ui/GuardedEvent.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Length in bytes of the UTF-8 sequence that starts with `lead` (1 for stray bytes).
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

InputField::InputField() {
    GuardEvent(*this, onValueChanged, "onValueChanged");
    GuardEvent(*this, onEndEdit, "onEndEdit");
}

std::string InputField::Validate(std::string_view text) const {
    std::string out;
    size_t characters = 0;
    size_t i = 0;
    while (i < text.size()) {
        size_t length = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        std::string_view character = text.substr(i, length);
        i += length;
        if (contentType == InputContentType::IntegerNumber) {
            char c = character[0];
            bool digit = length == 1 && c >= '0' && c <= '9';
            bool sign = length == 1 && c == '-' && out.empty();
            if (!digit && !sign) continue;
        } else if (length == 1 && (character[0] == '\n' || character[0] == '\r' || character[0] == '\0')) {
            continue;  // one line only
        }
        if (characterLimit > 0 && characters >= static_cast<size_t>(characterLimit)) break;
        out += character;
        ++characters;
    }
    return out;
}

std::string InputField::DisplayText() const {
    if (contentType != InputContentType::Password) return BidiText::ToVisual(text_);
    std::string masked;
    for (size_t i = 0; i < text_.size(); i += SequenceLength(static_cast<unsigned char>(text_[i])))
        masked += '*';
    return masked;
}

void InputField::Set(std::string_view text, bool notify) {
    std::string valid = Validate(text);
    bool changed = valid != text_;
    text_ = std::move(valid);
    if (textComponent != nullptr) textComponent->text = DisplayText();
    if (notify && changed) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string_view text) {
    Set(text, true);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    Set(text, false);
}

}  // namespace engine
