#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "content/boot/BootScenes.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "engine/vehicle/WheelCollider.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/LoadingScript.h"
#include "game/boot/SceneNames.h"
#include "tests/support/HeadlessWorld.h"

namespace drivetest {

/// A small rear-driven car: "BodyCollider" body box and four wheels, tagged "Player".
inline engine::Template TestCar() {
    return engine::Template{
        "TestCar", [](engine::GameObject& root) {
            root.SetTag("Player");
            root.AddComponent<engine::Rigidbody>()->mass = 1200.0f;
            engine::GameObject* body = root.CreateChild("BodyCollider");
            body->SetTag("BodyCollider");
            auto* box = body->AddComponent<engine::BoxCollider>();
            box->size = {1.8f, 0.8f, 4.0f};
            box->center = {0.0f, 0.6f, 0.0f};
            for (auto [name, x, z] : {std::tuple{"FL", 0.8f, 1.3f}, std::tuple{"FR", -0.8f, 1.3f},
                                      std::tuple{"RL", 0.8f, -1.3f}, std::tuple{"RR", -0.8f, -1.3f}}) {
                engine::GameObject* w = root.CreateChild(name);
                w->transform()->SetLocalPosition({x, 0.35f, z});
                w->AddComponent<engine::WheelCollider>();
            }
            root.AddComponent<engine::CarController>();
        }};
}

/// The test world over an in-memory store with the boot scenes.
struct DriveWorld : testsupport::HeadlessWorld {
    DriveWorld() : HeadlessWorld(testsupport::WorldOptions{}.WithStore()) {
        content::RegisterBootScenes(engine);
    }

    game::DATA& data() { return game::GameData::Of(engine); }
    engine::PlayerVehicleManager& players() { return engine::PlayerVehicleManager::Of(engine); }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    std::string Active() { return engine.sceneManager().activeSceneName(); }
    bool Settled(std::string_view scene) { return Active() == scene && !engine.sceneManager().loadPending(); }
    /// Runs frames until `scene` is active and loaded (at most `maxFrames`).
    bool WaitFor(std::string_view scene, int maxFrames = 120) {
        for (int i = 0; i < maxFrames && !Settled(scene); ++i) Frames(1);
        return Settled(scene);
    }
    /// Boots through "Loading" to the garage, so that the loader of the run exists.
    void Boot() {
        engine.sceneManager().LoadScene(game::SceneNames::Loading);
        WaitFor(game::SceneNames::Garage);
        Frames(2);
    }
    game::LoadingScript* loader() { return engine.FindObjectOfType<game::LoadingScript>(true); }
    /// Loads a scene through the loader and lets it start.
    bool Enter(std::string_view scene) {
        loader()->LoadLevel(std::string(scene));
        bool ok = WaitFor(scene);
        Frames(1);
        return ok;
    }
};

}  // namespace drivetest
