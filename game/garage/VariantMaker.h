#pragma once

#include <cstddef>
#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

/// Makes the variants of a car's exchangeable groups ("Rings", "Spoilers", "Hoods", ...) one at a time,
/// so that a car carries only the variants it has shown: a traffic car its one look, the player's car
/// what the shops have paged through. Shared by every car built from the same content.
class VariantMaker {
public:
    virtual ~VariantMaker() = default;
    /// The number of variants of `group`; 0 when the maker has none (the group's children are its
    /// variants, all made already).
    virtual size_t Count(std::string_view group) const = 0;
    /// Makes variant `index` (< Count) of `group` as a new inactive child of `parent` and returns it.
    virtual engine::GameObject& Make(std::string_view group, size_t index,
                                     engine::GameObject& parent) const = 0;
};

}  // namespace game
