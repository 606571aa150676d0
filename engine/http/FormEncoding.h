#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One field of an HTML form: name and UTF-8 value.
struct FormField {
    std::string name;
    std::string value;
};

/// The body of a form POST (application/x-www-form-urlencoded, as browsers send it): the fields
/// in the given order as name=value joined by '&'; letters, digits and "*-._" stay, a space
/// becomes '+', every other byte becomes %XX (upper-case hex).
std::string EncodeForm(const std::vector<FormField>& fields);
/// One name or value encoded as above.
std::string EncodeFormComponent(std::string_view text);

}  // namespace engine
