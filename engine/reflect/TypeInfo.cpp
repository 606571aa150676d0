/*
 * Keeps the process-wide map of component types and does the by-name work on a component.
 * GetField, SetField and InvokeOperation look the name up in the lists of the component's own
 * Type(), not in the map, and run the function stored there. Failures come back as text that
 * starts with the component's type name. The mutex guards only the map, so a TypeInfo must not
 * change once it is registered.
 */
#include "engine/reflect/TypeInfo.h"

#include <map>
#include <mutex>

#include "engine/core/Component.h"

namespace engine {

namespace {

struct Registry {
    std::mutex mutex;
    // Each TypeInfo sits behind a unique_ptr, so references handed out stay valid as the map
    // grows. The transparent std::less<> lets Find search with a string_view.
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types;
};

Registry& TheRegistry() {
    // Created on first use, so types registered during static initialization find it ready.
    static Registry registry;
    return registry;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    // Searches one list only: TypeBuilder::Base has already copied the inherited entries into it.
    for (const auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view name) const {
    for (const auto& o : operations_)
        if (o.name == name) return &o;
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        if (t == &other) return true;
    return false;
}

bool TypeInfo::IsA(std::string_view typeName) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        if (t->name_ == typeName) return true;
    return false;
}

const TypeInfo& TypeRegistry::Register(std::unique_ptr<TypeInfo> type) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // Inserts a null placeholder first, so type is moved only if its name was free; otherwise the
    // new one is destroyed on return.
    auto [it, inserted] = r.types.try_emplace(type->name(), nullptr);
    if (inserted) it->second = std::move(type);
    return *it->second;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.types.find(name);
    return it == r.types.end() ? nullptr : it->second.get();
}

std::vector<std::string> TypeRegistry::Names() {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    std::vector<std::string> names;
    for (const auto& [name, type] : r.types) names.push_back(name);
    return names;
}

Result<Value> GetField(const Component& component, std::string_view field) {
    const TypeInfo& type = component.Type();
    const FieldInfo* f = type.FindField(field);
    if (!f) return Result<Value>::Fail(component.TypeName() + " has no field \"" + std::string(field) + "\"");
    return f->get(component);
}

Result<void> SetField(Component& component, std::string_view field, const Value& value) {
    const FieldInfo* f = component.Type().FindField(field);
    if (!f) return Result<void>::Fail(component.TypeName() + " has no field \"" + std::string(field) + "\"");
    if (auto set = f->set(component, value); !set)
        return Result<void>::Fail(component.TypeName() + "." + set.error());
    return Result<void>::Ok();
}

Result<void> InvokeOperation(Component& component, std::string_view operation, const Value& arg) {
    const OperationInfo* op = component.Type().FindOperation(operation);
    if (!op)
        return Result<void>::Fail(component.TypeName() + " has no operation \"" + std::string(operation) +
                                  "\"");
    bool hasArg = !std::holds_alternative<std::monostate>(arg);
    // Refused here because the invoke function of such an operation ignores its Value, and the
    // argument would vanish unnoticed.
    if (op->argKind == ValueKind::None && hasArg)
        return Result<void>::Fail(component.TypeName() + "." + op->name + " takes no argument (got " +
                                  std::string(KindName(KindOf(arg))) + ")");
    // Object is exempt because a missing argument reads as a null GameObject* in FromValue.
    if (op->argKind != ValueKind::None && op->argKind != ValueKind::Object && !hasArg)
        return Result<void>::Fail(component.TypeName() + "." + op->name + " needs " +
                                  KindWithArticle(op->argKind) + " argument");
    if (auto invoked = op->invoke(component, arg); !invoked)
        return Result<void>::Fail(component.TypeName() + "." + invoked.error());
    return Result<void>::Ok();
}

}  // namespace engine
