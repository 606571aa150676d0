/*
 * Builds the city's special places out of boxes, flats, discs and whole buildings. A depot, fuel
 * station or garage is laid out in a frame tied to one side of the block, so the same numbers
 * serve whichever road it faces; a park or square is laid out in world coordinates round the
 * block's middle. PlaceReserve gives the stretch to put in the site's reserved list before the
 * block is laid, and Place then builds on it with the same side and position. Drawing goes to the
 * canvas mesh chosen by a point and a layer, while colliders are registered separately, so a piece
 * can be seen without being solid.
 */
#include <algorithm>
#include <cmath>

#include "content/drive/city/CityParts.h"

namespace content::city {
namespace {

constexpr float kHalfPi = 1.5707963f;
// The extra centimetre keeps the paving from lying in the same plane as the slab, where the two
// would flicker.
constexpr float kYard = kPavementTop + 0.01f;  // the paving of yards and forecourts, over the slab

const engine::Color kConcrete(0.7f, 0.69f, 0.66f, 1.0f);
const engine::Color kDarkConcrete(0.5f, 0.5f, 0.49f, 1.0f);
const engine::Color kRed(0.8f, 0.12f, 0.1f, 1.0f);
const engine::Color kDepotYellow(0.93f, 0.72f, 0.12f, 1.0f);
const engine::Color kGarageBlue(0.14f, 0.3f, 0.62f, 1.0f);
const engine::Color kWood(0.55f, 0.4f, 0.24f, 1.0f);
const engine::Color kStone(0.56f, 0.53f, 0.48f, 1.0f);
const engine::Color kPaleStone(0.66f, 0.62f, 0.55f, 1.0f);
const engine::Color kCanopyGlow(0.75f, 0.75f, 0.7f, 1.0f);

// Pieces laid out in a side's own frame: `along` the side and `inward` from its road edge.
struct Frame {
    // Held by reference, so a frame must not outlive the site it was made from.
    const BlockSite& site;
    Side side;
    glm::vec3 At(float along, float inward, float y = 0.0f) const { return site.At(side, along, inward, y); }
    // The yaw that turns a piece's +z (its front) towards the road.
    float FacingRoad() const {
        // A yaw turns +z to (sin yaw, cos yaw) in x and z: half a turn gives -z for the south
        // side, and minus a quarter turn gives -x for the west. East leaves the switch for the
        // final return, so there is a value on every path.
        switch (side) {
            case Side::South:
                return 2.0f * kHalfPi;
            case Side::North:
                return 0.0f;
            case Side::West:
                return -kHalfPi;
            case Side::East:
                break;
        }
        return kHalfPi;
    }
    // The box between two corners given in the frame (min and max sorted out).
    std::pair<glm::vec3, glm::vec3> Span(float a0, float a1, float i0, float i1, float y0, float y1) const {
        // Depending on the side, `along` and `inward` fall on x or z, and `inward` runs towards
        // smaller coordinates on the north and east sides. The corners can therefore come out
        // swapped, and boxes and colliders need them as low and high.
        const glm::vec3 p = At(a0, i0, y0), q = At(a1, i1, y1);
        return {glm::min(p, q), glm::max(p, q)};
    }
    void Box(CityCanvas& canvas, float a0, float a1, float i0, float i1, float y0, float y1,
             const engine::Color& colour, bool collide, Layer layer = Layer::Solid) const {
        // The mesh is chosen by the box's centre, and the collider, if asked for, is exactly the
        // drawn box.
        const auto [lo, hi] = Span(a0, a1, i0, i1, y0, y1);
        canvas.Mesh((lo + hi) * 0.5f, layer).Box(lo, hi, colour);
        if (collide) canvas.Collider(lo, hi);
    }
    void Flat(CityCanvas& canvas, float a0, float a1, float i0, float i1, float y,
              const engine::Color& colour, Layer layer = Layer::Ground) const {
        const auto [lo, hi] = Span(a0, a1, i0, i1, y, y);
        canvas.Mesh((lo + hi) * 0.5f, layer).Flat(lo.x, lo.z, hi.x, hi.z, y, colour);
    }
    BuildingPlan Plan(float a0, float a1, float i0, float i1) const {
        // Only the footprint is taken from the frame, so the heights passed here are dropped. The
        // other fields keep their defaults, including a base at the pavement's top, which the
        // callers raise to kYard.
        const auto [lo, hi] = Span(a0, a1, i0, i1, 0.0f, 0.0f);
        BuildingPlan plan;
        plan.x0 = lo.x;
        plan.z0 = lo.z;
        plan.x1 = hi.x;
        plan.z1 = hi.z;
        return plan;
    }
};

// A light on a pole over a yard: its head glows at night and lights a pool round it.
void Floodlight(CityCanvas& canvas, glm::vec3 foot, float height) {
    CityMesh& solid = canvas.Mesh(foot, Layer::Detail);
    solid.Prism(foot, 0.14f, 0.1f, height, 6, colour::kPole);
    const glm::vec3 head = foot + glm::vec3(0.0f, height, 0.0f);
    solid.Box(head + glm::vec3(-0.5f, 0.0f, -0.3f), head + glm::vec3(0.5f, 0.3f, 0.3f), colour::kPole);
    // The glowing box hangs 5 cm below the head and reaches 2 cm up into it, so that its underside
    // shows from the ground.
    canvas.Mesh(head, Layer::Glow)
        .Box(head + glm::vec3(-0.45f, -0.05f, -0.25f), head + glm::vec3(0.45f, 0.02f, 0.25f),
             colour::kLampGlow, true);
    // The pool's height comes from kYard and not from `foot`, so this lamp suits yards paved at
    // that level. At 4 cm above the paving it also clears the painted lines, which lie 1 cm up.
    canvas.Mesh(head, Layer::Pools).Disc({head.x, kYard + 0.04f, head.z}, 8.0f, 12, colour::kPool);
    // Only the pole is solid; the head overhangs it by 0.3 m along x and is left out.
    canvas.Collider(foot - glm::vec3(0.2f, 0.0f, 0.2f), foot + glm::vec3(0.2f, height, 0.2f));
}

// A box lorry parked along `yaw` (its cab towards +z of its own frame).
void Lorry(CityCanvas& canvas, glm::vec3 centre, float yaw, const engine::Color& cab) {
    CityMesh& solid = canvas.Mesh(centre, Layer::Detail);
    const float c = std::cos(yaw), s = std::sin(yaw);
    // Turns a point of the lorry's own frame by `yaw` about its centre, matching the turn given to
    // the boxes.
    auto at = [&](float x, float y, float z) { return centre + glm::vec3(x * c + z * s, y, -x * s + z * c); };
    // The sizes are half extents: the load box runs from z = -4.6 to 2.2, where the cab begins,
    // and its top at 2.2 + 1.5 = 3.7 m is the collider's height.
    solid.TurnedBox(at(0.0f, 2.2f, -1.2f), {1.25f, 1.5f, 3.4f}, yaw, colour::kWhite);
    solid.TurnedBox(at(0.0f, 1.55f, 3.1f), {1.2f, 0.95f, 0.9f}, yaw, cab);
    solid.TurnedBox(at(0.0f, 2.05f, 3.95f), {1.1f, 0.4f, 0.05f}, yaw, colour::kGlass);
    solid.TurnedBox(at(0.0f, 0.55f, 0.0f), {1.0f, 0.2f, 4.6f}, yaw, colour::kPole);
    for (float z : {-3.4f, -2.2f, 3.0f})
        for (float x : {-1.05f, 1.05f})
            solid.TurnedBox(at(x, 0.5f, z), {0.18f, 0.5f, 0.5f}, yaw, colour::kAsphalt);
    // Colliders are aligned to the axes, so this is the box that encloses the turned one of half
    // size 1.3 by 4.7. At yaw 0 it is the same size, at a quarter turn the two swap, and at 45
    // degrees both become about 4.24, wider than the lorry itself.
    const float ex = std::abs(1.3f * c) + std::abs(4.7f * s), ez = std::abs(1.3f * s) + std::abs(4.7f * c);
    canvas.Collider(centre + glm::vec3(-ex, 0.0f, -ez), centre + glm::vec3(ex, 3.7f, ez));
}

// `c` is the depot's middle along the side. Going inward, the first 5 m stay pavement, the yard
// follows, and the hall stands from 30 to 46 m, so the block must be at least that deep here.
void Depot(CityCanvas& canvas, const Frame& f, float c) {
    // The yard from the pavement back to the warehouse, fenced at its ends.
    f.Flat(canvas, c - 17.0f, c + 17.0f, kPavementWidth, 40.0f, kYard, kDarkConcrete);
    for (float a = c - 14.0f; a < c + 14.0f; a += 4.0f)  // painted loading bays
        f.Flat(canvas, a, a + 0.15f, 22.0f, 30.0f, kYard + 0.01f, colour::kYellowPaint);
    // The second fence starts 0.1 m short of the yard's edge because its thickness is added to
    // `a`; both then end flush with the paving.
    for (float a : {c - 17.0f, c + 16.9f})
        f.Box(canvas, a, a + 0.1f, kPavementWidth + 1.0f, 40.0f, 0.0f, 2.0f, colour::kMetal, true);
    // Sizes are multiples of kBay so that whole bays of the facade fit: 12 of them, or 38.4 m,
    // along the front and 5, or 16 m, in depth.
    BuildingPlan hall = f.Plan(c - 6.0f * kBay, c + 6.0f * kBay, 30.0f, 30.0f + 5.0f * kBay);
    hall.base = kYard;
    hall.facade = Picture::Warehouse;
    hall.floors = 3;
    hall.litWindows = false;
    // The cast drops the fraction of `c`, so the look depends on the whole metre and the block,
    // and stays the same from run to run.
    hall.seed = Hash(static_cast<int>(c), f.site.bx, f.site.bz);
    Building(canvas, hall);
    // A canopy over the loading doors.
    f.Box(canvas, c - 6.0f * kBay, c + 6.0f * kBay, 27.5f, 30.0f, 4.6f, 4.9f, kDepotYellow, false);
    // Containers and pallets in the yard, a lorry backed up to the doors.
    const engine::Color kBoxes[] = {
        {0.7f, 0.2f, 0.12f, 1.0f}, {0.16f, 0.36f, 0.6f, 1.0f}, {0.2f, 0.5f, 0.3f, 1.0f}};
    // One hash decides the rest of the yard: its remainder by 3 the container colours, its low
    // four bits the pallet heights, and the bits from the fourth up the lorry's cab.
    const std::uint32_t h = Hash(static_cast<int>(c), f.site.bx * 7 + f.site.bz, 3);
    // Successive offsets give the three containers different colours: h = 7 yields indices 1, 2
    // and 0. The second stands on the first, starting at the height where that one ends.
    f.Box(canvas, c - 16.0f, c - 13.5f, 12.0f, 24.0f, kYard, kYard + 2.6f, kBoxes[h % 3], true);
    f.Box(canvas, c - 16.0f, c - 13.5f, 12.0f, 24.0f, kYard + 2.6f, kYard + 5.2f, kBoxes[(h + 1) % 3], true);
    f.Box(canvas, c - 13.2f, c - 10.7f, 12.0f, 24.0f, kYard, kYard + 2.6f, kBoxes[(h + 2) % 3], true);
    for (int i = 0; i < 4; ++i) {
        // The remainder and quotient of `i` make a two by two grid. Steps of 1.6 m with 1.2 m
        // pallets leave 0.4 m gaps, and the last pallet starts at c + 11.6 along and 11.6 inward.
        const float a = c + 10.0f + static_cast<float>(i % 2) * 1.6f,
                    in = 10.0f + static_cast<float>(i / 2) * 1.6f;
        // Bit `i` of the hash picks a height of 0.9 or 1.3 m for this pallet.
        f.Box(canvas, a, a + 1.2f, in, in + 1.2f, kYard,
              kYard + 0.9f + 0.4f * static_cast<float>((h >> i) & 1), kWood, true);
    }
    const float facing = f.FacingRoad();
    // The cab faces the road, so the tail reaches 22 + 4.6 = 26.6 m inward, short of the door
    // canopy at 27.5.
    Lorry(canvas, f.At(c + 2.0f, 22.0f, kYard), facing, kBoxes[(h >> 4) % 3]);
    // The sign at the gate, a yellow board on two posts.
    for (float a : {c - 17.5f, c - 12.5f})
        f.Box(canvas, a, a + 0.2f, 5.6f, 5.8f, 0.0f, 4.2f, colour::kPole, true);
    f.Box(canvas, c - 17.7f, c - 12.1f, 5.55f, 5.85f, 3.0f, 4.4f, kDepotYellow, false);
    // This strip is 5 cm proud of the board on both faces, so it shows from the street and from
    // the yard.
    f.Box(canvas, c - 17.5f, c - 12.3f, 5.5f, 5.9f, 3.5f, 3.8f, colour::kPole, false);
    Floodlight(canvas, f.At(c - 8.0f, 8.0f, kYard), 8.0f);
    Floodlight(canvas, f.At(c + 14.0f, 8.0f, kYard), 8.0f);
}

// `c` is again the middle along the side. The canopy starts 0.8 m from the road edge and so covers
// the pavement too, while the concrete begins behind the pavement.
void FuelStation(CityCanvas& canvas, const Frame& f, float c) {
    f.Flat(canvas, c - 15.0f, c + 15.0f, kPavementWidth, 29.0f, kYard, kConcrete);
    // The canopy over the pumps, on four columns, lit from below at night.
    f.Box(canvas, c - 10.0f, c + 10.0f, 0.8f, 13.0f, 5.3f, 5.8f, colour::kWhite, false);
    // The red band sits on the canopy and overhangs it by 0.1 m all round.
    f.Box(canvas, c - 10.1f, c + 10.1f, 0.7f, 13.1f, 5.8f, 6.1f, kRed, false);
    for (float a : {c - 8.0f, c + 8.0f})
        for (float in : {4.5f, 11.0f})
            f.Box(canvas, a - 0.2f, a + 0.2f, in - 0.2f, in + 0.2f, 0.0f, 5.3f, colour::kWhite, true);
    {
        // Equal heights make the span a flat sheet, 2 cm under the canopy's underside at 5.3 so
        // that the two do not share a plane.
        const auto [lo, hi] = f.Span(c - 9.5f, c + 9.5f, 1.3f, 12.5f, 5.28f, 5.28f);
        // Facing down: wound the other way round from a flat seen from above.
        canvas.Mesh((lo + hi) * 0.5f, Layer::Glow)
            .Quad({lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z},
                  kCanopyGlow);
        // With a radius of 11 m round a point 7 m inward, the light spills 4 m past the road edge.
        canvas.Mesh((lo + hi) * 0.5f, Layer::Pools)
            .Disc(f.At(c, 7.0f, kYard + 0.05f), 11.0f, 14, colour::kPool);
    }
    // The pump islands: the street pump at the kerb and two more under the canopy.
    f.Box(canvas, c - 7.0f, c + 7.0f, 7.2f, 8.8f, kYard, kYard + 0.2f, colour::kKerb, true);
    // The pumps start at kYard + 0.2, the top of the island, and the white panels poke 5 cm out of
    // their front and back.
    for (float a : {c - 4.5f, c + 4.5f}) {
        f.Box(canvas, a - 0.5f, a + 0.5f, 7.6f, 8.4f, kYard + 0.2f, kYard + 2.0f, kRed, true);
        f.Box(canvas, a - 0.35f, a + 0.35f, 7.55f, 8.45f, kYard + 1.2f, kYard + 1.7f, colour::kWhite, false);
    }
    // The shop behind the forecourt.
    BuildingPlan shop = f.Plan(c - 4.0f * kBay, c + 4.0f * kBay, 17.0f, 17.0f + 3.0f * kBay);
    // The shop stands on the concrete, which runs on to 29 m inward, 2.4 m beyond the back wall at
    // 26.6.
    shop.base = kYard;
    // This floor comes above the shop storey that `shops` turns on, so the building has two
    // storeys.
    shop.floors = 1;
    shop.shops = true;
    shop.shop = Picture::Shop1;
    shop.facade = Picture::Plaster0;
    // The last number sets this seed apart from a garage's, which passes 21, at the same block and
    // position.
    shop.seed = Hash(static_cast<int>(c), f.site.bx, f.site.bz, 11);
    Building(canvas, shop);
    // The price pylon at the corner of the forecourt.
    const float p = c + 13.0f;
    // Only the pole is solid; the boards begin 5 m up and are drawn without colliders.
    f.Box(canvas, p - 0.25f, p + 0.25f, 2.0f, 2.5f, 0.0f, 5.0f, colour::kPole, true);
    f.Box(canvas, p - 1.1f, p + 1.1f, 1.9f, 2.6f, 5.0f, 8.0f, colour::kWhite, false);
    f.Box(canvas, p - 1.15f, p + 1.15f, 1.85f, 2.65f, 7.0f, 8.1f, kRed, false);
    // The lit price panel is 0.1 m deeper than the white board on each face, so it shows from both
    // directions, and it ends below the red cap at 7 m.
    const auto [lo, hi] = f.Span(p - 1.15f, p + 1.15f, 1.8f, 2.7f, 5.2f, 6.8f);
    canvas.Mesh((lo + hi) * 0.5f, Layer::Glow).Box(lo, hi, colour::kYellowPaint);
}

void Garage(CityCanvas& canvas, const Frame& f, float c) {
    // The forecourt ends at 14 m, exactly where the workshop's front wall begins.
    f.Flat(canvas, c - 15.0f, c + 15.0f, kPavementWidth, 14.0f, kYard, kDarkConcrete);
    for (float a = c - 12.0f; a <= c + 12.0f; a += 6.0f)
        f.Flat(canvas, a, a + 0.15f, kPavementWidth + 1.0f, 13.5f, kYard + 0.01f, colour::kWhite);
    BuildingPlan shop = f.Plan(c - 4.0f * kBay, c + 4.0f * kBay, 14.0f, 14.0f + 6.0f * kBay);
    shop.base = kYard;
    shop.facade = Picture::GarageDoors;
    shop.floors = 3;
    shop.litWindows = false;
    shop.seed = Hash(static_cast<int>(c), f.site.bx, f.site.bz, 21);
    Building(canvas, shop);
    // The blue sign board over the doors, lit at night.
    f.Box(canvas, c - 9.0f, c + 9.0f, 13.4f, 14.0f, 6.9f, 8.6f, kGarageBlue, false);
    // The lit panel starts 0.1 m in front of the sign and ends inside it, leaving no gap behind.
    const auto [lo, hi] = f.Span(c - 8.0f, c + 8.0f, 13.3f, 13.45f, 7.3f, 8.2f);
    canvas.Mesh((lo + hi) * 0.5f, Layer::Glow).Box(lo, hi, colour::kWhite);
    // Tyres stacked by the doors, a car waiting and the tow truck.
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3 - i; ++k) {
            // Stack `i` holds 3 - i tyres, so they step down 3, 2, 1 from c - 13 to c - 11. Each
            // tyre is 0.28 m thick and the steps are 0.3 m, which leaves a thin gap between them.
            const glm::vec3 foot =
                f.At(c - 13.0f + 1.0f * static_cast<float>(i), 12.0f, kYard + 0.3f * static_cast<float>(k));
            canvas.Mesh(foot, Layer::Solid).Prism(foot, 0.4f, 0.4f, 0.28f, 8, colour::kAsphalt);
        }
    // One box stands in for the six tyres. It goes through Span because the collider needs its
    // corners sorted, whichever side the garage is on.
    canvas.Collider(f.Span(c - 13.5f, c - 10.5f, 11.5f, 12.5f, 0.0f, 1.0f).first,
                    f.Span(c - 13.5f, c - 10.5f, 11.5f, 12.5f, 0.0f, 1.0f).second);
    const float facing = f.FacingRoad();
    ParkedCar(canvas, f.At(c - 3.0f, 9.5f, kYard), facing, Hash(static_cast<int>(c), 5));
    // Facing the road from 9 m inward, the lorry fills the forecourt from 5 m to 13.6 m, just
    // clear of the wall at 14; moving it back puts it into the building.
    Lorry(canvas, f.At(c + 9.0f, 9.0f, kYard), facing, kGarageBlue);
    Floodlight(canvas, f.At(c + 14.5f, 6.0f, kYard), 7.0f);
}

}  // namespace

