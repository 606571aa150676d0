// The by-name members of the core's Component and GameObject: what needs the reflected types.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

const TypeInfo& Component::StaticType() {
    static const TypeInfo& info = TypeRegistry::Register(std::make_unique<TypeInfo>("Component"));
    return info;
}

const TypeInfo& Component::Type() const {
    return StaticType();
}

// Gives the registered name when the class overrides Type(). A class without its own reflection
// still reports the base "Component" info, so the name then comes from C++ run-time type
// information.
std::string Component::TypeName() const {
    const TypeInfo& type = Type();
    if (&type != &StaticType()) return type.name();
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Keeps only what follows the last "::", so "game::Car" becomes "Car".
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

std::optional<std::string> Component::CallOperation(Component& component, std::string_view operation) {
    return InvokeOperation(component, operation);
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        // IsA also matches registered base names, so "Vehicle" finds a Car built on Vehicle. The
        // TypeName comparison catches classes that have no registered name of their own.
        if (c->Type().IsA(typeName) || c->TypeName() == typeName) return c.get();
    }
    return nullptr;
}

int GameObject::SendMessage(std::string_view operation) {
    int called = 0;
    // Indexed, with the size read again on each pass, because an invoked operation may itself add
    // components.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_ || !c->Type().FindOperation(operation)) continue;
        ++called;
        engine_->Guarded(c, operation, [&] {
            if (auto error = InvokeOperation(*c, operation)) throw std::runtime_error(*error);
        });
    }
    return called;
}

}  // namespace engine
