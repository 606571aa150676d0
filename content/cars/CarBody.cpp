#include "content/cars/CarBody.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <span>
#include <tuple>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "content/cars/CarSheet.h"

namespace content {
namespace {

using engine::TriangleMesh;

// Where the glass house sits along the car, as fractions of the length from the rear: the rear window
// runs from `rearWindow` (its foot) to `roofRear`, the windscreen from `windscreen` (its foot) to
// `roofFront`. `pillars` are the door pillars between the side windows.
struct Profile {
    float rearWindow, roofRear, roofFront, windscreen;
    std::vector<float> pillars;
};

Profile ProfileOf(const BodyShape& s) {
    Profile p;
    switch (s.type) {
        case BodyType::Hatchback:
            p = {0.05f, 0.14f, 0.60f, 0.72f, {0.40f}};
            break;
        case BodyType::Coupe:
            p = {0.20f, 0.40f, 0.60f, 0.72f, {}};
            break;
        case BodyType::Estate:
            p = {0.03f, 0.07f, 0.62f, 0.73f, {0.44f, 0.18f}};
            break;
        case BodyType::Suv:
            p = {0.04f, 0.08f, 0.64f, 0.75f, {0.44f, 0.20f}};
            break;
        case BodyType::Pickup:
            p = {0.40f, 0.42f, 0.64f, 0.74f, {}};
            break;
        case BodyType::Van:
            p = {0.01f, 0.02f, 0.76f, 0.85f, {0.62f, 0.35f}};
            break;
        case BodyType::Bus:
            p = {0.01f, 0.02f, 0.95f, 0.985f, {0.80f, 0.62f, 0.44f, 0.26f}};
            break;
        case BodyType::Saloon:
        case BodyType::Taxi:
        case BodyType::Police:
            p = {0.22f, 0.34f, 0.60f, 0.71f, {0.46f}};
            break;
    }
    // The rake leans the windscreen: its foot moves forward of the roof's front edge.
    p.windscreen = std::min(0.97f, p.roofFront + (p.windscreen - p.roofFront) * (0.6f + s.rake * 0.9f));
    for (float* f : {&p.rearWindow, &p.roofRear, &p.roofFront, &p.windscreen}) *f += s.cabin;
    for (float& f : p.pillars) f += s.cabin;
    return p;
}

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Piecewise-linear through (x, y) points sorted by x.
float Through(const std::vector<std::pair<float, float>>& points, float x) {
    if (x <= points.front().first) return points.front().second;
    for (std::size_t i = 1; i < points.size(); ++i)
        if (x <= points[i].first) {
            const auto [x0, y0] = points[i - 1];
            const auto [x1, y1] = points[i];
            return x1 - x0 < 1e-6f ? y1 : y0 + (y1 - y0) * (x - x0) / (x1 - x0);
        }
    return points.back().second;
}

// Triangles gathered one by one, then welded into a mesh whose normals are smooth across edges
// flatter than the crease angle and sharp across the others.
class MeshMaker {
public:
    void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
        if (glm::length(glm::cross(b - a, c - a)) < 1e-8f) return;  // collapsed: nothing to draw
        corners_.insert(corners_.end(), {a, b, c});
    }
    void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // An axis-aligned box centred at `c`.
    void Box(glm::vec3 c, glm::vec3 size) {
        const glm::vec3 h = size * 0.5f;
        auto p = [&](float x, float y, float z) { return c + glm::vec3(x * h.x, y * h.y, z * h.z); };
        Quad(p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1));
        Quad(p(1, -1, -1), p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1));
        Quad(p(1, -1, 1), p(1, -1, -1), p(1, 1, -1), p(1, 1, 1));
        Quad(p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1));
        Quad(p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), p(-1, 1, -1));
        Quad(p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1));
    }
    bool empty() const { return corners_.empty(); }

    engine::TriangleMeshPtr Make(float creaseDegrees) const {
        const float creaseCos = std::cos(creaseDegrees * 3.14159265f / 180.0f);
        const std::size_t n = corners_.size();
        std::vector<glm::vec3> faceNormal(n / 3), faceWeighted(n / 3);
        for (std::size_t t = 0; t < n / 3; ++t) {
            const glm::vec3 c =
                glm::cross(corners_[t * 3 + 1] - corners_[t * 3], corners_[t * 3 + 2] - corners_[t * 3]);
            faceWeighted[t] = c;
            faceNormal[t] = glm::normalize(c);
        }
        // Corners that share a position, by position rounded to a tenth of a millimetre.
        auto key = [](const glm::vec3& p) {
            return std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f));
        };
        std::map<std::tuple<long, long, long>, std::vector<std::size_t>> shared;
        for (std::size_t i = 0; i < n; ++i) shared[key(corners_[i])].push_back(i);
        std::vector<TriangleMesh::Vertex> vertices;
        std::vector<std::uint32_t> indices;
        std::map<std::tuple<long, long, long, long, long, long>, std::uint32_t> welded;
        for (std::size_t i = 0; i < n; ++i) {
            const glm::vec3 own = faceNormal[i / 3];
            glm::vec3 sum(0.0f);
            for (std::size_t j : shared[key(corners_[i])])
                if (glm::dot(faceNormal[j / 3], own) >= creaseCos) sum += faceWeighted[j / 3];
            const glm::vec3 normal = glm::length(sum) > 1e-12f ? glm::normalize(sum) : own;
            const auto [px, py, pz] = key(corners_[i]);
            const auto k = std::make_tuple(px, py, pz, std::lround(normal.x * 100.0f),
                                           std::lround(normal.y * 100.0f), std::lround(normal.z * 100.0f));
            auto [it, added] = welded.try_emplace(k, static_cast<std::uint32_t>(vertices.size()));
            if (added) vertices.push_back({corners_[i], normal});
            indices.push_back(it->second);
        }
        return std::make_shared<TriangleMesh>(std::move(vertices), std::move(indices));
    }