Reserve PlaceReserve(PlaceKind kind, Side side, float along) {
    // The half width must cover the widest piece: the depot's hall reaches 19.2 m from the middle,
    // the other two forecourts 15 m. A depot at 60 reserves 39 to 81. Nothing is clamped to the
    // side's length, so a place near a corner gives a range past its end.
    const float half = kind == PlaceKind::Depot ? 21.0f : 16.0f;
    return {side, along - half, along + half};
}

void Place(CityCanvas& canvas, const BlockSite& site, PlaceKind kind, Side side, float along) {
    const Frame f{site, side};
    // There is no default, so a new kind builds nothing until it gets a case here, and
    // PlaceReserve gives it 16 m each way.
    switch (kind) {
        case PlaceKind::Depot:
            Depot(canvas, f, along);
            break;
        case PlaceKind::FuelStation:
            FuelStation(canvas, f, along);
            break;
        case PlaceKind::Garage:
            Garage(canvas, f, along);
            break;
    }
}

// The ring and pond have fixed sizes round the middle and only the lawn and the cross paths
// stretch with the block. The ring's outer edge is 32 m out, so with the pavement the block needs
// sides of more than 74 m.
void Park(CityCanvas& canvas, const BlockSite& s) {
    const glm::vec3 mid((s.x0 + s.x1) * 0.5f, 0.0f, (s.z0 + s.z1) * 0.5f);
    const float in = kPavementWidth, y = kPavementTop + 0.005f;
    CityMesh& ground = canvas.Mesh(mid, Layer::Ground);
    ground.Flat(s.x0 + in, s.z0 + in, s.x1 - in, s.z1 - in, y, colour::kGrass);
    // Gravel paths: a cross through the middle and a ring round the pond.
    constexpr float kPath = 2.0f, kRing = 30.0f, kPond = 14.0f;
    // Lawn, then gravel, each a little higher than the layer below, so that the upper one wins
    // where they overlap.
    const float gy = y + 0.01f;
    ground.Flat(s.x0 + in, mid.z - kPath, mid.x - kRing, mid.z + kPath, gy, colour::kGravel);
    ground.Flat(mid.x + kRing, mid.z - kPath, s.x1 - in, mid.z + kPath, gy, colour::kGravel);
    ground.Flat(mid.x - kPath, s.z0 + in, mid.x + kPath, mid.z - kRing, gy, colour::kGravel);
    ground.Flat(mid.x - kPath, mid.z + kRing, mid.x + kPath, s.z1 - in, gy, colour::kGravel);
    // The ring is a square of four strips. These two run its full width with the corners, and the
    // next two fill in between them, so no corner is laid twice.
    ground.Flat(mid.x - kRing - kPath, mid.z - kRing - kPath, mid.x + kRing + kPath, mid.z - kRing + kPath,
                gy, colour::kGravel);
    ground.Flat(mid.x - kRing - kPath, mid.z + kRing - kPath, mid.x + kRing + kPath, mid.z + kRing + kPath,
                gy, colour::kGravel);
    ground.Flat(mid.x - kRing - kPath, mid.z - kRing + kPath, mid.x - kRing + kPath, mid.z + kRing - kPath,
                gy, colour::kGravel);
    ground.Flat(mid.x + kRing - kPath, mid.z - kRing + kPath, mid.x + kRing + kPath, mid.z + kRing - kPath,
                gy, colour::kGravel);
    // The pond: a stone rim, the water, and a fountain in it.
    CityMesh& solid = canvas.Mesh(mid, Layer::Solid);
    const glm::vec3 pond(mid.x, y, mid.z);
    solid.Prism(pond, kPond + 0.6f, kPond + 0.6f, 0.45f, 24, kStone);
    // The water lies 1 cm above the stone's top, and its smaller radius leaves 0.6 m of rim
    // showing.
    ground.Disc(pond + glm::vec3(0.0f, 0.46f, 0.0f), kPond, 24, colour::kWater);
    solid.Prism(pond, 1.6f, 1.6f, 0.9f, 10, kStone);
    // Each piece starts where the one below ends: 0.9, then 0.9 + 1.6 = 2.5. Changing one height
    // means moving those above it.
    solid.Prism(pond + glm::vec3(0.0f, 0.9f, 0.0f), 0.35f, 0.25f, 1.6f, 8, kStone);
    solid.Prism(pond + glm::vec3(0.0f, 2.5f, 0.0f), 1.2f, 1.4f, 0.3f, 10, kStone);
    // The collider is a square round a round pond, so its corners reach out over the lawn beyond
    // the rim.
    canvas.Collider(pond - glm::vec3(kPond + 0.6f, 0.2f, kPond + 0.6f),
                    pond + glm::vec3(kPond + 0.6f, 0.45f, kPond + 0.6f));
    // Trees and bushes on the lawns, off the paths and the pond.
    auto onPath = [&](float x, float z) {
        // Distances from the middle are enough because the layout is the same in all four
        // quarters.
        const float dx = std::abs(x - mid.x), dz = std::abs(z - mid.z);
        if (dx < kPath + 2.5f || dz < kPath + 2.5f) return true;
        // The larger of the two offsets measures distance to a square ring, so the band from 25.5
        // to 34.5 m is kept clear. An offset of (30, 10) is refused, while (20, 10) passes here
        // and also the pond test, at 22.4 m against 18.
        if (std::max(dx, dz) > kRing - kPath - 2.5f && std::max(dx, dz) < kRing + kPath + 2.5f) return true;
        return std::hypot(dx, dz) < kPond + 4.0f;
    };
    int planted = 0;
    // A spot on a path uses up a try without planting, so the limit of 400 guarantees an end on a
    // block with little free lawn, perhaps with fewer than 60 plants.
    for (int i = 0; i < 400 && planted < 60; ++i) {
        const std::uint32_t h = Hash(s.bx, s.bz, 300, i);
        const float x = s.x0 + in + 4.0f + Unit(h) * (s.x1 - s.x0 - 2.0f * in - 8.0f);
        // Shifting by 7 lets z lead with bits that x does not use, so the two do not simply follow
        // each other. Both stay 4 m inside the lawn's edge.
        const float z = s.z0 + in + 4.0f + Unit(h >> 7) * (s.z1 - s.z0 - 2.0f * in - 8.0f);
        if (onPath(x, z)) continue;
        ++planted;
        const glm::vec3 foot(x, y, z);
        if ((h >> 20) % 4 == 0) {
            const engine::Color bush(0.22f + Unit(h >> 9) * 0.08f, 0.4f + Unit(h >> 11) * 0.1f, 0.18f, 1.0f);
            canvas.Mesh(foot, Layer::Solid).Ball(foot + glm::vec3(0.0f, 0.6f, 0.0f), 1.4f, 0.6f, bush);
        } else {
            Tree(canvas, foot, 0.8f + Unit(h >> 14) * 0.5f, h);
        }
    }
    // Benches facing the pond and lamps along the ring.
    for (int k = 0; k < 4; ++k) {
        const float yaw = static_cast<float>(k) * kHalfPi;
        // `out` points to the middle of one ring strip, +z for k = 0 and +x for k = 1, and `side`
        // runs along that strip.
        const glm::vec3 out(std::sin(yaw), 0.0f, std::cos(yaw));
        const glm::vec3 side(out.z, 0.0f, -out.x);
        for (float d : {-10.0f, 10.0f}) {
            // The benches stand 26.8 m out, just inside the ring, with half a turn added so they
            // face the pond; the lamps stand 32.6 m out, just beyond it.
            Bench(canvas, pond + out * (kRing - kPath - 1.2f) + side * d, yaw + 2.0f * kHalfPi);
            Lamp(canvas, pond + out * (kRing + kPath + 0.6f) + side * (d * 1.6f), -out, 0.4f);
        }
    }
}

