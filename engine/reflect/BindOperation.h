#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/reflect/Value.h"

namespace engine {

class Component;

/// Listeners that invoke a reflected operation by name: how scene content binds buttons, toggles and
/// sliders to operations, and how the automation driver calls them. The listener watches the
/// component (Ref): once it is destroyed, a call does nothing. A missing operation or an argument of
/// the wrong kind makes the call throw std::runtime_error with a clear message, which the listener
/// guard logs; TryBindOperation reports a missing operation or a wrong argument kind at bind time.
std::function<void()> BindOperation(Component& component, std::string_view operation);
/// With a fixed argument (monostate for none).
std::function<void()> BindOperation(Component& component, std::string_view operation, Value arg);
/// With the argument as a Value.
std::function<void(const Value&)> BindOperationWithValue(Component& component, std::string_view operation);
/// With the argument supplied by the caller (int, float, bool, std::string or GameObject*).
template <class A>
std::function<void(A)> BindOperation(Component& component, std::string_view operation) {
    auto call = BindOperationWithValue(component, operation);
    return [call](A arg) { call(Value(std::move(arg))); };
}

/// Checks at bind time: the operation must exist and take `argKind` (None: no argument; a listener
/// with a value also accepts close kinds such as int for float).
Result<std::function<void(const Value&)>> TryBindOperation(Component& component, std::string_view operation,
                                                           ValueKind argKind);

}  // namespace engine
