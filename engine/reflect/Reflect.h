#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/Value.h"

/// Declares a component class's registered name (the class name) and its reflection hooks.
/// Put it first in the class body; define `static void Reflect(engine::TypeBuilder<T>& t)` to list
/// fields and operations. Leaves the class in the private section.
#define VORNIK_COMPONENT(T)                                                         \
public:                                                                             \
    static const ::engine::TypeInfo& StaticType() {                                 \
        static const ::engine::TypeInfo& info = ::engine::detail::BuildType<T>(#T); \
        return info;                                                                \
    }                                                                               \
    const ::engine::TypeInfo& Type() const override {                               \
        return StaticType();                                                        \
    }                                                                               \
                                                                                    \
private:
