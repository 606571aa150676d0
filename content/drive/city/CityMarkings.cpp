#include <cmath>

#include "content/drive/CityMap.h"
#include "content/drive/city/CityParts.h"

namespace content::city {
namespace {

constexpr float kPaintY = 0.03f;
constexpr float kHalf = CityMap::RoadWidth * 0.5f;
// Measured from a junction's centre: the zebra from 7.5 to 11.5 m, the stop line just outside the area
// a car in the junction holds.
constexpr float kZebraNear = 7.5f, kZebraFar = 11.5f, kStopLine = 12.3f;

// A painted rectangle on a road: `along` and `across` are measured along the road and from its centre
// line, for a north-south road at x = line (or an east-west one at z = line).
void Paint(CityCanvas& canvas, bool northSouth, float line, float a0, float a1, float c0, float c1,
           const engine::Color& colour) {
    float x0, x1, z0, z1;
    if (northSouth) {
        x0 = line + c0, x1 = line + c1, z0 = a0, z1 = a1;
    } else {
        x0 = a0, x1 = a1, z0 = line + c0, z1 = line + c1;
    }
    const glm::vec3 mid((x0 + x1) * 0.5f, 0.0f, (z0 + z1) * 0.5f);
    canvas.Mesh(mid, Layer::Ground).Flat(x0, z0, x1, z1, kPaintY, colour);
}

}  // namespace

void RoadMarkings(CityCanvas& canvas) {
    const auto& roads = CityMap::Roads;
    for (bool ns : {true, false})
        for (float line : roads) {
            // Stretches between junctions (and out to the map's edge at both ends).
            std::vector<float> stops = {-CityMap::HalfSize - kStopLine};
            for (float j : roads) stops.push_back(j);
            stops.push_back(CityMap::HalfSize + kStopLine);
            for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
                const float from = stops[i] + kStopLine + 0.5f, to = stops[i + 1] - kStopLine - 0.5f;
                // The centre line dashed, 3 m of paint to 6 m of gap; the edge lines solid.
                for (float a = from; a + 3.0f <= to; a += 9.0f)
                    Paint(canvas, ns, line, a, a + 3.0f, -0.08f, 0.08f, colour::kPaint);
                const float e0 = stops[i] + kHalf, e1 = stops[i + 1] - kHalf;
                for (float a = e0; a < e1; a += 100.0f) {
                    const float b = std::min(a + 100.0f, e1);
                    Paint(canvas, ns, line, a, b, -kHalf + 0.5f, -kHalf + 0.65f, colour::kPaint);
                    Paint(canvas, ns, line, a, b, kHalf - 0.65f, kHalf - 0.5f, colour::kPaint);
                }
            }
            // At each junction along this road: zebras on both arms, a stop line across the lane that
            // comes in (the lane at -3.5 m runs up the road, the one at +3.5 m down it).
            for (float j : roads) {
                for (float sign : {-1.0f, 1.0f}) {
                    const float n = j + sign * kZebraNear, f = j + sign * kZebraFar;
                    for (float c = -kHalf + 1.0f; c + 0.6f <= kHalf - 0.5f; c += 1.2f)
                        Paint(canvas, ns, line, std::min(n, f), std::max(n, f), c, c + 0.6f, colour::kPaint);
                    const float s = j + sign * kStopLine;
                    if (sign < 0)
                        Paint(canvas, ns, line, s - 0.4f, s, -kHalf + 0.3f, 0.0f, colour::kPaint);
                    else
                        Paint(canvas, ns, line, s, s + 0.4f, 0.0f, kHalf - 0.3f, colour::kPaint);
                }
            }
        }
}

}  // namespace content::city
