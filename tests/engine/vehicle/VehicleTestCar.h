/*
 * Supplies the vehicle tests with a car and a ground that fit each other: the ground's top is at y
 * = 0, and the car's parts are placed upward from an origin meant to rest near that height.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/WheelCollider.h"

namespace engine::testcar {

/// A 1,350 kg rear-driven test car: body collider tagged "BodyCollider", four wheels.
inline Template MakeCarTemplate(const std::string& name = "TestCar") {
    return Template{name, [](GameObject& root) {
                        root.SetTag("Player");
                        auto* rb = root.AddComponent<Rigidbody>();
                        rb->mass = 1350.0f;
                        // Below the middle of the body box at 0.55, which makes the car less ready
                        // to tip in bends.
                        rb->centerOfMass = {0.0f, 0.3f, 0.0f};
                        // The body is a child so that it can carry a tag of its own, apart from
                        // the root's "Player".
                        GameObject* body = root.CreateChild("BodyCollider");
                        body->SetTag("BodyCollider");
                        auto* box = body->AddComponent<BoxCollider>();
                        box->size = {1.8f, 0.8f, 4.2f};
                        // The box reaches from y = 0.15 to 0.95, so its underside clears the
                        // ground and the wheels carry the car.
                        box->center = {0.0f, 0.55f, 0.0f};
                        const struct {
                            const char* name;
                            glm::vec3 at;
                        } wheels[] = {{"FL", {0.8f, 0.35f, 1.35f}},
                                      {"FR", {-0.8f, 0.35f, 1.35f}},
                                      {"RL", {0.8f, 0.35f, -1.3f}},
                                      {"RR", {-0.8f, 0.35f, -1.3f}}};
                        for (const auto& w : wheels) {
                            GameObject* o = root.CreateChild(w.name);
                            o->transform()->SetLocalPosition(w.at);
                            o->AddComponent<WheelCollider>();
                        }
                        // Added last, when the rigidbody, the body and all four wheels are already
                        // in place for it to find.
                        root.AddComponent<CarController>();
                    }};
}

/// A flat ground plane 2 km across with its top at y = 0.
inline GameObject* MakeGround(Engine& engine) {
    GameObject* g = engine.CreateGameObject("Ground");
    g->SetTag("Ground");
    g->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    // Half the height of 1 above the centre at -0.5 puts the top exactly at 0.
    g->AddComponent<BoxCollider>()->size = {2000.0f, 1.0f, 2000.0f};
    return g;
}

}  // namespace engine::testcar
