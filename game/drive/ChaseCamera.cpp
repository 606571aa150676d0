#include "game/drive/ChaseCamera.h"

#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/SceneNames.h"
#include "game/boot/StoreKeys.h"

namespace game {

float ChaseCamera::FarClipFor(std::string_view scene, float cameraFar, float nearClip) {
    if (scene != SceneNames::City) return DefaultFar;
    if (!std::isfinite(cameraFar) || cameraFar <= nearClip) return DefaultFar;
    return cameraFar;
}

void ChaseCamera::Start() {
    camera_ = GetComponent<engine::Camera>();
    if (!camera_) throw std::runtime_error("ChaseCamera: no Camera on " + gameObject()->path());
    camera_->farClipPlane =
        FarClipFor(engine().sceneManager().activeSceneName(),
                   GameData::Of(engine()).GetFloat(StoreKeys::CameraFar), camera_->nearClipPlane);
}

glm::vec3 ChaseCamera::WantedPosition(const engine::CarController& car) const {
    glm::vec3 back = -car.transform()->forward();
    back.y = 0.0f;
    back = glm::length(back) > 1e-3f ? glm::normalize(back) : glm::vec3(0.0f, 0.0f, -1.0f);
    return car.transform()->position() + back * distance + glm::vec3(0.0f, height, 0.0f);
}

void ChaseCamera::SnapToCar() {
    engine::CarController* car = engine::PlayerVehicleManager::Of(engine()).activePlayerVehicle();
    if (!car) return;
    transform()->SetPosition(WantedPosition(*car));
    transform()->LookAt(car->transform()->position() + glm::vec3(0.0f, lookHeight, 0.0f));
    placed_ = true;
}

void ChaseCamera::LateUpdate() {
    engine::CarController* car = engine::PlayerVehicleManager::Of(engine()).activePlayerVehicle();
    if (!car) return;
    if (!placed_) {
        SnapToCar();
        return;
    }
    const float dt = engine().time().deltaTime();
    const float blend = 1.0f - std::exp(-followRate * dt);
    const glm::vec3 at = transform()->position();
    transform()->SetPosition(at + (WantedPosition(*car) - at) * blend);
    transform()->LookAt(car->transform()->position() + glm::vec3(0.0f, lookHeight, 0.0f));
}

void ChaseCamera::Reflect(engine::TypeBuilder<ChaseCamera>& t) {
    t.Field("distance", &ChaseCamera::distance)
        .Field("height", &ChaseCamera::height)
        .Field("lookHeight", &ChaseCamera::lookHeight)
        .Field("followRate", &ChaseCamera::followRate)
        .Op("SnapToCar", &ChaseCamera::SnapToCar);
}

}  // namespace game
