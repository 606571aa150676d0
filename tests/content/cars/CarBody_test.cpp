#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "content/cars/CarBody.h"
#include "content/cars/CarSheet.h"
#include "content/cars/CarTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace {

using content::CarSheet;

std::vector<CarSheet> EveryShippedCar() {
    auto specs = content::LoadCarSheets(content::CarsFile());
    EXPECT_TRUE(specs) << specs.error();
    if (!specs) return {};
    std::vector<CarSheet> all = specs->cars;
    all.push_back(specs->police);
    all.insert(all.end(), specs->traffic.begin(), specs->traffic.end());
    return all;
}

float Volume(std::initializer_list<const engine::TriangleMesh*> meshes) {
    float volume = 0.0f;
    for (const auto* m : meshes) volume += m->SignedVolume();
    return volume;
}

// Every shipped car gets a body that is closed by its glass, wound outwards, with all four panes and a
// lining, and cheap enough to draw fifteen of in the City.
// The same holds for the coarse body of the traffic, which has no lining.
TEST(CarBody, EveryCarHasAClosedHullWithGlazingWithinTheTriangleBudget) {
    for (const CarSheet& car : EveryShippedCar())
        for (const content::BodyDetail detail : {content::BodyDetail::Full, content::BodyDetail::Coarse}) {
            SCOPED_TRACE(car.name + (detail == content::BodyDetail::Coarse ? " (coarse)" : ""));
            const auto body = content::BuildCarBody(car, detail);
            const content::CarBodyLayout l = content::LayoutCarBody(car);
            for (const auto& pane :
                 {body->windscreen, body->rearWindow, body->leftWindows, body->rightWindows})
                EXPECT_GE(pane->triangleCount(), 2u);
            if (detail == content::BodyDetail::Full) {
                EXPECT_GT(body->lining->triangleCount(), 20u);
            }
            EXPECT_GT(body->headLamps->triangleCount(), 0u);
            EXPECT_GT(body->tailLamps->triangleCount(), 0u);
            // Hull and panes together enclose most of the body's box, and nothing when a pane is left out
            // would still close (an open mesh's volume depends on the origin: checked by moving nothing here,
            // but the share of the box is far off when a hole is left).
            const float box = (l.frontZ - l.rearZ) * 2.0f * l.halfWidth * (l.roofY - l.sillY);
            const float closed = Volume({body->paint.get(), body->windscreen.get(), body->rearWindow.get(),
                                         body->leftWindows.get(), body->rightWindows.get()});
            EXPECT_GT(closed, 0.45f * box);
            EXPECT_LT(closed, 0.95f * box);
            // Left and right panes mirror each other.
            EXPECT_NEAR(body->leftWindows->SignedVolume(), body->rightWindows->SignedVolume(),
                        std::abs(body->leftWindows->SignedVolume()) * 0.01f);
            std::size_t triangles = 0;
            for (const auto& m :
                 {body->paint, body->mirrors, body->windscreen, body->rearWindow, body->leftWindows,
                  body->rightWindows, body->trim, body->headLamps, body->tailLamps, body->lining})
                triangles += m->triangleCount();
            EXPECT_LT(triangles, 1700u);
            // Normals point away from the inside: on average along the way from the centre.
            float outward = 0.0f;
            for (const auto& v : body->paint->vertices())
                outward += glm::dot(v.normal, glm::normalize(v.position - body->paint->boundsCentre()));
            EXPECT_GT(outward / static_cast<float>(body->paint->vertices().size()), 0.4f);
        }
}

// The hull clears every tyre: no painted vertex lies inside a wheel, and the body rises over each
// wheel as an arch (it comes down beside the wheel, below its top).
TEST(CarBody, WheelsSitInsideTheirArches) {
    for (const CarSheet& car : EveryShippedCar())
        for (const content::BodyDetail detail : {content::BodyDetail::Full, content::BodyDetail::Coarse}) {
            SCOPED_TRACE(car.name + (detail == content::BodyDetail::Coarse ? " (coarse)" : ""));
            const auto body = content::BuildCarBody(car, detail);
            for (float axle : {car.frontAxleZ, car.rearAxleZ}) {
                float overWheel = 1e9f, besideWheel = 1e9f;
                for (const auto& v : body->paint->vertices()) {
                    const glm::vec3 p = v.position;
                    const float fromAxle = std::hypot(p.y - car.wheelHeight, p.z - axle);
                    const bool inTyreWidth = std::abs(std::abs(p.x) - car.halfTrack) < 0.125f;
                    EXPECT_FALSE(inTyreWidth && fromAxle < car.wheelRadius - 0.005f)
                        << "vertex " << p.x << ", " << p.y << ", " << p.z << " is inside a wheel";
                    if (std::abs(p.z - axle) < 0.05f && p.y < car.shape.belt - 0.05f)
                        overWheel = std::min(overWheel, p.y);
                    if (std::abs(std::abs(p.z - axle) - (car.wheelRadius + 0.35f)) < 0.15f)
                        besideWheel = std::min(besideWheel, p.y);
                }
                EXPECT_GT(overWheel, car.wheelHeight + car.wheelRadius);
                EXPECT_LT(besideWheel, car.wheelHeight + car.wheelRadius * 0.5f);
            }
        }
}

