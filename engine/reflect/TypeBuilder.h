/*
 * Turns the member pointers of a component class into named getters, setters and calls stored in a
 * TypeInfo. BuildType creates the TypeInfo, lets T::Reflect fill it through a TypeBuilder, and
 * only then hands it to the registry. FieldTraits maps a C++ type to its ValueKind at compile
 * time, and FromValue and ToValue branch on that kind to move data between a Value and a member.
 * The stored lambdas cast the Component to T without a check, so they must run only on a T or a
 * class derived from it. The macros at the end build names and member pointers from one list.
 */
#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

namespace detail {

// The fallback for types with no specialization. None is what the static_asserts in Field, Op and
// FromValue test, so an unsupported member type stops the build instead of failing at run time.
template <class M>
struct FieldTraits {
    static constexpr ValueKind kind = ValueKind::None;
};
template <>
struct FieldTraits<bool> {
    static constexpr ValueKind kind = ValueKind::Bool;
};
template <>
struct FieldTraits<int> {
    static constexpr ValueKind kind = ValueKind::Int;
};
template <>
struct FieldTraits<float> {
    static constexpr ValueKind kind = ValueKind::Float;
};
template <>
struct FieldTraits<double> {
    static constexpr ValueKind kind = ValueKind::Double;
};
template <>
struct FieldTraits<std::string> {
    static constexpr ValueKind kind = ValueKind::String;
};
template <>
struct FieldTraits<glm::vec2> {
    static constexpr ValueKind kind = ValueKind::Vec2;
};
template <>
struct FieldTraits<glm::vec3> {
    static constexpr ValueKind kind = ValueKind::Vec3;
};
template <>
struct FieldTraits<Color> {
    static constexpr ValueKind kind = ValueKind::Color;
};
template <>
struct FieldTraits<GameObject*> {
    static constexpr ValueKind kind = ValueKind::Object;
};
template <>
struct FieldTraits<std::vector<GameObject*>> {
    static constexpr ValueKind kind = ValueKind::ObjectList;
};
template <>
struct FieldTraits<std::vector<std::string>> {
    static constexpr ValueKind kind = ValueKind::StringList;
};
template <>
struct FieldTraits<std::vector<int>> {
    static constexpr ValueKind kind = ValueKind::IntList;
};
template <>
struct FieldTraits<std::vector<float>> {
    static constexpr ValueKind kind = ValueKind::FloatList;
};
// Matches a pointer to any Component-derived class. U must be a complete type where this is used,
// because is_base_of cannot inspect a class that is only forward declared.
template <class U>
requires std::is_base_of_v<Component, U>
struct FieldTraits<U*> {
    static constexpr ValueKind kind = ValueKind::ComponentRef;
};
template <class U>
requires std::is_base_of_v<Component, U>
struct FieldTraits<std::vector<U*>> {
    static constexpr ValueKind kind = ValueKind::ComponentList;
};

// Registered name of a component type, or "" when it has none.
template <class U>
std::string ComponentTypeName() {
    // Ordinary member lookup applies, so an accessible StaticType inherited from a base counts and
    // gives the base's name. The call also builds and registers that type if this is its first
    // use.
    if constexpr (requires { U::StaticType(); })
        return U::StaticType().name();
    else
        return {};
}

// Component* / GameObject* / null as a U*; error when it does not fit.
template <class U>
Result<U*> ToComponent(const Value& value) {
    // Null is a valid reference in each of its three forms (monostate, null Component*, null
    // GameObject*), so it succeeds with a null pointer and does not produce an error.
    if (std::holds_alternative<std::monostate>(value)) return static_cast<U*>(nullptr);
    if (auto* c = std::get_if<Component*>(&value)) {
        if (!*c) return static_cast<U*>(nullptr);
        if (auto* u = dynamic_cast<U*>(*c)) return u;
        return Result<U*>::Fail("component " + (*c)->TypeName() + " is not a " + ComponentTypeName<U>());
    }
    // An object stands in for its component: the first fitting U on it is taken, so scene content
    // can name an object where a component is wanted.
    if (auto* o = std::get_if<GameObject*>(&value)) {
        if (!*o) return static_cast<U*>(nullptr);
        if (auto* u = (*o)->template GetComponent<U>()) return u;
        return Result<U*>::Fail("object " + (*o)->path() + " has no " + ComponentTypeName<U>());
    }
    return Result<U*>::Fail("expected a component, got " + KindWithArticle(KindOf(value)));
}

std::string WrongKind(ValueKind expected, const Value& got);

// Reads a Value as an M (converting close kinds); error text when it does not fit.
template <class M>
Result<M> FromValue(const Value& value) {
    constexpr ValueKind kind = FieldTraits<M>::kind;
    // References and component lists need their own branches because Value holds Component*, never
    // the concrete U*, so std::get<M> at the end could not serve them.
    if constexpr (kind == ValueKind::ComponentRef) {
        return ToComponent<std::remove_pointer_t<M>>(value);
    } else if constexpr (kind == ValueKind::ComponentList) {
        using U = std::remove_pointer_t<typename M::value_type>;
        M list;
        if (auto* cs = std::get_if<std::vector<Component*>>(&value)) {
            for (Component* c : *cs) {
                // Each element is checked on its own, and one that does not fit fails the whole
                // list, so no partial list is returned. Null entries stay in place as null.
                auto one = ToComponent<U>(Value(c));
                if (!one) return Result<M>::Fail(one.error());
                list.push_back(*one);
            }
            return list;
        }
        // A list of objects is accepted too, by finding U on each object. With three objects of
        // which the second has no U, the result is the error for the second.
        if (auto* os = std::get_if<std::vector<GameObject*>>(&value)) {
            for (GameObject* o : *os) {
                auto one = ToComponent<U>(Value(o));
                if (!one) return Result<M>::Fail(one.error());
                list.push_back(*one);
            }
            return list;
        }
        return Result<M>::Fail(WrongKind(kind, value));
    } else if constexpr (kind == ValueKind::Object) {
        // ConvertValue has no route from None to Object, so monostate is turned into a null object
        // here.
        if (std::holds_alternative<std::monostate>(value)) return static_cast<GameObject*>(nullptr);
        if (auto* o = std::get_if<GameObject*>(&value)) return *o;
        return Result<M>::Fail(WrongKind(kind, value));
    } else {
        static_assert(kind != ValueKind::None, "this field or argument type cannot be reflected");
        auto converted = ConvertValue(value, kind);
        if (!converted) return Result<M>::Fail(converted.error());
        // On success ConvertValue holds exactly the kind asked for, so this get cannot meet
        // another alternative and throw.
        return std::get<M>(std::move(*converted));
    }
}

// An M as a Value.
template <class M>
Value ToValue(const M& member) {
    constexpr ValueKind kind = FieldTraits<M>::kind;
    if constexpr (kind == ValueKind::ComponentRef) {
        // Upcast to the one component pointer type that Value stores. ToComponent recovers the
        // concrete type later with dynamic_cast.
        return Value(static_cast<Component*>(member));
    } else if constexpr (kind == ValueKind::ComponentList) {
        // A vector of U* is unrelated to a vector of Component*, so the list is copied and each
        // pointer upcast.
        std::vector<Component*> list(member.begin(), member.end());
        return Value(std::move(list));
    } else {
        return Value(member);
    }
}

}  // namespace detail

