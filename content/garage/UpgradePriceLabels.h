#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {
class UpgradeHandler;
}  // namespace game

namespace content {

/// The upgrade panel's price column: beside each upgrade button, what its next level costs for the
/// chosen car (or the maximum mark), shown from the moment the panel opens. Runs while the panel is
/// open.
class UpgradePriceLabels : public engine::Component {
    VORNIK_COMPONENT(UpgradePriceLabels)
public:
    game::UpgradeHandler* handler = nullptr;
    /// One per upgrade, in item order (nitro, back-fire, engine, gearbox, brakes).
    std::vector<engine::Text*> labels;
    /// Shown once an upgrade is at its highest level.
    std::string maxText;

    void OnEnable() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<UpgradePriceLabels>& t) {
        t.Field("maxText", &UpgradePriceLabels::maxText);
    }

private:
    void Refresh();
};

}  // namespace content
