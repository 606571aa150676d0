#pragma once

#include "content/cars/Variants.h"
#include "game/garage/VariantMaker.h"

namespace content {

/// Makes a car's variants from a variant set: each variant an object of primitive meshes, police light
/// bars with their two flares switched off (a PolicyLight on the bar). The set must outlive the cars.
class VariantSetMaker final : public game::VariantMaker {
public:
    explicit VariantSetMaker(const VariantSet& variants) : variants_(&variants) {}

    size_t Count(std::string_view group) const override;
    engine::GameObject& Make(std::string_view group, size_t index, engine::GameObject& parent) const override;

private:
    const VariantSet* variants_;
};

/// The material name of the car's painted and trim pieces.
inline constexpr char CarShader[] = "VornikCar";

}  // namespace content