/// Fills the TypeInfo of component type T inside T::Reflect:
///
///     static void Reflect(engine::TypeBuilder<Car>& t) {
///         t.Base<Vehicle>().Field("speed", &Car::speed).Op("Honk", &Car::Honk);
///     }
template <class T>
class TypeBuilder {
public:
    /// The component type being described (what VORNIK_FIELDS takes its members from).
    using Target = T;

    // Keeps only a pointer, so the TypeInfo must outlive the builder.
    explicit TypeBuilder(TypeInfo& info) : info_(&info) {}

    /// Inherits the fields and operations of a reflected base class.
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        // Builds and registers the base first if it has not been used yet, so its lists are
        // complete before they are copied.
        const TypeInfo& base = B::StaticType();
        info_->base_ = &base;
        // Copies only names not yet present, so T's own entries win whichever comes first. If the
        // base has speed and doors and T has already declared speed, only doors is added. If Base
        // runs first, a later Field("speed") overwrites the copied entry through Replace.
        for (const auto& f : base.fields())
            if (!info_->FindField(f.name)) info_->fields_.push_back(f);
        for (const auto& o : base.operations())
            if (!info_->FindOperation(o.name)) info_->operations_.push_back(o);
        return *this;
    }

    /// A field: bool, int, float, double, std::string, glm::vec2/vec3, Color, GameObject*,
    /// a Component-derived pointer, or a vector of GameObject*, std::string, int, float or
    /// Component-derived pointers.
    template <class M, class C>
    TypeBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        constexpr ValueKind kind = detail::FieldTraits<M>::kind;
        static_assert(kind != ValueKind::None, "this field type cannot be reflected");
        FieldInfo f;
        f.name = std::move(name);
        f.kind = kind;
        if constexpr (kind == ValueKind::ComponentRef)
            f.componentType = detail::ComponentTypeName<std::remove_pointer_t<M>>();
        if constexpr (kind == ValueKind::ComponentList)
            f.componentType = detail::ComponentTypeName<std::remove_pointer_t<typename M::value_type>>();
        // Converts a pointer to a member of base C into one for T, so members inherited from C can
        // be listed directly.
        M T::*ptr = member;
        // The cast is unchecked. It holds because GetField takes the FieldInfo from the
        // component's own Type(), whose entries come from that class or its bases.
        f.get = [ptr](const Component& c) { return detail::ToValue<M>(static_cast<const T&>(c).*ptr); };
        // The setter needs its own copy of the name for error texts, because f itself is moved
        // into the list below.
        std::string fieldName = f.name;
        f.set = [ptr, fieldName](Component& c, const Value& v) -> Result<void> {
            // Converts before writing, so a value that does not fit leaves the member as it was.
            auto converted = detail::FromValue<M>(v);
            if (!converted) return Result<void>::Fail("field " + fieldName + ": " + converted.error());
            static_cast<T&>(c).*ptr = std::move(*converted);
            return Result<void>::Ok();
        };
        Replace(info_->fields_, std::move(f));
        return *this;
    }

    /// Several fields named as their members, in order: `names` is the comma-separated list of
    /// member names that VORNIK_FIELDS spells out, one per member pointer.
    template <class... M, class... C>
    TypeBuilder& Fields(std::string_view names, M C::*... members) {
        std::vector<std::string> split = SplitNames(names);
        // One name is needed for each pointer. VORNIK_FIELDS ensures this by producing both from
        // the same list; a direct caller has to keep them in step.
        assert(split.size() == sizeof...(members));
        // The comma fold below runs left to right, so i pairs the names with the members in order:
        // for "speed, doors", i = 0 takes speed and i = 1 takes doors.
        std::size_t i = 0;
        (Field(std::move(split[i++]), members), ...);
        return *this;
    }

    /// An operation without argument; a Routine result is started on the component.
    template <class R, class C>
    TypeBuilder& Op(std::string name, R (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>);
        return AddOp(std::move(name), ValueKind::None, std::is_same_v<R, Routine>,
                     [fn](Component& c, const Value&) -> Result<void> {
                         T& self = static_cast<T&>(c);
                         // A Routine does nothing useful if its return value is dropped, so it is
                         // handed to the component to run. Any other result is discarded, as
                         // callers by name have no way to receive it.
                         if constexpr (std::is_same_v<R, Routine>)
                             c.StartCoroutine((self.*fn)());
                         else
                             (void)(self.*fn)();
                         return Result<void>::Ok();
                     });
    }
    // A separate overload, because a pointer to a const method does not match R (C::*)().
    template <class R, class C>
    TypeBuilder& Op(std::string name, R (C::*fn)() const) {
        static_assert(std::is_base_of_v<C, T>);
        return AddOp(std::move(name), ValueKind::None, false,
                     [fn](Component& c, const Value&) -> Result<void> {
                         (void)(static_cast<const T&>(c).*fn)();
                         return Result<void>::Ok();
                     });
    }
    /// An operation with one int, float, bool, std::string or GameObject* argument.
    template <class R, class C, class A>
    TypeBuilder& Op(std::string name, R (C::*fn)(A)) {
        static_assert(std::is_base_of_v<C, T>);
        using Arg = std::remove_cvref_t<A>;
        constexpr ValueKind kind = detail::FieldTraits<Arg>::kind;
        // A narrower set than Field accepts: vectors, colours, doubles, lists and component
        // pointers work as fields but not as arguments.
        static_assert(kind == ValueKind::Int || kind == ValueKind::Float || kind == ValueKind::Bool ||
                          kind == ValueKind::String || kind == ValueKind::Object,
                      "operations take no argument or one int, float, bool, std::string or GameObject*");
        std::string opName = name;
        return AddOp(std::move(name), kind, std::is_same_v<R, Routine>,
                     [fn, opName](Component& c, const Value& v) -> Result<void> {
                         auto arg = detail::FromValue<Arg>(v);
                         // InvokeOperation puts the type name in front, giving for example
                         // "Car.operation SetGear: expected an int, got a string". The method is
                         // not called in this case.
                         if (!arg) return Result<void>::Fail("operation " + opName + ": " + arg.error());
                         T& self = static_cast<T&>(c);
                         if constexpr (std::is_same_v<R, Routine>)
                             c.StartCoroutine((self.*fn)(std::move(*arg)));
                         else
                             (void)(self.*fn)(std::move(*arg));
                         return Result<void>::Ok();
                     });
    }

