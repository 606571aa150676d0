#pragma once

#include <vector>

#include "engine/reflect/Reflect.h"

namespace game {

class InteriorCameraRotate;
class RotateAroundCar;

/// Where the garage camera rests (or is gliding to).
enum class CameraState { Garage = 0, AroundCar = 1, Interior = 2 };

/// The garage camera's glides between its three places: the overview of the garage, the orbit
/// around the car and the driver's seat. Each glide moves a fraction of the remaining way every
/// frame and, on arrival, switches on that place's controller and shows that place's interface.
/// From the seat, "back to the garage" goes to the orbit first.
class CameraSwitch : public engine::Component {
    VORNIK_COMPONENT(CameraSwitch)
public:
    static constexpr float ArrivalDistance = 0.01f;
    static constexpr float RestingFieldOfView = 60.0f;

    engine::GameObject* GarageCameraPos = nullptr;
    engine::GameObject* RotateAroundPos = nullptr;
    /// The hood camera inside the car on screen (set by the car dealer whenever it shows a car).
    engine::GameObject* InteriorPos = nullptr;

    float SmoothSpeed = 3.5f;
    bool SmoothGarage = false;
    bool SmoothAroundCar = false;
    bool SmoothInterior = false;
    /// At or going to the seat.
    bool IsInterior = false;
    CameraState cameraState = CameraState::Garage;
    /// The customisation screen is open.
    bool isCustomizeation = false;
    /// The glide started from the car dealer.
    bool isBoongah = false;

    /// Garage interface hidden while the camera is away from the overview (entries 2 and 3 come back
    /// after a glide from the dealer, entry 3 with the customisation screen).
    std::vector<engine::GameObject*> IgorneAroundCar;
    engine::GameObject* BackToGaragePosButton = nullptr;
    engine::GameObject* LockDashboard = nullptr;
    engine::GameObject* TakeScreenShot = nullptr;
    engine::GameObject* CustomizationPanel = nullptr;
    engine::GameObject* BuyCarHandlingPanel = nullptr;

    InteriorCameraRotate* interior = nullptr;
    RotateAroundCar* AroundCar = nullptr;

    void Start() override;
    void Update() override;

    /// Start a glide. From the seat, GoToGaragePos goes to the orbit instead.
    void GoToGaragePos();
    void GoToAroundCarPos();
    void GoToAroundCarPosFromBoongah();
    void GoToInteriorCarPos();

    static void Reflect(engine::TypeBuilder<CameraSwitch>& t);

private:
    // What each state switches at once when its glide starts.
    void ApplyState();
    // Moves the fraction t towards `place`; true once closer than ArrivalDistance.
    bool Glide(engine::GameObject& place, float t, bool fieldOfView);
    void ShowIgnored(size_t entry);
    void SetIgnoredShown(bool shown);
    void SetControllers(bool orbit, bool seat);
};

}  // namespace game
