#include "content/drive/AirportProps.h"

#include <array>

namespace content {
namespace {

// One wing or stabiliser half: the root and tip chords (leading and trailing edge points at mid
// thickness) with their thicknesses. Corners go by larger x so that both halves stay wound outwards.
void Surface(DressingMesh& mesh, glm::vec3 rootLead, glm::vec3 rootTrail, glm::vec3 tipLead,
             glm::vec3 tipTrail, float rootThick, float tipThick) {
    const bool rightSide = tipLead.x > rootLead.x;
    const glm::vec3 inLead = rightSide ? rootLead : tipLead, inTrail = rightSide ? rootTrail : tipTrail;
    const glm::vec3 outLead = rightSide ? tipLead : rootLead, outTrail = rightSide ? tipTrail : rootTrail;
    const float inThick = rightSide ? rootThick : tipThick, outThick = rightSide ? tipThick : rootThick;
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    mesh.Hexa({inTrail - up * (inThick * 0.5f), outTrail - up * (outThick * 0.5f),
               inTrail + up * (inThick * 0.5f), outTrail + up * (outThick * 0.5f),
               inLead - up * (inThick * 0.5f), outLead - up * (outThick * 0.5f),
               inLead + up * (inThick * 0.5f), outLead + up * (outThick * 0.5f)});
}

// The four wheels of a vehicle `width` across with axles at `front` and `rear` (z), tyres `r` high.
void Wheels(DressingMesh& dark, float width, float front, float rear, float r) {
    for (float z : {front, rear})
        for (float side : {-1.0f, 1.0f}) dark.Box({side * width * 0.5f, r, z}, {0.3f, r * 2.0f, r * 2.0f});
}

}  // namespace

void AirportProps::AddAirliner(glm::vec3 at, float yaw) {
    DressingMesh body, paint, glass;
    // Fuselage: a loft of rings from the nose to the tail cone (centre height, radius).
    struct Ring {
        float z, y, r;
    };
    constexpr Ring kRings[] = {{18.5f, 3.6f, 0.0f},  {17.6f, 3.7f, 1.05f}, {16.2f, 3.9f, 1.75f},
                               {14.0f, 4.0f, 2.0f},  {-10.0f, 4.0f, 2.0f}, {-14.5f, 4.5f, 1.5f},
                               {-18.5f, 5.3f, 0.35f}};
    for (std::size_t i = 0; i + 1 < std::size(kRings); ++i)
        body.Tube({0.0f, kRings[i].y, kRings[i].z}, {0.0f, kRings[i + 1].y, kRings[i + 1].z}, kRings[i].r,
                  kRings[i + 1].r, 12);
    // Wings, low and swept, with a little dihedral; the horizontal stabilisers.
    for (float s : {-1.0f, 1.0f}) {
        Surface(body, {s * 1.8f, 2.5f, 3.5f}, {s * 1.8f, 2.5f, -3.5f}, {s * 17.0f, 3.3f, -5.5f},
                {s * 17.0f, 3.3f, -7.3f}, 0.5f, 0.15f);
        Surface(body, {s * 0.8f, 5.2f, -13.2f}, {s * 0.8f, 5.2f, -16.8f}, {s * 6.2f, 5.6f, -16.4f},
                {s * 6.2f, 5.6f, -17.9f}, 0.3f, 0.12f);
        // Engine under the wing on its pylon.
        paint.Tube({s * 5.8f, 2.2f, 3.6f}, {s * 5.8f, 2.2f, -0.6f}, 1.05f, 0.8f, 10);
        body.Box({s * 5.8f, 3.0f, 0.8f}, {0.3f, 0.9f, 3.0f});
        glass.Tube({s * 5.8f, 2.2f, 3.62f}, {s * 5.8f, 2.2f, 3.7f}, 0.85f, 0.85f, 10);
        // Window band and the cockpit's side windows.
        glass.Box({s * 1.93f, 4.55f, 2.0f}, {0.12f, 0.38f, 23.0f});
        glass.Box({s * 1.55f, 4.45f, 16.4f}, {0.5f, 0.4f, 1.2f});
        // Main gear: a leg and two wheels.
        glass.Box({s * 3.2f, 1.5f, -1.5f}, {0.35f, 1.6f, 0.35f});
        glass.Box({s * 3.2f, 0.55f, -1.5f}, {0.9f, 1.1f, 1.1f});
    }
    // Tail fin, in the livery, and a stripe along the belly.
    paint.Hexa({glm::vec3(-0.18f, 5.5f, -17.6f), glm::vec3(0.18f, 5.5f, -17.6f),
                glm::vec3(-0.12f, 11.7f, -18.6f), glm::vec3(0.12f, 11.7f, -18.6f),
                glm::vec3(-0.18f, 5.5f, -10.5f), glm::vec3(0.18f, 5.5f, -10.5f),
                glm::vec3(-0.12f, 11.7f, -15.6f), glm::vec3(0.12f, 11.7f, -15.6f)});
    paint.Box({0.0f, 2.1f, 2.0f}, {2.2f, 0.25f, 23.0f});
    glass.Box({0.0f, 4.75f, 17.1f}, {1.6f, 0.35f, 0.9f});  // windscreen
    // Nose gear.
    glass.Box({0.0f, 1.4f, 14.5f}, {0.25f, 1.6f, 0.25f});
    glass.Box({0.0f, 0.4f, 14.5f}, {0.6f, 0.8f, 0.8f});
    white.Append(body, at, yaw);
    livery.Append(paint, at, yaw);
    dark.Append(glass, at, yaw);
}

void AirportProps::AddBaggageTrain(glm::vec3 at, float yaw, int carts) {
    DressingMesh tug, black, cart;
    tug.Box({0.0f, 0.75f, 0.2f}, {1.5f, 0.7f, 2.6f});
    tug.Box({0.0f, 1.45f, -0.5f}, {1.3f, 0.7f, 1.0f});
    black.Box({0.0f, 1.55f, 0.02f}, {1.2f, 0.4f, 0.06f});  // windscreen
    Wheels(black, 1.5f, 0.9f, -0.6f, 0.35f);
    for (int i = 0; i < carts; ++i) {
        const float z = -3.2f - 3.4f * static_cast<float>(i);
        cart.Box({0.0f, 0.6f, z}, {1.5f, 0.15f, 2.7f});
        cart.Box({0.0f, 1.5f, z}, {1.5f, 0.08f, 2.7f});
        for (float s : {-1.0f, 1.0f}) {
            cart.Box({s * 0.7f, 1.05f, z + 1.3f}, {0.08f, 0.9f, 0.08f});
            cart.Box({s * 0.7f, 1.05f, z - 1.3f}, {0.08f, 0.9f, 0.08f});
        }
        black.Box({0.0f, 0.95f, z}, {1.3f, 0.55f, 2.3f});  // the bags
        Wheels(black, 1.4f, z + 0.9f, z - 0.9f, 0.25f);
        black.Box({0.0f, 0.45f, z + 1.65f}, {0.1f, 0.1f, 0.7f});  // tow bar
    }
    yellow.Append(tug, at, yaw);
    white.Append(cart, at, yaw);
    dark.Append(black, at, yaw);
}

void AirportProps::AddFuelTruck(glm::vec3 at, float yaw) {
    DressingMesh cab, tank, black, stripe;
    cab.Box({0.0f, 1.5f, 3.0f}, {2.4f, 2.0f, 1.9f});
    black.Box({0.0f, 1.95f, 3.96f}, {2.1f, 0.8f, 0.05f});
    black.Box({0.0f, 0.75f, 0.0f}, {2.2f, 0.4f, 8.0f});  // chassis
    tank.Tube({0.0f, 2.1f, 1.7f}, {0.0f, 2.1f, -3.9f}, 1.15f, 1.15f, 12);
    stripe.Tube({0.0f, 2.1f, -1.0f}, {0.0f, 2.1f, -1.6f}, 1.18f, 1.18f, 12);
    Wheels(black, 2.2f, 3.0f, -2.6f, 0.5f);
    white.Append(cab, at, yaw);
    white.Append(tank, at, yaw);
    livery.Append(stripe, at, yaw);
    dark.Append(black, at, yaw);
}

void AirportProps::AddStairTruck(glm::vec3 at, float yaw) {
    DressingMesh base, stairs, black;
    base.Box({0.0f, 0.8f, 0.0f}, {2.2f, 0.8f, 6.0f});
    base.Box({0.0f, 1.7f, -2.2f}, {2.1f, 1.2f, 1.5f});
    black.Box({0.0f, 1.9f, -1.44f}, {1.9f, 0.6f, 0.04f});
    Wheels(black, 2.2f, 1.9f, -1.9f, 0.45f);
    // The flight of stairs from the deck up to the landing at the front.
    const float rise = 2.3f, run = 4.0f;
    for (int i = 0; i < 10; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / 10.0f;
        stairs.Box({0.0f, 1.25f + rise * t, -1.2f + run * t}, {1.4f, 0.12f, 0.4f});
    }
    for (float s : {-1.0f, 1.0f}) {
        stairs.Hexa(
            {glm::vec3(s < 0 ? -0.8f : 0.7f, 1.2f, -1.4f), glm::vec3(s < 0 ? -0.7f : 0.8f, 1.2f, -1.4f),
             glm::vec3(s < 0 ? -0.8f : 0.7f, 2.4f, -1.4f), glm::vec3(s < 0 ? -0.7f : 0.8f, 2.4f, -1.4f),
             glm::vec3(s < 0 ? -0.8f : 0.7f, 3.5f, 2.8f), glm::vec3(s < 0 ? -0.7f : 0.8f, 3.5f, 2.8f),
             glm::vec3(s < 0 ? -0.8f : 0.7f, 4.6f, 2.8f), glm::vec3(s < 0 ? -0.7f : 0.8f, 4.6f, 2.8f)});
    }
    stairs.Box({0.0f, 3.5f, 3.1f}, {1.6f, 0.12f, 1.0f});  // landing
    white.Append(base, at, yaw);
    yellow.Append(stairs, at, yaw);
    dark.Append(black, at, yaw);
}

}  // namespace content
