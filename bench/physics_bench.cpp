// One fixed physics step with 31 cars driving on a plane: the engine layer (the scene's physics world
// with 31 CarControllers, transform sync and events) against a plain Bullet world with the same 31
// raycast vehicles and nothing else, whose wheel rays skip their own car as the engine's do. Goal:
// the engine step within 1.1x the plain one. BM_PlainBulletStepOwnBodyRays keeps Bullet's default
// ray caster, which also tests every wheel ray against the car's own body.
#include <benchmark/benchmark.h>

#include "bench/support/BulletBaseline.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "engine/vehicle/WheelCollider.h"

namespace {

constexpr int kCars = 31;
constexpr float kStep = 0.02f;

engine::Template CarTemplate() {
    return {"BenchCar", [](engine::GameObject& root) {
                auto* rb = root.AddComponent<engine::Rigidbody>();
                rb->mass = 1350.0f;
                rb->centerOfMass = {0.0f, 0.3f, 0.0f};
                engine::GameObject* body = root.CreateChild("BodyCollider");
                body->SetTag("BodyCollider");
                auto* box = body->AddComponent<engine::BoxCollider>();
                box->size = {1.8f, 0.8f, 4.2f};
                box->center = {0.0f, 0.55f, 0.0f};
                const glm::vec3 wheels[] = {
                    {0.8f, 0.35f, 1.35f}, {-0.8f, 0.35f, 1.35f}, {0.8f, 0.35f, -1.3f}, {-0.8f, 0.35f, -1.3f}};
                for (const auto& at : wheels) {
                    engine::GameObject* w = root.CreateChild("Wheel");
                    w->transform()->SetLocalPosition(at);
                    w->AddComponent<engine::WheelCollider>();
                }
                root.AddComponent<engine::CarController>();
            }};
}

void PlainStep(benchmark::State& state, bool ownBodyRays) {
    bench::BulletBaseline world(kCars, ownBodyRays);
    for (int i = 0; i < 100; ++i) world.Step(kStep);
    for (auto _ : state) world.Step(kStep);
    state.counters["kmh"] = world.AverageSpeed();
}
void BM_PlainBulletStep(benchmark::State& state) {
    PlainStep(state, false);
}
void BM_PlainBulletStepOwnBodyRays(benchmark::State& state) {
    PlainStep(state, true);
}

void BM_EngineLayerStep(benchmark::State& state) {
    engine::Engine engine;
    engine.log().SetEchoToStderr(false);
    engine::Physics& physics = engine::Physics::Of(engine);
    engine::GameObject* ground = engine.CreateGameObject("Ground");
    ground->AddComponent<engine::MeshCollider>()->SetGrid(2000.0f, 2000.0f, 1, 1);
    engine::Template car = CarTemplate();
    std::vector<engine::CarController*> cars;
    for (int i = 0; i < kCars; ++i) {
        glm::vec3 at((i % 8) * 30.0f - 105.0f, 0.3f, (i / 8) * 30.0f - 45.0f);
        auto* c = engine::PlayerVehicleManager::Of(engine).SpawnVehicle(car, at, glm::quat(1, 0, 0, 0), false,
                                                                        true, true);
        c->maxspeed = 60.0f;
        c->gasInput = 1.0f;
        c->steerInput = 0.3f;
        cars.push_back(c);
    }
    for (int i = 0; i < 100; ++i) physics.Simulate(kStep);
    for (auto _ : state) physics.Simulate(kStep);
    float sum = 0.0f;
    for (auto* c : cars) sum += c->speed;
    state.counters["kmh"] = sum / kCars;
}

}  // namespace

BENCHMARK(BM_PlainBulletStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainBulletStepOwnBodyRays)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_EngineLayerStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