private:
    std::vector<glm::vec3> corners_;
};

// The half cross section, bottom centre to top centre; the ring mirrors it to the right side.
constexpr int kHalf = 8;                      // points P0 .. P7
constexpr int kRing = 2 * kHalf - 2;          // P0 and P7 are shared by both sides
constexpr int kSideGlass[] = {3, kRing - 4};  // belt to window top, left and right
constexpr int kTopGlass[] = {6, 7};           // across the windscreen or rear window
constexpr int kLiningFirst = 2, kLiningLast = kRing - 3;

struct Station {
    float z, bottom, belt, top, halfWidth, topWidth;
};

struct Body {
    CarBodyLayout layout;
    Profile profile;
    std::vector<Station> stations;
};

Body Loft(const CarSheet& sheet, BodyDetail detail) {
    const bool coarse = detail == BodyDetail::Coarse;
    const BodyShape& s = sheet.shape;
    Body body;
    CarBodyLayout& l = body.layout;
    const float length = sheet.bodySize.z;
    l.rearZ = sheet.bodyCenter.z - length * 0.5f;
    l.frontZ = sheet.bodyCenter.z + length * 0.5f;
    l.halfWidth = sheet.bodySize.x * 0.5f;
    body.profile = ProfileOf(s);
    const Profile& p = body.profile;
    auto at = [&](float f) { return l.rearZ + f * length; };
    l.roofY = s.roof;
    l.beltY = s.belt;
    l.sillY = s.sill;
    l.windscreenZ = at(p.windscreen);
    l.roofFrontZ = at(p.roofFront);
    l.roofRearZ = at(p.roofRear);
    l.rearWindowZ = at(p.rearWindow);

    const std::vector<std::pair<float, float>> top = {
        {0.0f, s.deck - 0.16f},  {0.025f, s.deck - 0.02f}, {0.05f, s.deck},          {p.rearWindow, s.deck},
        {p.roofRear, s.roof},    {p.roofFront, s.roof},    {p.windscreen, s.bonnet}, {0.965f, s.nose},
        {0.99f, s.nose - 0.08f}, {1.0f, s.nose - 0.16f}};
    l.bonnetY = Through(top, (p.windscreen + 1.0f) * 0.5f);
    l.deckY = Through(top, std::min(0.12f, p.rearWindow * 0.5f + 0.03f));

    // Stations: the profile's corners, the pillars' edges, every wheel arch in seven steps (five on a
    // coarse body, still clear of the tyre), and fill.
    std::vector<float> zs;
    // A coarse body leaves out the sections that only round the ends' corners.
    for (const auto& [f, y] : top)
        if (!coarse || (f != 0.025f && f != 0.99f)) zs.push_back(at(f));
    const float sideFront = at(p.windscreen - 0.02f), sideRear = at(p.rearWindow + 0.015f);
    zs.push_back(sideFront);
    zs.push_back(sideRear);
    const float pillar = 0.045f;
    for (float f : p.pillars) {
        zs.push_back(at(f) - pillar);
        zs.push_back(at(f) + pillar);
    }
    const float archRadius = sheet.wheelRadius + 0.06f;
    static constexpr float kArchFull[] = {-1.2f, -0.9f, -0.55f, 0.0f, 0.55f, 0.9f, 1.2f};
    static constexpr float kArchCoarse[] = {-1.2f, -0.8f, 0.0f, 0.8f, 1.2f};
    for (float axle : {sheet.frontAxleZ, sheet.rearAxleZ})
        for (float k : coarse ? std::span<const float>(kArchCoarse) : std::span<const float>(kArchFull))
            zs.push_back(axle + k * archRadius);
    const float longest = coarse ? 0.9f : 0.45f;
    std::sort(zs.begin(), zs.end());
    std::vector<float> kept;
    for (float z : zs) {
        z = std::clamp(z, l.rearZ, l.frontZ);
        if (kept.empty() || z - kept.back() > 0.035f) kept.push_back(z);
    }
    kept.back() = l.frontZ;
    kept.front() = l.rearZ;
    // Long flat stretches get a station in the middle, so the width's taper and the profile stay smooth.
    for (std::size_t i = 1; i < kept.size(); ++i)
        if (kept[i] - kept[i - 1] > longest)
            kept.insert(kept.begin() + static_cast<long>(i), (kept[i] + kept[i - 1]) * 0.5f);

    for (float z : kept) {
        const float f = (z - l.rearZ) / length;
        Station st;
        st.z = z;
        st.top = Through(top, f);
        // Over each wheel the underside follows the arch, and the wing above it stands clear of the arch.
        st.bottom = s.sill + (f < 0.03f || f > 0.97f ? 0.06f : 0.0f);
        for (float axle : {sheet.frontAxleZ, sheet.rearAxleZ}) {
            const float dz = z - axle;
            if (std::abs(dz) < archRadius)
                st.bottom =
                    std::max(st.bottom, sheet.wheelHeight + std::sqrt(archRadius * archRadius - dz * dz));
        }
        st.top = std::max(st.top, st.bottom + 0.16f);
        st.belt = std::max(std::min(s.belt, st.top - 0.03f), st.bottom + 0.1f);
        const float end = Smooth(std::min(f, 1.0f - f) / 0.08f);
        st.halfWidth = l.halfWidth * (0.88f + 0.12f * end);
        const float house = Smooth((f - p.rearWindow) / std::max(0.02f, p.roofRear - p.rearWindow)) *
                            Smooth((p.windscreen - f) / std::max(0.02f, p.windscreen - p.roofFront));
        st.topWidth = st.halfWidth * (0.90f + (s.tumble - 0.90f) * house);
        body.stations.push_back(st);
    }

    // The driver sits between the roof's edges, the dashboard under the windscreen's foot.
    l.seat = {std::min(0.36f, l.halfWidth * 0.42f), std::max(s.sill + 0.22f, s.belt - 0.5f),
              l.roofFrontZ - std::min(0.7f, (l.roofFrontZ - l.roofRearZ) * 0.55f)};
    l.eye = {l.seat.x, std::min(l.seat.y + 0.72f, s.roof - 0.15f), l.seat.z + 0.05f};
    l.dashboard = {0.0f, s.belt - 0.08f, std::min(l.windscreenZ, l.roofFrontZ + 0.45f) - 0.2f};
    l.steeringWheel = {l.seat.x, s.belt - 0.02f, l.dashboard.z - 0.22f};
    return body;
}