// All distances here are fixed, not scaled to the block. The kiosk roofs reach 60.4 m from the
// middle, so with the pavement the block needs sides of about 131 m.
void Square(CityCanvas& canvas, const BlockSite& s) {
    const glm::vec3 mid((s.x0 + s.x1) * 0.5f, 0.0f, (s.z0 + s.z1) * 0.5f);
    const float in = kPavementWidth, y = kPavementTop + 0.005f;
    CityMesh& ground = canvas.Mesh(mid, Layer::Ground);
    ground.Flat(s.x0 + in, s.z0 + in, s.x1 - in, s.z1 - in, y, kPaleStone);
    // Bands of darker stone across the paving, every 12 m both ways.
    for (float x = s.x0 + in + 6.0f; x < s.x1 - in - 1.0f; x += 12.0f)
        ground.Flat(x - 0.3f, s.z0 + in, x + 0.3f, s.z1 - in, y + 0.006f, kStone);
    // These bands lie 1 mm above the others, so that the crossings do not have two surfaces in one
    // plane.
    for (float z = s.z0 + in + 6.0f; z < s.z1 - in - 1.0f; z += 12.0f)
        ground.Flat(s.x0 + in, z - 0.3f, s.x1 - in, z + 0.3f, y + 0.007f, kStone);
    // The fountain: a wide basin, water, a column with a bowl.
    CityMesh& solid = canvas.Mesh(mid, Layer::Solid);
    const glm::vec3 centre(mid.x, y, mid.z);
    solid.Prism(centre, 11.0f, 11.0f, 0.6f, 24, kStone);
    ground.Disc(centre + glm::vec3(0.0f, 0.61f, 0.0f), 10.3f, 24, colour::kWater);
    solid.Prism(centre, 2.2f, 2.0f, 1.2f, 12, kStone);
    // The pieces stack up from 1.2 through 4.2 and 4.6 to a tip at 5.8, the height of the second
    // collider below.
    solid.Prism(centre + glm::vec3(0.0f, 1.2f, 0.0f), 0.5f, 0.4f, 3.0f, 8, kPaleStone);
    solid.Prism(centre + glm::vec3(0.0f, 4.2f, 0.0f), 1.6f, 2.0f, 0.4f, 12, kStone);
    solid.Prism(centre + glm::vec3(0.0f, 4.6f, 0.0f), 0.25f, 0.0f, 1.2f, 8, kPaleStone);
    // A low box for the basin and a tall one for the column keep the air above the water free.
    canvas.Collider(centre - glm::vec3(11.0f, 0.2f, 11.0f), centre + glm::vec3(11.0f, 0.6f, 11.0f));
    canvas.Collider(centre - glm::vec3(2.2f, 0.0f, 2.2f), centre + glm::vec3(2.2f, 5.8f, 2.2f));
    // A ring of trees in round planters, benches between them, lamps further out.
    constexpr int kTrees = 16;
    for (int i = 0; i < kTrees; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kTrees;
        const glm::vec3 out(std::cos(a), 0.0f, std::sin(a));
        const glm::vec3 foot = centre + out * 34.0f;
        solid.Prism(foot, 1.6f, 1.6f, 0.5f, 10, kStone);
        canvas.Mesh(foot, Layer::Ground)
            .Disc(foot + glm::vec3(0.0f, 0.51f, 0.0f), 1.4f, 10, colour::kDarkGrass);
        Tree(canvas, foot + glm::vec3(0.0f, 0.5f, 0.0f), 0.9f, Hash(s.bx, s.bz, 500, i));
        // Half a step, 11.25 degrees, puts the benches midway between neighbouring trees.
        const float b = a + 3.14159265f / kTrees;
        const glm::vec3 bo(std::cos(b), 0.0f, std::sin(b));
        // This is the yaw whose +z points back at the fountain: for `bo` along +x it is a quarter
        // turn to -x.
        Bench(canvas, centre + bo * 30.0f, std::atan2(-bo.x, -bo.z));
        if (i % 2 == 0) Lamp(canvas, centre + bo * 46.0f, -bo, 0.4f);
    }
    // Two kiosks with striped awnings near the corners.
    for (int k = 0; k < 2; ++k) {
        // The opposite signs put the kiosks at (-58, 58) and (58, -58), across the square from
        // each other.
        const float sx = k == 0 ? -1.0f : 1.0f;
        const glm::vec3 at = centre + glm::vec3(sx * 58.0f, 0.0f, -sx * 58.0f);
        solid.Box(at + glm::vec3(-2.0f, 0.0f, -1.6f), at + glm::vec3(2.0f, 2.6f, 1.6f),
                  k ? colour::kWhite : kPaleStone);
        solid.Box(at + glm::vec3(-2.4f, 2.6f, -2.0f), at + glm::vec3(2.4f, 2.9f, 2.0f),
                  k ? kGarageBlue : kRed);
        // The glow is 5 cm deeper than the walls but narrower, so it shows as a lit window at
        // front and back and stays hidden at the sides.
        canvas.Mesh(at, Layer::Glow)
            .Box(at + glm::vec3(-1.7f, 1.0f, -1.65f), at + glm::vec3(1.7f, 2.2f, 1.65f), colour::kLampGlow);
        canvas.Collider(at + glm::vec3(-2.0f, 0.0f, -1.6f), at + glm::vec3(2.0f, 2.6f, 1.6f));
    }
}

}  // namespace content::city
