#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Value.h"

namespace engine {

class Component;

/// One inspectable field of a component type.
struct FieldInfo {
    std::string name;
    ValueKind kind = ValueKind::None;
    /// For ComponentRef / ComponentList: the registered name of the pointee type ("" when unregistered).
    std::string componentType;
    std::function<Value(const Component&)> get;
    /// Fails with a message when the value does not fit.
    std::function<Result<void>(Component&, const Value&)> set;
};

/// One bindable operation: no argument (argKind None) or one argument.
struct OperationInfo {
    std::string name;
    ValueKind argKind = ValueKind::None;
    /// The operation is a routine: invoking it starts it on the component.
    bool isRoutine = false;
    /// Fails with a message when the argument does not fit.
    std::function<Result<void>(Component&, const Value&)> invoke;
};

/// The reflected description of a component type: its registered name, base, fields and operations
/// (the base's included, after its own declared ones are looked up first).
class TypeInfo {
public:
    explicit TypeInfo(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    const TypeInfo* base() const { return base_; }
    const std::vector<FieldInfo>& fields() const { return fields_; }
    const std::vector<OperationInfo>& operations() const { return operations_; }
    const FieldInfo* FindField(std::string_view name) const;
    const OperationInfo* FindOperation(std::string_view name) const;
    /// This type or one of its bases.
    bool IsA(const TypeInfo& other) const;
    bool IsA(std::string_view typeName) const;

private:
    template <class T>
    friend class TypeBuilder;
    std::string name_;
    const TypeInfo* base_ = nullptr;
    std::vector<FieldInfo> fields_;
    std::vector<OperationInfo> operations_;
};

/// Every registered component type by name. A type registers itself the first time it is used
/// (AddComponent, StaticType()), so lookups see the types the program has touched; call Touch<T>()
/// at start for types that must be known earlier. Read-only metadata, shared by all engines.
class TypeRegistry {
public:
    /// Stores a type under its name; returns the stored one (an existing one of that name wins).
    static const TypeInfo& Register(std::unique_ptr<TypeInfo> type);
    static const TypeInfo* Find(std::string_view name);
    /// Names of every registered type, sorted.
    static std::vector<std::string> Names();
    template <class T>
    static const TypeInfo& Touch() {
        return T::StaticType();
    }
};

/// Reads a field by name; the error says which type lacks it.
Result<Value> GetField(const Component& component, std::string_view field);
/// Writes a field by name (the value is converted when close: int to float...).
Result<void> SetField(Component& component, std::string_view field, const Value& value);
/// Invokes an operation by name; arg must fit its argument (monostate for none).
Result<void> InvokeOperation(Component& component, std::string_view operation, const Value& arg = {});

}  // namespace engine