// Point k of the ring of a station.
glm::vec3 RingPoint(const Station& st, int k) {
    const int half = k < kHalf ? k : kRing - k;
    const float side = k < kHalf ? 1.0f : -1.0f;
    const float w = st.halfWidth, wt = st.topWidth, up = st.top - st.belt;
    glm::vec2 p;
    switch (half) {
        case 0:
            p = {0.0f, st.bottom};
            break;
        case 1:
            p = {w * 0.92f, st.bottom};
            break;
        case 2:
            p = {w, st.bottom + (st.belt - st.bottom) * 0.35f};
            break;
        case 3:
            p = {w * 0.99f, st.belt};
            break;
        case 4:
            p = {w + (wt - w) * 0.86f, st.belt + up * 0.86f};
            break;
        case 5:
            p = {wt, st.top - up * 0.03f};
            break;
        case 6:
            p = {wt * 0.86f, st.top};
            break;
        default:
            p = {0.0f, st.top + std::min(0.025f, up * 0.1f)};
            break;
    }
    return {p.x * side, p.y, st.z};
}

enum class Pane { None, Windscreen, Rear, Left, Right };

// Which pane of glass (if any) the hull's quad between two stations on a ring segment is.
Pane PaneOf(const Body& body, float z0, float z1, int segment) {
    const CarBodyLayout& l = body.layout;
    const float mid = (z0 + z1) * 0.5f, length = l.frontZ - l.rearZ;
    if (segment == kTopGlass[0] || segment == kTopGlass[1]) {
        if (mid > l.roofFrontZ && mid < l.windscreenZ) return Pane::Windscreen;
        if (mid > l.rearWindowZ && mid < l.roofRearZ) return Pane::Rear;
        return Pane::None;
    }
    if (segment != kSideGlass[0] && segment != kSideGlass[1]) return Pane::None;
    const float sideFront = l.rearZ + (body.profile.windscreen - 0.02f) * length;
    const float sideRear = l.rearZ + (body.profile.rearWindow + 0.015f) * length;
    if (mid < sideRear || mid > sideFront) return Pane::None;
    for (float f : body.profile.pillars)
        if (std::abs(mid - (l.rearZ + f * length)) < 0.045f) return Pane::None;
    return segment == kSideGlass[0] ? Pane::Left : Pane::Right;
}

}  // namespace

