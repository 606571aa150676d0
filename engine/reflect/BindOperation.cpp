/*
 * Turns a component's operation, given by name, into a callable that listeners can hold.
 * BindOperationWithValue builds the closure that the other functions wrap or return; it looks the
 * operation up again through InvokeOperation on each call and throws when that fails. The
 * BindOperation overloads check nothing while binding, so a wrong name shows only at the call,
 * whereas TryBindOperation checks name and argument kind first and returns an error.
 */
#include "engine/reflect/BindOperation.h"

#include <stdexcept>
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

std::function<void(const Value&)> BindOperationWithValue(Component& component, std::string_view operation) {
    Ref<Component> target(&component);
    // Copied because the closure can outlive the text behind the string_view.
    std::string name(operation);
    return [target, name](const Value& arg) {
        Component* c = target.get();
        if (!c) return;  // the component is gone: the listener does nothing
        if (auto invoked = InvokeOperation(*c, name, arg); !invoked)
            throw std::runtime_error(invoked.error());
    };
}

std::function<void()> BindOperation(Component& component, std::string_view operation) {
    auto call = BindOperationWithValue(component, operation);
    return [call] { call(Value{}); };
}

// The argument is stored in the closure, so each call passes the value given at binding time.
std::function<void()> BindOperation(Component& component, std::string_view operation, Value arg) {
    auto call = BindOperationWithValue(component, operation);
    return [call, arg = std::move(arg)] { call(arg); };
}

Result<std::function<void(const Value&)>> TryBindOperation(Component& component, std::string_view operation,
                                                           ValueKind argKind) {
    using R = Result<std::function<void(const Value&)>>;
    const OperationInfo* op = component.Type().FindOperation(operation);
    if (!op) return R::Fail(component.TypeName() + " has no operation \"" + std::string(operation) + "\"");
    bool fits = op->argKind == argKind;
    // None is never converted: a listener without an argument does not fit an operation that takes
    // one, nor the other way round.
    if (!fits && argKind != ValueKind::None && op->argKind != ValueKind::None) {
        // A listener of a close kind fits when its values convert (int for float, ...).
        Value probe;
        switch (argKind) {
            case ValueKind::Int:
                probe = 0;
                break;
            case ValueKind::Float:
                probe = 0.0f;
                break;
            case ValueKind::Double:
                probe = 0.0;
                break;
            case ValueKind::Bool:
                probe = false;
                break;
            default:
                break;
        }
        // Kinds without a sample above leave the probe at its default, and the KindOf test then
        // refuses them. For an Int listener on a Float operation the probe is 0, and the pair fits
        // if 0 converts to Float. Only that sample is tried, so a later value that InvokeOperation
        // refuses still throws at the call.
        fits = KindOf(probe) == argKind && ConvertValue(probe, op->argKind).ok();
    }
    if (!fits)
        return R::Fail(
            component.TypeName() + "." + op->name + " takes " +
            (op->argKind == ValueKind::None ? std::string("no argument") : KindWithArticle(op->argKind)) +
            ", not " + (argKind == ValueKind::None ? std::string("no argument") : KindWithArticle(argKind)));
    return BindOperationWithValue(component, operation);
}

}  // namespace engine
