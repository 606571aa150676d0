#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "content/drive/city/CityParts.h"

namespace content::city {
namespace {

constexpr float kParapet = 0.9f;

// The parapet's and roof-top's colours by facade.
engine::Color TrimOf(Picture facade) {
    switch (facade) {
        case Picture::Brick0:
        case Picture::Brick1:
            return {0.78f, 0.74f, 0.66f, 1.0f};
        case Picture::Glass0:
        case Picture::Glass1:
            return {0.5f, 0.55f, 0.6f, 1.0f};
        case Picture::Concrete0:
        case Picture::Concrete1:
            return {0.66f, 0.66f, 0.64f, 1.0f};
        default:
            return {0.86f, 0.84f, 0.78f, 1.0f};
    }
}

const engine::Color kLitWarm(0.62f, 0.46f, 0.2f, 1.0f);
const engine::Color kLitPale(0.6f, 0.56f, 0.42f, 1.0f);
const engine::Color kLitCool(0.38f, 0.48f, 0.6f, 1.0f);

// One wall from its left corner to its right one, as seen from outside.
struct Wall {
    glm::vec3 left, right;  // on the ground (y ignored)
    glm::vec3 out;          // outward normal
    float length;
};

}  // namespace

float BuildingHeight(const BuildingPlan& plan) {
    return (plan.shops ? kShopHeight : 0.0f) + static_cast<float>(plan.floors) * kFloor + kParapet;
}

void Building(CityCanvas& canvas, const BuildingPlan& p) {
    const glm::vec3 centre((p.x0 + p.x1) * 0.5f, p.base, (p.z0 + p.z1) * 0.5f);
    CityMesh& solid = canvas.Mesh(centre, Layer::Solid);
    CityMesh& walls = solid;
    CityMesh& trim = solid;
    CityMesh& shops = solid;
    // The coping on the parapet: four thin boxes, half a building's triangles and a pixel or two tall
    // from a block away, so they are drawn with the near detail.
    CityMesh& edges = canvas.Mesh(centre, Layer::Detail);
    CityMesh& glow = canvas.Mesh(centre, Layer::Glow);

    const Wall sides[4] = {
        {{p.x1, 0, p.z0}, {p.x0, 0, p.z0}, {0, 0, -1}, p.x1 - p.x0},
        {{p.x0, 0, p.z1}, {p.x1, 0, p.z1}, {0, 0, 1}, p.x1 - p.x0},
        {{p.x0, 0, p.z0}, {p.x0, 0, p.z1}, {-1, 0, 0}, p.z1 - p.z0},
        {{p.x1, 0, p.z1}, {p.x1, 0, p.z0}, {1, 0, 0}, p.z1 - p.z0},
    };
    const float y0 = p.base;
    const float upper = y0 + (p.shops ? kShopHeight : 0.0f);
    const float top = upper + static_cast<float>(p.floors) * kFloor;
    const float picture = kBay * kCellsPerPicture;
    for (int w = 0; w < 4; ++w) {
        const Wall& s = sides[w];
        const glm::vec3 along = (s.right - s.left) / std::max(s.length, 0.01f);
        auto at = [&](float distance, float y) {
            glm::vec3 q = s.left + along * distance;
            q.y = y;
            return q;
        };
        // The pictures do not repeat: the wall is covered in pieces of up to a picture's four bays, a
        // shorter piece starting on a cell that differs per building and wall.
        for (float from = 0.0f; from < s.length - 0.01f; from += picture) {
            const float to = std::min(from + picture, s.length);
            const int cells = static_cast<int>(std::lround((to - from) / kBay));
            const int spare = std::max(0, kCellsPerPicture - cells);
            const int first = static_cast<int>((p.seed + static_cast<std::uint32_t>(w)) %
                                               static_cast<std::uint32_t>(spare + 1));
            const float u0 = static_cast<float>(first);
            const float ua = u0 / kCellsPerPicture, ub = (u0 + cells) / kCellsPerPicture;
            if (p.shops)
                shops.Quad(at(to, y0), at(to, upper), at(from, upper), at(from, y0),
                           PictureUv(p.shop, ub, 0.0f), PictureUv(p.shop, ub, 1.0f),
                           PictureUv(p.shop, ua, 1.0f), PictureUv(p.shop, ua, 0.0f));
            // Bands of up to four floors, each the picture's height or the bottom part of it.
            for (int f = 0; f < p.floors; f += kCellsPerPicture) {
                const int n = std::min(kCellsPerPicture, p.floors - f);
                const float b = upper + static_cast<float>(f) * kFloor,
                            t = b + static_cast<float>(n) * kFloor;
                const float v = static_cast<float>(n) / kCellsPerPicture;
                walls.Quad(at(to, b), at(to, t), at(from, t), at(from, b), PictureUv(p.facade, ub, 0.0f),
                           PictureUv(p.facade, ub, v), PictureUv(p.facade, ua, v),
                           PictureUv(p.facade, ua, 0.0f));
            }
        }
        // The parapet above the windows.
        trim.Quad(at(s.length, top), at(s.length, top + kParapet), at(0.0f, top + kParapet), at(0.0f, top),
                  TrimOf(p.facade));
        // Lit windows for the night, a few per wall, chosen once.
        const int bays = static_cast<int>(std::floor(s.length / kBay + 0.01f));
        const glm::vec3 lift = s.out * 0.05f;
        for (int f = 0; p.litWindows && f < p.floors; ++f)
            for (int b = 0; b < bays; ++b) {
                const std::uint32_t h = Hash(static_cast<int>(p.seed), w, f, b);
                if (Unit(h) > 0.2f) continue;
                const float l = (static_cast<float>(b) + kWindowLeft) * kBay;
                const float r = (static_cast<float>(b) + kWindowRight) * kBay;
                const float yb = upper + (static_cast<float>(f) + kWindowBottom) * kFloor;
                const float yt = upper + (static_cast<float>(f) + kWindowTop) * kFloor;
                const engine::Color& c = (h >> 24) % 5 == 0   ? kLitCool
                                         : (h >> 24) % 3 == 0 ? kLitPale
                                                              : kLitWarm;
                glow.Quad(at(r, yb) + lift, at(r, yt) + lift, at(l, yt) + lift, at(l, yb) + lift, c);
            }
        if (p.shops && p.litWindows) {
            const glm::vec3 q = s.out * 0.05f;
            const float yb = y0 + kShopWindowBottom * kShopHeight, yt = y0 + kShopWindowTop * kShopHeight;
            glow.Quad(at(s.length - 0.3f, yb) + q, at(s.length - 0.3f, yt) + q, at(0.3f, yt) + q,
                      at(0.3f, yb) + q, kLitPale);
        }
    }
    // The roof, a cap on the parapet and a few things standing on it.
    const engine::Color trimColour = TrimOf(p.facade);
    trim.Flat(p.x0, p.z0, p.x1, p.z1, top + 0.3f, colour::kRoof);
    edges.Box({p.x0 - 0.15f, top + kParapet, p.z0 - 0.15f},
              {p.x1 + 0.15f, top + kParapet + 0.2f, p.z0 + 0.35f}, trimColour, true);
    edges.Box({p.x0 - 0.15f, top + kParapet, p.z1 - 0.35f},
              {p.x1 + 0.15f, top + kParapet + 0.2f, p.z1 + 0.15f}, trimColour, true);
    edges.Box({p.x0 - 0.15f, top + kParapet, p.z0 + 0.35f},
              {p.x0 + 0.35f, top + kParapet + 0.2f, p.z1 - 0.35f}, trimColour, true);
    edges.Box({p.x1 - 0.35f, top + kParapet, p.z0 + 0.35f},
              {p.x1 + 0.15f, top + kParapet + 0.2f, p.z1 - 0.35f}, trimColour, true);
    if (p.shops) {
        // A cornice over the shop fronts.
        trim.Box({p.x0 - 0.25f, upper - 0.1f, p.z0 - 0.25f}, {p.x1 + 0.25f, upper + 0.25f, p.z1 + 0.25f},
                 trimColour, true);
    }
    const float w = p.x1 - p.x0, d = p.z1 - p.z0;
    const std::uint32_t h = Hash(static_cast<int>(p.seed), 77);
    // A stair house, and water tanks or cooling units (seen only from near by).
    CityMesh& roof = canvas.Mesh(centre, Layer::Detail);
    const float sx = p.x0 + w * (0.2f + 0.4f * Unit(h)), sz = p.z0 + d * (0.2f + 0.4f * Unit(h >> 8));
    roof.Box({sx, top + 0.3f, sz}, {sx + std::min(4.0f, w * 0.3f), top + 3.0f, sz + std::min(3.5f, d * 0.3f)},
             trimColour);
    const int units = 1 + static_cast<int>((h >> 16) % 3);
    for (int i = 0; i < units; ++i) {
        const float ux = p.x0 + w * (0.15f + 0.7f * Unit(Hash(static_cast<int>(h), i)));
        const float uz = p.z0 + d * (0.15f + 0.7f * Unit(Hash(static_cast<int>(h), i, 1)));
        if ((h >> (20 + i)) & 1)
            roof.Prism({ux, top + 0.3f, uz}, 0.8f, 0.8f, 1.6f, 6, colour::kMetal);
        else
            roof.Box({ux - 0.8f, top + 0.3f, uz - 0.6f}, {ux + 0.8f, top + 1.3f, uz + 0.6f}, colour::kMetal);
    }
    canvas.Building({p.x0, p.base, p.z0}, {p.x1, top + kParapet, p.z1});
}

}  // namespace content::city