std::optional<BodyType> BodyTypeNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, BodyType> kNames[] = {{"hatchback", BodyType::Hatchback},
                                                                       {"saloon", BodyType::Saloon},
                                                                       {"coupe", BodyType::Coupe},
                                                                       {"estate", BodyType::Estate},
                                                                       {"suv", BodyType::Suv},
                                                                       {"pickup", BodyType::Pickup},
                                                                       {"van", BodyType::Van},
                                                                       {"taxi", BodyType::Taxi},
                                                                       {"police", BodyType::Police},
                                                                       {"bus", BodyType::Bus}};
    for (const auto& [n, type] : kNames)
        if (n == name) return type;
    return std::nullopt;
}

CarBodyLayout LayoutCarBody(const CarSheet& sheet) {
    return Loft(sheet, BodyDetail::Full).layout;
}

std::shared_ptr<const CarBodyMeshes> BuildCarBody(const CarSheet& sheet, BodyDetail detail) {
    const bool coarse = detail == BodyDetail::Coarse;
    const Body body = Loft(sheet, detail);
    const CarBodyLayout& l = body.layout;
    const std::vector<Station>& st = body.stations;
    MeshMaker paint, mirrors, windscreen, rear, left, right, trim, head, tail, lining;
    auto surfaceOf = [&](Pane pane) -> MeshMaker& {
        switch (pane) {
            case Pane::Windscreen:
                return windscreen;
            case Pane::Rear:
                return rear;
            case Pane::Left:
                return left;
            case Pane::Right:
                return right;
            case Pane::None:
                break;
        }
        return paint;
    };
    for (std::size_t i = 0; i + 1 < st.size(); ++i)
        for (int k = 0; k < kRing; ++k) {
            const int k1 = (k + 1) % kRing;
            const glm::vec3 a = RingPoint(st[i], k), b = RingPoint(st[i], k1), c = RingPoint(st[i + 1], k1),
                            d = RingPoint(st[i + 1], k);
            const Pane pane = PaneOf(body, st[i].z, st[i + 1].z, k);
            surfaceOf(pane).Quad(a, b, c, d);
            // The cabin's lining: the inside of the sides and roof, facing in; the glass is left clear
            // so that the seat view looks out.
            const float mid = (st[i].z + st[i + 1].z) * 0.5f;
            if (!coarse && pane == Pane::None && k >= kLiningFirst && k <= kLiningLast &&
                mid > l.rearWindowZ && mid < l.windscreenZ) {
                auto in = [&](glm::vec3 p) {
                    return glm::vec3(p.x * 0.97f, p.y - (p.y > l.beltY ? 0.02f : 0.0f), p.z);
                };
                lining.Quad(in(a), in(d), in(c), in(b));
            }
        }
    // The ends are closed by fans round the middle of the first and last ring.
    for (std::size_t end : {std::size_t{0}, st.size() - 1}) {
        glm::vec3 centre(0.0f);
        for (int k = 0; k < kRing; ++k) centre += RingPoint(st[end], k);
        centre /= static_cast<float>(kRing);
        centre.z += end == 0 ? -0.02f : 0.02f;
        for (int k = 0; k < kRing; ++k) {
            const glm::vec3 a = RingPoint(st[end], k), b = RingPoint(st[end], (k + 1) % kRing);
            if (end == 0)
                paint.Triangle(centre, b, a);
            else
                paint.Triangle(centre, a, b);
        }
    }

    // Bumpers, grille and sills in dark trim; lamps at the corners.
    const float w = l.halfWidth;
    const float bumperY = l.sillY + 0.12f;
    trim.Box({0.0f, bumperY, l.frontZ - 0.02f}, {w * 1.86f, 0.16f, 0.14f});
    trim.Box({0.0f, bumperY, l.rearZ + 0.02f}, {w * 1.86f, 0.16f, 0.14f});
    const float noseY = sheet.shape.nose;
    trim.Box({0.0f, noseY - 0.13f, l.frontZ - 0.01f}, {w * 0.8f, 0.12f, 0.06f});  // grille
    for (float side : {1.0f, -1.0f}) {
        trim.Box({side * (w * 0.95f), l.sillY + 0.08f, (sheet.frontAxleZ + sheet.rearAxleZ) * 0.5f},
                 {0.04f, 0.06f, (sheet.frontAxleZ - sheet.rearAxleZ) - 2.0f * (sheet.wheelRadius + 0.1f)});
        head.Box({side * w * 0.68f, noseY - 0.1f, l.frontZ - 0.02f}, {w * 0.36f, 0.09f, 0.06f});
        tail.Box({side * w * 0.74f, std::min(l.deckY, l.beltY + 0.1f) - 0.1f, l.rearZ + 0.015f},
                 {w * 0.34f, 0.1f, 0.06f});
        // Door mirrors at the windscreen's foot.
        const glm::vec3 mirror{side * (w + 0.07f), l.beltY + 0.06f, l.windscreenZ - 0.12f};
        mirrors.Box(mirror, {0.1f, 0.09f, 0.06f});
        trim.Box(mirror - glm::vec3(side * 0.06f, 0.0f, 0.0f), {0.03f, 0.03f, 0.03f});
        // Door lines: thin dark strips down the side at each pillar and at the front door's leading edge
        // (too thin to see on a passing car).
        if (coarse) continue;
        for (float f : body.profile.pillars) {
            const float z = l.rearZ + f * (l.frontZ - l.rearZ);
            trim.Box({side * (w + 0.003f), (l.sillY + l.beltY) * 0.5f + 0.03f, z},
                     {0.01f, l.beltY - l.sillY - 0.1f, 0.012f});
        }
    }
    auto meshes = std::make_shared<CarBodyMeshes>();
    meshes->paint = paint.Make(40.0f);
    meshes->mirrors = mirrors.Make(30.0f);
    meshes->windscreen = windscreen.Make(40.0f);
    meshes->rearWindow = rear.Make(40.0f);
    meshes->leftWindows = left.Make(40.0f);
    meshes->rightWindows = right.Make(40.0f);
    meshes->trim = trim.Make(30.0f);
    meshes->headLamps = head.Make(30.0f);
    meshes->tailLamps = tail.Make(30.0f);
    meshes->lining = lining.Make(40.0f);
    return meshes;
}

}  // namespace content
