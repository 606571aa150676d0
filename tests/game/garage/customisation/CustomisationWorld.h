#pragma once

#include <memory>
#include <string>

#include "content/cars/CarTemplates.h"
#include "content/cars/CustomisationParts.h"
#include "content/cars/Variants.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/garage/Customizeation_V3.h"
#include "tests/support/HeadlessWorld.h"

namespace customtest {

/// The test world over an in-memory store, with empty "Garage" and "City" scenes and one car
/// built from the car template plus its customisation parts.
struct CustomisationWorld : testsupport::HeadlessWorld {
    CustomisationWorld() : HeadlessWorld(testsupport::WorldOptions{}.WithStore()) {
        engine.sceneManager().Register("Garage", [](engine::Scene&) {});
        engine.sceneManager().Register("City", [](engine::Scene&) {});
    }
    static const content::VariantSet& Variants() {
        static const auto loaded = content::LoadVariants(content::VariantsFile());
        if (!loaded) throw std::runtime_error(loaded.error());
        return *loaded;
    }

    void Enter(const std::string& scene) {
        engine.sceneManager().LoadScene(scene);
        engine.Tick(1.0f / 60.0f);
    }
    /// A car named templateName + "(Clone)"; index < 0 makes a computer car.
    game::Customizeation_V3& Spawn(const std::string& templateName = "5", int index = 5) {
        content::CarSheet sheet;
        sheet.index = index;
        // The car templates add the customisation parts themselves.
        Variants();  // fails the test with the file's own error when the variants do not load
        car = engine.Instantiate(content::MakeCarTemplate(sheet, templateName, index >= 0));
        return *car->GetComponent<game::Customizeation_V3>();
    }
    game::DATA& data() { return game::GameData::Of(engine); }

    engine::GameObject* car = nullptr;
};

}  // namespace customtest
