#pragma once

#include <string>

#include "content/cars/CarSheet.h"
#include "engine/core/Template.h"

namespace engine {
class Engine;
}

namespace content {

/// Names of the non-catalogue car templates.
inline constexpr char PoliceCarTemplate[] = "Police";
/// "Traffic0", "Traffic1", ...
std::string TrafficCarTemplate(size_t index);

/// A drivable car from its description: a Rigidbody and CarController on the root; "Chassis" (the drawn
/// body, a hull lofted by BuildCarBody, with its "Glass", "Trim", "HeadLamps", "TailLamps" and "Lining"),
/// "BodyCollider" (the body box, tagged "BodyCollider" on cars the player can drive), the four WheelColliders
/// FL, FR, RL, RR with their stock wheel models Default_FL ... and custom tyres FL_Tire ... (each with an
/// empty "Rings" group), "HoodCamera", and the empty groups the customisation fills: Spoilers, Hoods, Roofs,
/// Egzozs (beside Default_Exhust), BokselBands, Covers, AvizAyneh, PolicyLightParent, CargoBars, PelakFront,
/// PelakRear, and the lights HeadLight1, HeadLight2, NeonLight. Cars the player can drive also switch off
/// traffic cars they hit.
engine::Template MakeCarTemplate(const CarSheet& sheet, std::string templateName, bool playerBody);

/// Registers the catalogue cars under their decimal index ("0" ... "24"), the police car and the
/// traffic cars with the engine.
void RegisterCarTemplates(engine::Engine& engine, const CarSheets& specs);

}  // namespace content