private:
    // Drops blanks wherever they occur, because the stringized macro list has a space after its
    // commas: "a, b" becomes "a" and "b".
    static std::vector<std::string> SplitNames(std::string_view names) {
        std::vector<std::string> out;
        std::string current;
        for (char c : names) {
            if (c == ',') {
                out.push_back(std::move(current));
                // A moved-from string has an unspecified value, so it is cleared before collecting
                // the next name.
                current.clear();
            } else if (c != ' ' && c != '\t' && c != '\n') {
                current += c;
            }
        }
        // The last name has no comma after it, so it is added here.
        out.push_back(std::move(current));
        return out;
    }

    // The common end of the Op overloads: the lambda is type-erased into OperationInfo::invoke,
    // and the entry is stored by name.
    template <class Call>
    TypeBuilder& AddOp(std::string name, ValueKind kind, bool isRoutine, Call call) {
        OperationInfo op;
        op.name = std::move(name);
        op.argKind = kind;
        op.isRoutine = isRoutine;
        op.invoke = std::move(call);
        Replace(info_->operations_, std::move(op));
        return *this;
    }
    // Overwrites an entry of the same name in place, otherwise appends. This keeps names unique
    // and lets a derived class override a copied base entry without moving it in the list.
    template <class Info>
    static void Replace(std::vector<Info>& list, Info info) {
        for (auto& existing : list)
            if (existing.name == info.name) {
                existing = std::move(info);
                return;
            }
        list.push_back(std::move(info));
    }

    // Not owned; BuildType holds the TypeInfo while the builder works.
    TypeInfo* info_;
};

