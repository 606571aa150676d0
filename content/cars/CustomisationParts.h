#pragma once

#include "content/cars/CarSheet.h"
#include "content/cars/Variants.h"

namespace engine {
class GameObject;
}

namespace content {

/// Dresses a car built from `sheet` for customisation: gives the template's empty groups a maker of
/// their variants (each variant an object of primitive meshes, made when first shown), adds the cabin,
/// glass, interior, driver, plates with their eight character slots, dashboard figure, rear-window
/// sticker, headlight and neon projectors and the smoke effects, and a Customizeation_V3 on the
/// root wired to all of it. Cars without a catalogue index are computer-driven (random look).
/// `variants` must outlive the car.
void AddCustomisationParts(engine::GameObject& carRoot, const CarSheet& sheet, const VariantSet& variants);
/// The same with the game's variants file; when it cannot be read the error is logged and the car
/// gets the component with empty groups (stock look).
void AddCustomisationParts(engine::GameObject& carRoot, const CarSheet& sheet);

}  // namespace content