// A traffic car's coarse body is a good deal cheaper than the full one, with the same outline: the same
// bounds and nearly the same enclosed volume (its glass and lamps are checked with the full body's).
TEST(CarBody, TheCoarseBodyKeepsTheSilhouetteForFewerTriangles) {
    auto triangles = [](const content::CarBodyMeshes& b) {
        std::size_t n = 0;
        for (const auto& m : {b.paint, b.mirrors, b.windscreen, b.rearWindow, b.leftWindows, b.rightWindows,
                              b.trim, b.headLamps, b.tailLamps, b.lining})
            n += m->triangleCount();
        return n;
    };
    auto volume = [](const content::CarBodyMeshes& b) {
        return Volume({b.paint.get(), b.windscreen.get(), b.rearWindow.get(), b.leftWindows.get(),
                       b.rightWindows.get()});
    };
    for (const CarSheet& car : EveryShippedCar()) {
        SCOPED_TRACE(car.name);
        const auto full = content::BuildCarBody(car, content::BodyDetail::Full);
        const auto coarse = content::BuildCarBody(car, content::BodyDetail::Coarse);
        EXPECT_LT(triangles(*coarse), triangles(*full) * 3 / 4);
        EXPECT_NEAR(volume(*coarse), volume(*full), volume(*full) * 0.03f);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(coarse->paint->boundsMin()[axis], full->paint->boundsMin()[axis], 0.01f) << axis;
            EXPECT_NEAR(coarse->paint->boundsMax()[axis], full->paint->boundsMax()[axis], 0.01f) << axis;
        }
    }
}

// No two catalogue cars share a silhouette: each differs from every other by at least 3 cm somewhere
// in its side profile, plan or glass house.
TEST(CarBody, EveryCatalogueCarHasItsOwnProportions) {
    auto specs = content::LoadCarSheets(content::CarsFile());
    ASSERT_TRUE(specs) << specs.error();
    auto signature = [](const CarSheet& car) {
        const content::CarBodyLayout l = content::LayoutCarBody(car);
        return std::vector<float>{l.frontZ,     l.rearZ,     l.halfWidth,   l.roofY,
                                  l.beltY,      l.bonnetY,   l.deckY,       l.windscreenZ,
                                  l.roofFrontZ, l.roofRearZ, l.rearWindowZ, car.shape.tumble * l.halfWidth};
    };
    const auto& cars = specs->cars;
    for (std::size_t a = 0; a < cars.size(); ++a)
        for (std::size_t b = a + 1; b < cars.size(); ++b) {
            const auto sa = signature(cars[a]), sb = signature(cars[b]);
            float most = 0.0f;
            for (std::size_t i = 0; i < sa.size(); ++i) most = std::max(most, std::abs(sa[i] - sb[i]));
            EXPECT_GT(most, 0.03f) << cars[a].name << " and " << cars[b].name << " look alike";
        }
}

// The driver sits inside the cabin: the whole head under the roof, between the windscreen and the rear
// window; the cockpit camera is at the driver's eye inside the cabin too. Nobody looks into a passing
// car: the traffic and the police have no cabin, no driver and no lining.
TEST(CarBody, TheDriverAndTheCockpitCameraAreInsideTheCabin) {
    engine::Engine engine;
    for (const CarSheet& car : EveryShippedCar()) {
        SCOPED_TRACE(car.name);
        const bool player = car.index >= 0;
        const content::CarBodyLayout l = content::LayoutCarBody(car);
        engine::GameObject* root = engine.Instantiate(content::MakeCarTemplate(car, "Probe", player));
        for (const char* part : {"HoodCamera", "CockpitCamera", "Windshield", "Chassis"})
            EXPECT_NE(root->Find(part), nullptr) << part;
        for (const char* part : {"Dashboard", "SeatLeft", "SeatRight", "SteeringWheel", "GearLever",
                                 "InteriorMirror", "DriverFigure", "Lining", "InteriorView"})
            EXPECT_EQ(root->Find(part) != nullptr, player) << part;
        auto* hull = root->Find("Chassis")->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(hull, nullptr);
        EXPECT_EQ(hull->shape.kind, engine::MeshShape::Kind::Mesh);
        EXPECT_NE(hull->shape.mesh, nullptr);
        if (player) {
            engine::GameObject* head = root->Find("DriverFigure/Head");
            ASSERT_NE(head, nullptr);
            const glm::vec3 at =
                head->transform()->localPosition() + root->Find("DriverFigure")->transform()->localPosition();
            EXPECT_LT(at.y + 0.11f, l.roofY - 0.03f) << "the head pokes through the roof";
            EXPECT_GT(at.z, l.rearWindowZ);
            EXPECT_LT(at.z, l.windscreenZ);
            EXPECT_LT(std::abs(at.x), l.halfWidth - 0.2f);
            const glm::vec3 e = root->Find("CockpitCamera")->transform()->localPosition();
            EXPECT_GT(e.y, l.beltY);
            EXPECT_LT(e.y, l.roofY - 0.05f);
            EXPECT_GT(e.z, l.roofRearZ - 0.3f);
            EXPECT_LT(e.z, l.windscreenZ);
            // The garage's seat view looks from inside the cabin too, behind the steering wheel.
            const glm::vec3 view = root->Find("InteriorView")->transform()->localPosition();
            EXPECT_LT(view.y, l.roofY - 0.05f);
            EXPECT_GT(view.y, l.beltY);
            EXPECT_GT(view.z, l.roofRearZ);
            EXPECT_LT(view.z, l.steeringWheel.z - 0.3f);
        }
        engine.Destroy(root);
    }
}

}  // namespace
