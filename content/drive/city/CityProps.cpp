/*
 * Supplies the repeatable numbers that vary the city's dressing and the small props placed along
 * its streets, parks and yards. Hash turns integers such as block indices into a seed, and Unit
 * turns a seed, often shifted to reach other bits, into a fraction for a size, tint or angle. The
 * props keep no state between calls: each one adds its shapes to the canvas from its arguments, so
 * the same seed gives the same tree or car again.
 */
#include <cmath>

#include <glm/geometric.hpp>

#include "content/drive/city/CityParts.h"

namespace content::city {

std::uint32_t Hash(int a, int b, int c, int d) {
    std::uint32_t h = 2166136261u;
    for (int v : {a, b, c, d}) {
        // Mixing in the running value makes the order of the arguments matter. Unsigned arithmetic
        // wraps by definition, so negative inputs are fine, and left-out arguments count as zeros:
        // Hash(5) equals Hash(5, 0).
        h ^= static_cast<std::uint32_t>(v) + 0x9e3779b9u + (h << 6) + (h >> 2);
        h *= 16777619u;
    }
    // The closing shifts bring high bits down to the low ones, which Unit and the callers'
    // remainders read.
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return h;
}

float Unit(std::uint32_t h) {
    // A float holds 24 bits exactly, so the result cannot round up to 1; 0x800000 gives 0.5. The
    // top 8 bits are ignored, and shifting the seed by more than 8 leaves fewer bits and a lower
    // ceiling.
    return static_cast<float>(h & 0xFFFFFFu) / 16777216.0f;
}

void Lamp(CityCanvas& canvas, glm::vec3 foot, glm::vec3 toward, float reach) {
    constexpr float kHeight = 7.5f;
    CityMesh& solid = canvas.Mesh(foot, Layer::Detail);
    solid.Prism(foot, 0.18f, 0.1f, kHeight, 4, colour::kPole);
    const glm::vec3 head = foot + toward * reach + glm::vec3(0.0f, kHeight - 0.15f, 0.0f);
    // The arm: a thin box from the pole to the head, the head a flat lantern under its end.
    const glm::vec3 armMid = foot + toward * (reach * 0.5f) + glm::vec3(0.0f, kHeight, 0.0f);
    // The yaw that turns a box's +z along `toward`, so the arm's length lies on its z axis.
    const float yaw = std::atan2(toward.x, toward.z);
    // The extra 0.1 m runs past both ends: a reach of 2 gives an arm from -0.1 to 2.1, overlapping
    // pole and head. This needs `toward` to be of unit length.
    solid.TurnedBox(armMid, {0.06f, 0.06f, reach * 0.5f + 0.1f}, yaw, colour::kPole);
    solid.TurnedBox(head, {0.26f, 0.1f, 0.5f}, yaw, colour::kLampGlass);
    // At night the glass glows (a little larger, over the day's glass) and lights a pool on the road.
    // (Lamps, trees and benches are drawn only: the car drives through them rather than paying for a
    // collider each.)
    canvas.Mesh(head, Layer::Glow).TurnedBox(head, {0.28f, 0.11f, 0.52f}, yaw, colour::kLampGlow);
    canvas.Mesh(head, Layer::Pools).Disc({head.x, 0.05f, head.z}, 4.5f, 8, colour::kPool);
}

void Tree(CityCanvas& canvas, glm::vec3 foot, float size, std::uint32_t seed) {
    CityMesh& solid = canvas.Mesh(foot, Layer::Detail);
    const float trunk = 2.4f * size;
    // The trunk tapers to a point inside the crown: at size 1 it ends at 4.0 m, with the crown's
    // centre at 4.2.
    solid.Prism(foot, 0.22f * size, 0.0f, trunk + 1.6f, 4, colour::kTrunk);
    const float tint = Unit(seed) * 0.12f;
    const engine::Color leaves(0.2f + tint, 0.42f + tint * 0.8f, 0.16f, 1.0f);
    const engine::Color lighter(0.28f + tint, 0.52f + tint * 0.6f, 0.2f, 1.0f);
    const float r = 2.4f * size;
    solid.Ball(foot + glm::vec3(0.0f, trunk + r * 0.75f, 0.0f), r, 0.85f, leaves);
    // The shift gives the angle different leading bits from the tint, so colour and shape vary
    // separately.
    const float a = Unit(seed >> 8) * 6.283f;
    solid.Ball(foot + glm::vec3(std::cos(a) * r * 0.45f, trunk + r * 1.35f, std::sin(a) * r * 0.45f),
               r * 0.62f, 0.9f, lighter);
}

void ParkedCar(CityCanvas& canvas, glm::vec3 centre, float yaw, std::uint32_t seed) {
    static const engine::Color kPaints[] = {{0.75f, 0.1f, 0.1f, 1.0f},  {0.9f, 0.9f, 0.88f, 1.0f},
                                            {0.1f, 0.12f, 0.15f, 1.0f}, {0.2f, 0.3f, 0.6f, 1.0f},
                                            {0.6f, 0.62f, 0.64f, 1.0f}, {0.95f, 0.75f, 0.1f, 1.0f},
                                            {0.15f, 0.4f, 0.3f, 1.0f},  {0.5f, 0.3f, 0.2f, 1.0f}};
    // The low three bits choose among the eight paints, and the length below starts from bit 4, so
    // cars of one paint still differ in length.
    const engine::Color paint = kPaints[seed % std::size(kPaints)];
    CityMesh& solid = canvas.Mesh(centre, Layer::Detail);
    const float length = 4.2f + Unit(seed >> 4) * 0.5f;
    const float c = std::cos(yaw), s = std::sin(yaw);
    auto at = [&](float x, float y, float z) { return centre + glm::vec3(x * c + z * s, y, -x * s + z * c); };
    solid.TurnedBox(at(0.0f, 0.62f, 0.0f), {0.88f, 0.32f, length * 0.5f}, yaw, paint);
    // The cabin: glass under a painted roof.
    solid.TurnedBox(at(0.0f, 1.16f, -0.15f), {0.8f, 0.24f, length * 0.24f}, yaw, colour::kGlass);
    // Body, cabin and roof overlap by a centimetre or two in height, which leaves no gaps between
    // them.
    solid.TurnedBox(at(0.0f, 1.43f, -0.15f), {0.78f, 0.04f, length * 0.22f}, yaw, paint);
    // The wheels as one dark block under each axle, a little wider than the body.
    for (float z : {-length * 0.32f, length * 0.32f})
        solid.TurnedBox(at(0.0f, 0.33f, z), {0.92f, 0.33f, 0.33f}, yaw, colour::kAsphalt);
    const glm::vec3 half(0.9f, 0.75f, length * 0.5f);
    // The collider cannot turn, so it grows to enclose the turned car: a 4.4 m car has half sizes
    // 0.9 by 2.2 at yaw 0 and about 2.19 both ways at 45 degrees.
    const glm::vec3 extent(std::abs(half.x * c) + std::abs(half.z * s), half.y,
                           std::abs(half.x * s) + std::abs(half.z * c));
    canvas.Collider(centre + glm::vec3(-extent.x, 0.0f, -extent.z),
                    centre + glm::vec3(extent.x, 1.5f, extent.z));
}

void Bench(CityCanvas& canvas, glm::vec3 foot, float yaw) {
    CityMesh& solid = canvas.Mesh(foot, Layer::Detail);
    const float c = std::cos(yaw), s = std::sin(yaw);
    auto at = [&](float x, float y, float z) { return foot + glm::vec3(x * c + z * s, y, -x * s + z * c); };
    const engine::Color wood(0.55f, 0.36f, 0.2f, 1.0f);
    solid.TurnedBox(at(0.0f, 0.45f, 0.0f), {0.9f, 0.04f, 0.22f}, yaw, wood);
    // The backrest is on the -z side, so whoever sits here looks along +z, the direction `yaw`
    // gives.
    solid.TurnedBox(at(0.0f, 0.75f, -0.22f), {0.9f, 0.2f, 0.03f}, yaw, wood);
    for (float x : {-0.75f, 0.75f})
        solid.TurnedBox(at(x, 0.22f, 0.0f), {0.05f, 0.22f, 0.2f}, yaw, colour::kPole);
}

}  // namespace content::city
