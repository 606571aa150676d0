#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/cars/CarSheet.h"
#include "content/cars/CarTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/WheelCollider.h"

namespace {

using content::CarSheet;

// A flat floor in an empty map, as the garage's turntable and the maps' roads are to a standing car.
struct Floor {
    engine::Log log;
    std::unique_ptr<engine::PlayerPrefs> prefs = engine::PlayerPrefs::OpenInMemory();
    std::unique_ptr<engine::Engine> engine;

    Floor() {
        log.SetEchoToStderr(false);
        engine::EngineOptions options;
        options.log = &log;
        options.prefs = prefs.get();
        engine = std::make_unique<engine::Engine>(std::move(options));
        engine->sceneManager().Register("Flat", [](engine::Scene& scene) {
            engine::GameObject* ground = scene.CreateGameObject("Ground");
            ground->SetTag("Ground");
            ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
            ground->AddComponent<engine::BoxCollider>()->size = {200.0f, 1.0f, 200.0f};
        });
        engine->sceneManager().LoadScene("Flat");
        engine->Tick(1.0f / 60.0f);
    }
    void Settle(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) engine->Tick(1.0f / 60.0f);
    }
};

// How far each wheel's centre sits below its arch centre, in the car's own space (positive: below).
std::vector<float> WheelDrops(const engine::CarController& car, const CarSheet& sheet) {
    std::vector<float> drops;
    for (const engine::WheelCollider* wheel : car.wheels()) {
        const glm::vec3 centre =
            car.transform()->InverseTransformPoint(wheel->wheelModel->transform()->position());
        drops.push_back(sheet.wheelHeight - centre.y);
    }
    return drops;
}

// A standing car's wheels sit in their arches at the ride height a car starts with, for the light and
// the heavy cars alike, the player's and the traffic's; a ride-height setting lifts or lowers the body
// by a quarter of its change, so that even the extremes of the tuner keep the tyres by their arches.
TEST(CarStance, StandingWheelsSitInTheirArchesAndRideHeightMovesTheBodyAQuarter) {
    auto specs = content::LoadCarSheets(content::CarsFile());
    ASSERT_TRUE(specs) << specs.error();
    const CarSheet* heaviest = &specs->traffic.front();
    for (const CarSheet& car : specs->traffic)
        if (car.mass > heaviest->mass) heaviest = &car;
    const struct {
        const CarSheet* sheet;
        bool player;
    } cars[] = {{&specs->cars.front(), true},
                {&specs->cars.back(), true},
                {&specs->police, false},
                {heaviest, false}};
    // The lowest setting is shorter than a heavy car's spring sags under it: that car stands on its
    // bump stops, a little higher than a light one.
    const struct {
        float height;
        float lowest, highest;  // drop of the wheel below its arch
    } heights[] = {{0.5f, -0.03f, 0.03f}, {1.0f, 0.095f, 0.155f}, {0.1f, -0.13f, -0.04f}};
    for (const auto& c : cars) {
        SCOPED_TRACE(c.sheet->name);
        Floor w;
        engine::GameObject* root =
            w.engine->Instantiate(content::MakeCarTemplate(*c.sheet, "Probe", c.player), {0.0f, 0.2f, 0.0f});
        auto* car = root->GetComponent<engine::CarController>();
        ASSERT_NE(car, nullptr);
        for (const auto& h : heights) {
            SCOPED_TRACE(h.height);
            // The traffic's look draws random heights: set both ends after it.
            w.Settle(0.1f);
            car->SetFrontSuspensionDistance(h.height);
            car->SetRearSuspensionDistance(h.height);
            w.Settle(2.5f);
            for (const engine::WheelCollider* wheel : car->wheels()) EXPECT_TRUE(wheel->isGrounded);
            for (float drop : WheelDrops(*car, *c.sheet)) {
                EXPECT_GE(drop, h.lowest);
                EXPECT_LE(drop, h.highest);
            }
        }
    }
}

}  // namespace
