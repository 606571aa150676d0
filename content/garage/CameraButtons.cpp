/*
 * Builds the garage's camera buttons, binds three of them to camera operations by name, and stores
 * three in the camera component's fields so that it can reach them later. The orbit button sits in
 * a bar of its own, while the others hang directly from the interface root, so hiding the returned
 * bar leaves them alone.
 */
#include "content/garage/CameraButtons.h"

#include "content/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/garage/CameraSwitch.h"

namespace content {

using engine::GameObject;
using namespace widgets;

GameObject* BuildCameraButtons(GameObject& ui, game::CameraSwitch& cameras) {
    GameObject* views = Panel(ui, "CameraButtons", kLeft, {20.0f, 0.0f}, {220.0f, 76.0f}, kBar);
    Bind(*MakeButton(*views, "GoToAroundCarPos", "ﻥﻭﺮﯿﺑ ﯼﺎﻤﻧ", kCentre, {}, {200.0f, 60.0f}), cameras,
         "GoToAroundCarPos");
    engine::Button* back =
        MakeButton(ui, "BackToGaragePosButton", "ﺖﺸﮔﺯﺎﺑ", kTopLeft, {20.0f, -20.0f}, {200.0f, 60.0f});
    Bind(*back, cameras, "GoToGaragePos");
    engine::Button* seat =
        MakeButton(ui, "LockDashboard", "ﻞﺧﺍﺩ ﯼﺎﻤﻧ", kBottom, {-120.0f, 30.0f}, {220.0f, 64.0f});
    Bind(*seat, cameras, "GoToInteriorCarPos");
    // The screenshot itself belongs to the extras; the button is its place.
    engine::Button* photo =
        MakeButton(ui, "TakeScreenShot", "ﺲﮑﻋ", kBottom, {120.0f, 30.0f}, {220.0f, 64.0f});
    cameras.BackToGaragePosButton = back->gameObject();
    cameras.LockDashboard = seat->gameObject();
    cameras.TakeScreenShot = photo->gameObject();
    // These three start hidden, as they belong to the orbit and seat views; the orbit bar stays
    // visible.
    for (engine::Button* b : {back, seat, photo}) b->gameObject()->SetActive(false);
    return views;
}

}  // namespace content
