#pragma once

#include "engine/reflect/Reflect.h"

namespace engine {
class CarController;
}  // namespace engine

namespace game {

class CarSelectionV3;

/// The garage's back-fire preview: while its hold button is pressed, the shown car shows exhaust
/// flames; letting go ends them. Put it on the button.
class PreviewFlame : public engine::Component {
    VORNIK_COMPONENT(PreviewFlame)
public:
    CarSelectionV3* CarSelection = nullptr;

    /// Binds the button on this object's press and release.
    void Start() override;
    void SetPreview(bool on);

    static void Reflect(engine::TypeBuilder<PreviewFlame>& t);

private:
    engine::Ref<engine::CarController> previewed_;
};

}  // namespace game