namespace detail {
// Extracts B from the type of a static Reflect(TypeBuilder<B>&). A Reflect with any other
// signature gives void, which BuildType ignores.
template <class F>
struct ReflectTarget {
    using type = void;
};
template <class B>
struct ReflectTarget<void (*)(TypeBuilder<B>&)> {
    using type = B;
};

// Makes and registers the TypeInfo of T, calling T::Reflect when T declares one for itself; a class
// without its own Reflect inherits the fields and operations of the nearest reflected base.
template <class T>
const TypeInfo& BuildType(const char* name) {
    auto info = std::make_unique<TypeInfo>(name);
    TypeBuilder<T> builder(*info);
    // A Reflect inherited from base B takes TypeBuilder<B>&, which a TypeBuilder<T> does not
    // convert to, so this test is true only when T's Reflect fits T itself. Reflect must be
    // accessible from here, or both tests are false and the type gets no entries.
    if constexpr (requires(TypeBuilder<T> & b) { T::Reflect(b); }) {
        T::Reflect(builder);
    } else if constexpr (requires { &T::Reflect; }) {
        using B = typename ReflectTarget<decltype(&T::Reflect)>::type;
        if constexpr (!std::is_void_v<B> && !std::is_same_v<B, T> && std::is_base_of_v<B, T>)
            builder.template Base<B>();
    }
    // Registered last, because from then on other threads can find it. If the name is already
    // taken, the earlier TypeInfo is returned and this one is discarded.
    return TypeRegistry::Register(std::move(info));
}
}  // namespace detail

}  // namespace engine

