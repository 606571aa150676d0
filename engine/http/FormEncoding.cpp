/*
 * Encodes text byte by byte for a form body, with EncodeForm joining the encoded names and values.
 */
#include "engine/http/FormEncoding.h"

namespace engine {

std::string EncodeFormComponent(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The worst case, where every byte becomes %XX.
    out.reserve(text.size() * 3);
    for (char ch : text) {
        // Unsigned, so that bytes above 0x7F give a valid index: 0xC3 becomes "%C3".
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '*' || c == '-' || c == '.' || c == '_';
        if (plain) {
            out.push_back(ch);
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
        }
    }
    return out;
}

std::string EncodeForm(const std::vector<FormField>& fields) {
    std::string body;
    for (const FormField& field : fields) {
        // The body is empty only before the first field, since even an empty field adds '='.
        if (!body.empty()) body.push_back('&');
        body += EncodeFormComponent(field.name);
        body.push_back('=');
        body += EncodeFormComponent(field.value);
    }
    return body;
}

}  // namespace engine
