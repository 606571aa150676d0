#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A scene reference an operation cannot do without: the object it points to, or, when the
/// reference is not set, a std::runtime_error "<owner>: <field> is not set" that ends the
/// operation (Engine::Guarded logs it and the frame goes on).
///
///     Need(HeadLight1, "Customizeation_V3", "HeadLight1").SetActive(true);
template <class T>
T& Need(T* reference, std::string_view owner, std::string_view field) {
    if (!reference) throw std::runtime_error(std::string(owner) + ": " + std::string(field) + " is not set");
    return *reference;
}

}  // namespace engine