// VORNIK_FIELDS(t, a, b, c) is t.Field("a", &T::a).Field("b", &T::b).Field("c", &T::c) for the
// builder t of T: each field reflected under its member's own name, written once, in order. It
// yields t. A field whose reflected name differs from its member, or whose member is named through
// a base class, keeps the explicit Field("name", &T::member).
#define VORNIK_FIELDS(builder, first, ...)                 \
    (builder).Fields(#first __VA_OPT__(", " #__VA_ARGS__), \
                     VORNIK_DETAIL_EXPAND(VORNIK_DETAIL_MEMBERS(builder, first __VA_OPT__(, __VA_ARGS__))))

// The builder is usually a reference parameter, and Target cannot be named through a reference
// type, so the reference is removed first.
#define VORNIK_DETAIL_MEMBER(builder, member) &std::remove_reference_t<decltype(builder)>::Target::member
// Emits one member pointer, then defers the rest. A macro is not expanded again inside its own
// expansion, so the recursive step is written as AGAIN followed by PARENS, which becomes a call
// only on the next rescan by VORNIK_DETAIL_EXPAND.
#define VORNIK_DETAIL_MEMBERS(builder, first, ...) \
    VORNIK_DETAIL_MEMBER(builder, first)           \
    __VA_OPT__(, VORNIK_DETAIL_MEMBERS_AGAIN VORNIK_DETAIL_PARENS(builder, __VA_ARGS__))
#define VORNIK_DETAIL_MEMBERS_AGAIN() VORNIK_DETAIL_MEMBERS
#define VORNIK_DETAIL_PARENS ()
// Rescans enough for 256 members.
#define VORNIK_DETAIL_EXPAND(...) \
    VORNIK_DETAIL_EXPAND3(VORNIK_DETAIL_EXPAND3(VORNIK_DETAIL_EXPAND3(VORNIK_DETAIL_EXPAND3(__VA_ARGS__))))
#define VORNIK_DETAIL_EXPAND3(...) \
    VORNIK_DETAIL_EXPAND2(VORNIK_DETAIL_EXPAND2(VORNIK_DETAIL_EXPAND2(VORNIK_DETAIL_EXPAND2(__VA_ARGS__))))
#define VORNIK_DETAIL_EXPAND2(...) \
    VORNIK_DETAIL_EXPAND1(VORNIK_DETAIL_EXPAND1(VORNIK_DETAIL_EXPAND1(VORNIK_DETAIL_EXPAND1(__VA_ARGS__))))
#define VORNIK_DETAIL_EXPAND1(...) __VA_ARGS__
