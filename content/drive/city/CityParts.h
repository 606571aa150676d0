#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "content/drive/city/CityCanvas.h"
#include "engine/core/Color.h"

// The pieces the city's dressing is laid out from, shared by its builders (blocks, places, markings).
namespace content::city {

// Heights and widths of the street edge: the pavement is a raised slab, its kerb a little higher.
inline constexpr float kPavementTop = 0.15f;
inline constexpr float kKerbTop = 0.2f;
inline constexpr float kKerbWidth = 0.3f;
inline constexpr float kPavementWidth = 5.0f;
// Parking bays cut into the pavement beside the road, at road level.
inline constexpr float kBayDepth = 2.5f;
inline constexpr float kBayLength = 6.0f;
// Nothing stands within this of a junction's corner (the traffic lights go there).
inline constexpr float kCornerClearance = 6.0f;

// The facade pictures: four bays by four floors, a bay and a floor 3.2 m each; the shop fronts four
// shops wide and one tall storey. The window panes lie in the same
// part of every cell, so that the night's lit windows fall on them.
inline constexpr float kBay = 3.2f;
inline constexpr float kFloor = 3.2f;
inline constexpr int kCellsPerPicture = 4;
inline constexpr float kShopHeight = 4.4f;
inline constexpr float kWindowLeft = 0.22f, kWindowRight = 0.78f;         // of a bay's width
inline constexpr float kWindowBottom = 0.3f, kWindowTop = 0.82f;          // of a floor's height
inline constexpr float kShopWindowBottom = 0.06f, kShopWindowTop = 0.6f;  // of the shop storey

// The colours the dressing is painted in.
namespace colour {
inline const engine::Color kPaving(0.53f, 0.51f, 0.48f, 1.0f);
inline const engine::Color kKerb(0.78f, 0.77f, 0.74f, 1.0f);
inline const engine::Color kAsphalt(0.2f, 0.2f, 0.22f, 1.0f);
inline const engine::Color kPaint(0.92f, 0.92f, 0.88f, 1.0f);
inline const engine::Color kYellowPaint(0.95f, 0.78f, 0.15f, 1.0f);
inline const engine::Color kGrass(0.3f, 0.48f, 0.22f, 1.0f);
inline const engine::Color kDarkGrass(0.24f, 0.4f, 0.18f, 1.0f);
inline const engine::Color kGravel(0.72f, 0.66f, 0.55f, 1.0f);
inline const engine::Color kPole(0.25f, 0.27f, 0.3f, 1.0f);
inline const engine::Color kLampGlass(0.85f, 0.86f, 0.82f, 1.0f);
inline const engine::Color kLampGlow(0.62f, 0.5f, 0.28f, 1.0f);
inline const engine::Color kPool(0.6f, 0.46f, 0.22f, 1.0f);
inline const engine::Color kTrunk(0.35f, 0.25f, 0.16f, 1.0f);
inline const engine::Color kRoof(0.34f, 0.33f, 0.32f, 1.0f);
inline const engine::Color kMetal(0.6f, 0.62f, 0.64f, 1.0f);
inline const engine::Color kWhite(0.93f, 0.93f, 0.9f, 1.0f);
inline const engine::Color kWater(0.25f, 0.45f, 0.6f, 1.0f);
inline const engine::Color kGlass(0.16f, 0.2f, 0.25f, 1.0f);
}  // namespace colour

/// A small stable hash of a few integers (layouts differ per block and are the same every run).
std::uint32_t Hash(int a, int b = 0, int c = 0, int d = 0);
/// The hash as a number in [0, 1).
float Unit(std::uint32_t h);

/// A street lamp standing at `foot` (on the pavement), its arm reaching `reach` metres along `toward`
/// (a unit vector across the road) and its head over the road; the glowing head and its pool of light on
/// the road for the night.
void Lamp(CityCanvas& canvas, glm::vec3 foot, glm::vec3 toward, float reach);
/// A tree standing at `foot`, `size` about 1 (crown of 2.5 m radius at 6 m).
void Tree(CityCanvas& canvas, glm::vec3 foot, float size, std::uint32_t seed);
/// A parked car (a cheap body in one of a few paints) at `centre` on the ground, turned `yaw`.
void ParkedCar(CityCanvas& canvas, glm::vec3 centre, float yaw, std::uint32_t seed);
/// A bench facing `yaw`.
void Bench(CityCanvas& canvas, glm::vec3 foot, float yaw);

/// A building of footprint [x0, x1] × [z0, z1] standing on `base`, its walls in picture `facade` of
/// `floors` floors above an optional shop storey (in picture `shop`), a parapet, a roof and roof-top
/// clutter; lit windows for the night chosen by `seed`. Registers its collider and minimap footprint.
struct BuildingPlan {
    float x0, z0, x1, z1;
    float base = kPavementTop;
    Picture facade = Picture::Plaster0;
    int floors = 4;
    bool shops = false;
    Picture shop = Picture::Shop0;
    /// Some windows lit at night (not on a warehouse's or a workshop's doors).
    bool litWindows = true;
    std::uint32_t seed = 0;
};
void Building(CityCanvas& canvas, const BuildingPlan& plan);
/// The height of a building's roof above its base.
float BuildingHeight(const BuildingPlan& plan);

/// The city's road markings: dashed centre lines, edge lines, zebra crossings and stop lines at every
/// junction.
void RoadMarkings(CityCanvas& canvas);

}  // namespace content::city

