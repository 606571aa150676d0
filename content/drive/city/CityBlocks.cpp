/*
 * Lays out one city block on its BlockSite rectangle. At and Out turn a side, a distance along it
 * and a distance inward into world coordinates, so the same loops serve all four sides. Pavement
 * makes the kerbs, paving, parking bays, lamps and trees, and TownBlock fills the ground behind
 * with rows of buildings and sometimes a tower. Both only add to the CityCanvas, whose Finish
 * later makes the scene objects. Choices come from Hash of the block's indices, the side and a
 * running number, so changing those arguments changes the layout.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "content/drive/city/CityParts.h"

namespace content::city {

// `along` grows towards +x on South and North and towards +z on West and East, while `inward`
// leads from the side's own edge into the block. East, along 20, inward 3 gives (x1 - 3, y, z0 +
// 20).
glm::vec3 BlockSite::At(Side side, float along, float inward, float y) const {
    switch (side) {
        case Side::South:
            return {x0 + along, y, z0 + inward};
        case Side::North:
            return {x0 + along, y, z1 - inward};
        case Side::West:
            return {x0 + inward, y, z0 + along};
        case Side::East:
            break;
    }
    return {x1 - inward, y, z0 + along};
}

glm::vec3 BlockSite::Out(Side side) {
    switch (side) {
        case Side::South:
            return {0.0f, 0.0f, -1.0f};
        case Side::North:
            return {0.0f, 0.0f, 1.0f};
        case Side::West:
            return {-1.0f, 0.0f, 0.0f};
        case Side::East:
            break;
    }
    return {1.0f, 0.0f, 0.0f};
}

bool BlockSite::Reserved(Side side, float from, float to) const {
    for (const Reserve& r : reserved)
        if (r.side == side && from < r.to && to > r.from) return true;
    return false;
}

namespace {

constexpr Side kSides[] = {Side::South, Side::North, Side::West, Side::East};

bool NorthSouth(Side side) {
    return side == Side::South || side == Side::North;
}

// The flat part of a side between `a` and `b` (along) and `near`..`far` (inward), as one box or flat.
void Slab(CityCanvas& canvas, const BlockSite& s, Side side, float a, float b, float near, float far,
          float y0, float y1, const engine::Color* colour, bool collide) {
    const glm::vec3 p = s.At(side, a, near, y0), q = s.At(side, b, far, y1);
    // On North and East the inward direction runs towards smaller coordinates, so the two corners
    // must be sorted before use.
    const glm::vec3 lo = glm::min(p, q), hi = glm::max(p, q);
    // The collider comes before the colour test, so a null colour gives an invisible, solid strip.
    if (collide) canvas.Collider(lo, hi);
    if (!colour) return;
    CityMesh& ground = canvas.Mesh((lo + hi) * 0.5f, Layer::Ground);
    if (y1 - y0 < 0.001f)
        ground.Flat(lo.x, lo.z, hi.x, hi.z, y1, *colour);
    else
        ground.Box(lo, hi, *colour);
}

}  // namespace

void Pavement(CityCanvas& canvas, const BlockSite& s) {
    // This box covers only the inside of the block; the outer strip gets its colliders side by
    // side below, so that bays can be cut out of it.
    canvas.Collider({s.x0 + kBayDepth, -0.3f, s.z0 + kBayDepth},
                    {s.x1 - kBayDepth, kPavementTop, s.z1 - kBayDepth});
    for (Side side : kSides) {
        const float length = s.Length(side);
        const bool ns = NorthSouth(side);
        const int sideIndex = static_cast<int>(side);
        // Bays between the lamps (at 20, 50, ... along), a few per side.
        std::vector<std::pair<float, float>> bays;
        if (std::find(s.noBays.begin(), s.noBays.end(), side) == s.noBays.end())
            for (int k = 0; k < 5; ++k) {
                const float a = 22.0f + 30.0f * static_cast<float>(k), b = a + 4.0f * kBayLength;
                // Keeps the last 20 of the side free, and 3 on either end of the bay clear of
                // reserved stretches.
                if (b > length - 20.0f || s.Reserved(side, a - 3.0f, b + 3.0f)) continue;
                if (Unit(Hash(s.bx, s.bz, sideIndex, k)) < 0.3f) bays.emplace_back(a, b);
            }
        // The edge strip (collider) and the drawn pavement ring, cut round the bays.
        const float c0 = ns ? 0.0f : kBayDepth, c1 = ns ? length : length - kBayDepth;
        // South and North run the full length, while West and East stop short by the strip's own
        // width, so two sides never lay the same strip over a corner.
        const float v0 = ns ? 0.0f : kPavementWidth, v1 = ns ? length : length - kPavementWidth;
        const float k0 = ns ? 0.0f : kKerbWidth, k1 = ns ? length : length - kKerbWidth;
        std::vector<std::pair<float, float>> open;
        float from = 0.0f;
        // Relies on the bays being in rising order, as the loop over k adds them. A single bay
        // a..b leaves 0..a and b..length; without bays the whole side is one piece.
        for (const auto& [a, b] : bays) {
            open.emplace_back(from, a);
            from = b;
        }
        open.emplace_back(from, length);
        for (const auto& [a, b] : open) {
            // A piece that clamping leaves empty must be skipped: Slab sorts its corners and would
            // turn a reversed range into a real box.
            if (std::min(b, c1) > std::max(a, c0))
                Slab(canvas, s, side, std::max(a, c0), std::min(b, c1), 0.0f, kBayDepth, -0.3f, kKerbTop,
                     nullptr, true);
            // (The strip's collider stands in for the kerb's: one box where the car meets the edge.)
            if (std::min(b, k1) > std::max(a, k0))
                Slab(canvas, s, side, std::max(a, k0), std::min(b, k1), 0.0f, kKerbWidth, 0.0f, kKerbTop,
                     &colour::kKerb, false);
            if (std::min(b, v1) > std::max(a, v0))
                Slab(canvas, s, side, std::max(a, v0), std::min(b, v1), kKerbWidth, kPavementWidth,
                     kPavementTop, kPavementTop, &colour::kPaving, false);
        }
        for (const auto& [a, b] : bays) {
            Slab(canvas, s, side, a, b, 0.0f, kBayDepth, 0.025f, 0.025f, &colour::kAsphalt, false);
            // The kerb moves behind the bay and collides here, because the edge strip's collider
            // is left out along the bay.
            Slab(canvas, s, side, a, b, kBayDepth, kBayDepth + kKerbWidth, 0.0f, kKerbTop, &colour::kKerb,
                 true);
            Slab(canvas, s, side, a, b, kBayDepth + kKerbWidth, kPavementWidth, kPavementTop, kPavementTop,
                 &colour::kPaving, false);
            Slab(canvas, s, side, a - kKerbWidth, a, 0.0f, kBayDepth, 0.0f, kKerbTop, &colour::kKerb, true);
            Slab(canvas, s, side, b, b + kKerbWidth, 0.0f, kBayDepth, 0.0f, kKerbTop, &colour::kKerb, true);
            const float yaw = ns ? 1.5707963f : 0.0f;
            for (int j = 0; j < 4; ++j) {
                const float at = a + kBayLength * (static_cast<float>(j) + 0.5f);
                // Four spaces need three dividing lines, so the first space draws none. The paint
                // lies 0.005 above the asphalt to stay visible.
                if (j > 0)
                    Slab(canvas, s, side, at - kBayLength * 0.5f - 0.06f, at - kBayLength * 0.5f + 0.06f,
                         0.0f, kBayDepth - 0.2f, 0.03f, 0.03f, &colour::kPaint, false);
                const std::uint32_t h = Hash(s.bx, s.bz, sideIndex * 10 + j, static_cast<int>(a));
                if (Unit(h) < 0.75f) ParkedCar(canvas, s.At(side, at, kBayDepth * 0.5f, 0.02f), yaw, h >> 3);
            }
        }
        // Lamps between the bays, trees behind them on most sides.
        auto inBay = [&](float at) {
            // With a bay starting at 22 the lamp at 20 stays, and the one at 50 goes only if the
            // bay ends beyond 49.
            for (const auto& [a, b] : bays)
                if (at > a - 1.0f && at < b + 1.0f) return true;
            return false;
        };
        for (float at = 20.0f; at <= length - 12.0f; at += 30.0f) {
            if (inBay(at) || s.Reserved(side, at - 2.0f, at + 2.0f)) continue;
            Lamp(canvas, s.At(side, at, 0.7f, kPavementTop), BlockSite::Out(side), 1.9f);
        }
        // One draw decides for the whole side. Trees start at 35, halfway between the lamps at 20
        // and 50.
        if (Unit(Hash(s.bx, s.bz, sideIndex, 50)) < 0.7f)
            for (float at = 35.0f; at <= length - 30.0f; at += 30.0f) {
                if (s.Reserved(side, at - 3.0f, at + 3.0f)) continue;
                Tree(canvas, s.At(side, at, 3.4f, kPavementTop), 0.72f,
                     Hash(s.bx, s.bz, sideIndex, static_cast<int>(at)));
            }
    }
}

namespace {

// Repeated entries weight the choice: Brick0 holds two of the seven low places.
Picture StyleFor(int floors, std::uint32_t h) {
    using P = Picture;
    static const P kLow[] = {P::Brick0,   P::Brick1, P::Plaster0, P::Plaster1,
                             P::Plaster2, P::Brick0, P::Plaster1};
    static const P kMiddle[] = {P::Plaster0, P::Plaster2, P::Concrete0, P::Brick1, P::Concrete1, P::Glass1};
    static const P kHigh[] = {P::Glass0, P::Glass1, P::Concrete0, P::Concrete1, P::Glass0};
    if (floors <= 5) return kLow[h % std::size(kLow)];
    if (floors <= 11) return kMiddle[h % std::size(kMiddle)];
    return kHigh[h % std::size(kHigh)];
}

}  // namespace

void TownBlock(CityCanvas& canvas, const BlockSite& s) {
    // Taller towards the middle of the map.
    const int district = std::max(std::abs(s.bx - 2), std::abs(s.bz - 2));
    // The district is the larger of the two index distances from block (2, 2): block (3, 0) gives
    // 2 and so 2 to 6 floors.
    const int lo = district == 0 ? 6 : district == 1 ? 4 : 2;
    const int hi = district == 0 ? 14 : district == 1 ? 9 : 6;
    canvas.Mesh({(s.x0 + s.x1) * 0.5f, 0.0f, (s.z0 + s.z1) * 0.5f}, Layer::Ground)
        .Flat(s.x0 + kPavementWidth, s.z0 + kPavementWidth, s.x1 - kPavementWidth, s.z1 - kPavementWidth,
              kPavementTop + 0.005f, colour::kDarkGrass);
    constexpr float kCorner = 7.0f * kBay;
    int serial = 0;
    for (Side side : kSides) {
        const float length = s.Length(side);
        const bool ns = NorthSouth(side);
        // The corners belong to the South and North rows; West and East start one bay beyond the
        // depth of a corner building.
        const float start = ns ? kPavementWidth : kPavementWidth + kCorner + kBay;
        const float end = ns ? length - kPavementWidth : length - kPavementWidth - kCorner - kBay;
        float a = start;
        for (int i = 0; a < end - 4.0f * kBay; ++i) {
            const std::uint32_t h = Hash(s.bx, s.bz, static_cast<int>(side), i);
            float width = static_cast<float>(4 + h % 8) * kBay;
            // Widths stay whole numbers of bays, since Building fits its facade pictures by the
            // bay.
            if (a + width > end) width = std::floor((end - a) / kBay) * kBay;
            if (width < 4.0f * kBay) break;
            // The last building counts as a corner when fewer than four bays would remain after
            // it, too few for another.
            const bool corner = ns && (i == 0 || a + width > end - 4.0f * kBay);
            const float depth = corner ? kCorner : static_cast<float>(4 + (h >> 4) % 4) * kBay;
            if (s.Reserved(side, a - 2.0f, a + width + 2.0f)) {
                // Moves on by one bay and tries again; `i` has risen too, so the next try hashes
                // to a different building.
                a += kBay;
                continue;
            }
            int floors = lo + static_cast<int>((h >> 8) % static_cast<std::uint32_t>(hi - lo + 1));
            if ((h >> 12) % 9 == 0) floors += 5;
            const glm::vec3 p = s.At(side, a, kPavementWidth),
                            q = s.At(side, a + width, kPavementWidth + depth);
            BuildingPlan plan;
            plan.x0 = std::min(p.x, q.x);
            plan.x1 = std::max(p.x, q.x);
            plan.z0 = std::min(p.z, q.z);
            plan.z1 = std::max(p.z, q.z);
            plan.floors = floors;
            // Takes the final floor count, so a building raised by five floors gets the facade of
            // its real height.
            plan.facade = StyleFor(floors, h >> 16);
            plan.shops = (h >> 20) % 10 < 7;
            plan.shop =
                static_cast<Picture>(static_cast<int>(Picture::Shop0) + static_cast<int>((h >> 24) % 3));
            plan.seed = Hash(s.bx, s.bz, static_cast<int>(side) * 100 + i, ++serial);
            Building(canvas, plan);
            // Six of the sixteen values of the top four bits leave a one-bay gap before the next
            // building.
            a += width + ((h >> 28) % 3 == 0 ? kBay : 0.0f);
        }
    }
    // Sometimes a tower in the courtyard, over the roofs round it.
    const std::uint32_t t = Hash(s.bx, s.bz, 99);
    if (Unit(t) < 0.65f) {
        const float cx = (s.x0 + s.x1) * 0.5f + (Unit(t >> 4) - 0.5f) * 40.0f;
        const float cz = (s.z0 + s.z1) * 0.5f + (Unit(t >> 8) - 0.5f) * 40.0f;
        const float half = static_cast<float>(3 + (t >> 12) % 3) * kBay;
        BuildingPlan tower;
        tower.x0 = cx - half;
        tower.x1 = cx + half;
        tower.z0 = cz - half;
        tower.z1 = cz + half;
        // Gives hi + 4 to hi + 11 floors, so 10 to 17 in the outer districts.
        tower.floors = hi + 4 + static_cast<int>((t >> 16) % 8);
        tower.facade = StyleFor(tower.floors, t >> 20);
        tower.seed = t;
        Building(canvas, tower);
    }
}

}  // namespace content::city
