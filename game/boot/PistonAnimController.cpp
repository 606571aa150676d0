/*
 * Applies the frame settings in Awake, then runs the timed splash routine from Start, which ends
 * by leaving the scene.
 */
#include "game/boot/PistonAnimController.h"

#include "engine/core/Engine.h"
#include "engine/render/QualitySettings.h"
#include "game/boot/SceneNames.h"

namespace game {

void PistonAnimController::Awake() {
    engine::QualitySettings& quality = engine::QualitySettings::Of(engine());
    quality.antiAliasing = 0;
    quality.vSyncCount = 0;
    quality.targetFrameRate = 60;
}

void PistonAnimController::Start() {
    StartCoroutine(ShowSplash());
}

engine::Routine PistonAnimController::ShowSplash() {
    co_await engine::WaitForSeconds(SplashSeconds);
    // A missing animation component skips just this step; the next scene is loaded either way.
    if (engine::Component* animation = gameObject()->GetComponent(AnimationType))
        animation->SetEnabled(false);
    engine().sceneManager().LoadScene(SceneNames::Loading);
}

}  // namespace game