namespace content::city {

/// The four edges of a block, each facing its road.
enum class Side { South, North, West, East };
/// A stretch of a block's edge left to a place (a fuel station, a depot): no buildings, lamps, trees or
/// bays there; `from` and `to` along the side from its west or south end.
struct Reserve {
    Side side;
    float from, to;
};
/// A block between four roads: its road edges and what is kept off it.
struct BlockSite {
    int bx = 0, bz = 0;
    float x0 = 0, z0 = 0, x1 = 0, z1 = 0;
    std::vector<Reserve> reserved;
    /// Sides without parking bays (along the drag strips).
    std::vector<Side> noBays;
    /// A point `along` a side and `inward` from its road edge, at height y.
    glm::vec3 At(Side side, float along, float inward, float y = 0.0f) const;
    /// The unit vector from the side's edge towards its road.
    static glm::vec3 Out(Side side);
    float Length(Side side) const { return side == Side::South || side == Side::North ? x1 - x0 : z1 - z0; }
    bool Reserved(Side side, float from, float to) const;
};

/// The raised pavement round a block with its kerb, parking bays (and cars in most), street lamps and
/// trees; its slabs and kerbs are colliders the car can mount.
void Pavement(CityCanvas& canvas, const BlockSite& site);
/// A block of buildings round its edge (shops on the ground floors, heights by district) with a
/// courtyard and perhaps a tower inside.
void TownBlock(CityCanvas& canvas, const BlockSite& site);

/// The places the city's jobs happen at, dressed round their points on the road beside `side` of the
/// block, `along` it: a depot (a warehouse, its yard, containers and a lorry) at a cargo pickup, a fuel
/// station (a canopy over pumps, its shop and sign) at a fuel point, a repair garage (a workshop with
/// its doors to the street) at the repair point. Each keeps the stretch it stands on free of the
/// block's buildings, bays, lamps and trees (reserve it with `PlaceReserve` before laying the block).
enum class PlaceKind { Depot, FuelStation, Garage };
Reserve PlaceReserve(PlaceKind kind, Side side, float along);
void Place(CityCanvas& canvas, const BlockSite& site, PlaceKind kind, Side side, float along);
/// A park filling the block inside its pavement: lawns, gravel paths, a pond with a fountain, trees,
/// bushes, benches and lamps along the paths.
void Park(CityCanvas& canvas, const BlockSite& site);
/// A paved square filling the block: a fountain in the middle, a ring of trees and benches, kiosks.
void Square(CityCanvas& canvas, const BlockSite& site);

}  // namespace content::city
