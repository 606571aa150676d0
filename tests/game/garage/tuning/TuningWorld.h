#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/Widgets.h"
#include "content/cars/CarTemplates.h"
#include "content/drive/MapKit.h"
#include "content/garage/TuningScreen.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/garage/CameraSwitch.h"
#include "game/garage/CarSelectionV3.h"
#include "game/garage/Customizeation_V3.h"
#include "game/garage/InteriorCameraRotate.h"
#include "game/garage/RotateAroundCar.h"
#include "game/garage/TuningHandler.h"
#include "game/garage/TuningShop.h"
#include "tests/support/HeadlessWorld.h"

namespace tuningtest {

/// A shop that previews one rim on the car on screen whenever its panel opens.
struct PreviewingShop : engine::Component, game::TuningShop {
    // Must be set before the panel first opens, since CurrentItemChosed uses it without a check.
    game::CarSelectionV3* dealer = nullptr;
    // Differs from the rim that a test stores as worn, so that preview and worn rim can be told
    // apart.
    int preview = 7;
    int opened = 0;
    // Changes the rim on the car and stores nothing, which leaves the saved choice for the screen
    // to restore on closing.
    void CurrentItemChosed() override {
        ++opened;
        dealer->shownCar()->GetComponentInChildren<game::Customizeation_V3>(true)->ChangeRing(preview);
    }
};

/// The light-bar shop as the tuning screen reaches it: by operation name.
class LightBarShop : public engine::Component, public game::TuningShop {
    VORNIK_COMPONENT(LightBarShop)
public:
    int deactivated = 0;
    // Opening the light-bar panel needs no effect here; what counts is the call made on closing.
    void CurrentItemChosed() override {}
    void DeactiveAllFlaresWhenInGarageBackToCustomization() { ++deactivated; }
    // The text given to Op must match the name the tuning screen calls, letter for letter, or the
    // call would not reach the counter.
    static void Reflect(engine::TypeBuilder<LightBarShop>& t) {
        t.Op("DeactiveAllFlaresWhenInGarageBackToCustomization",
             &LightBarShop::DeactiveAllFlaresWhenInGarageBackToCustomization);
    }
};

/// A "Garage" of a few objects: one car on the turntable (CarSelectionV3), the camera with its three
/// controllers and places, and the tuning screen built by the content builder with an empty panel
/// per option; the rim panel's shop previews, the light-bar panel's counts its calls.
struct TuningWorld : testsupport::HeadlessWorld {
    explicit TuningWorld(bool hornPanel = true)
        : HeadlessWorld(testsupport::WorldOptions{}.WithStore()), withHornPanel(hornPanel) {
        content::CarSheet sheet;
        sheet.index = 0;
        // The template must be registered before the scene loads, because Build looks it up by the
        // name "0".
        engine.RegisterTemplate(content::MakeCarTemplate(sheet, "0", true));
        // The scene callback holds a pointer to this world, so the world must stay where it was
        // constructed; Build runs later, during the frames below.
        engine.sceneManager().Register("Garage", [this](engine::Scene& scene) { Build(scene); });
        data().SetBool(game::DATA::CarKey(0), true);  // the car on the turntable is owned
        engine.sceneManager().LoadScene("Garage");
        Frames(2);  // the scene is built at the end of the first frame and starts in the second
    }

    void Build(engine::Scene& scene) {
        using namespace content::widgets;
        content::mapkit::AddBlock(scene, nullptr, "Floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f},
                                  engine::Color::Gray());
        engine::GameObject* dealerObject = scene.CreateGameObject("CarSelection");
        dealer = dealerObject->AddComponent<game::CarSelectionV3>();
        dealer->spawnableVehicles = {engine.FindTemplate("0")};
        dealer->spawnPosition = scene.CreateGameObject("SpawnPosition");

        engine::GameObject* centre = scene.CreateGameObject("CarCentre");
        centre->transform()->SetPosition({0.0f, 0.7f, 0.0f});
        // Both camera places are turned towards the car's centre, so the centre must have its
        // position before LookAt is called.
        overview = scene.CreateGameObject("GarageCameraPos");
        overview->transform()->SetPosition({3.0f, 1.7f, 5.0f});
        overview->transform()->LookAt(centre->transform()->position());
        orbitPlace = scene.CreateGameObject("RotateAroundPos");
        orbitPlace->transform()->SetPosition({-3.6f, 2.7f, 4.3f});
        orbitPlace->transform()->LookAt(centre->transform()->position());
        camera = scene.CreateGameObject("Main Camera");
        // The camera starts exactly on the overview place, so the garage view needs no glide at
        // the beginning.
        camera->transform()->SetPosition(overview->transform()->position());
        camera->transform()->SetRotation(overview->transform()->rotation());
        view = camera->AddComponent<engine::Camera>();
        orbit = camera->AddComponent<game::RotateAroundCar>();
        orbit->target = centre;
        seat = camera->AddComponent<game::InteriorCameraRotate>();
        cameras = camera->AddComponent<game::CameraSwitch>();
        // All references are set while the scene is being built, before the components start in
        // the following frame.
        cameras->GarageCameraPos = overview;
        cameras->RotateAroundPos = orbitPlace;
        cameras->AroundCar = orbit;
        cameras->interior = seat;
        dealer->CameraSwitch = cameras;

        engine::GameObject* canvas = scene.CreateGameObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        ui = canvas->CreateChild("UI");
        engine::RectTransform::Ensure(*ui).Stretch();
        down = Panel(*ui, "DownPanel", kBottom, {}, {600.0f, 100.0f}, kBar);
        dealer->CustomizeVehicle = MakeButton(*down, "CustomizeVehicle", "", kCentre, {});
        engine::GameObject* root = content::MakeTuningRoot(*ui);
        std::vector<content::ShopPanel> panels;
        // Panels are made from the handler's own option table, so a new option gets a test panel
        // without a change here.
        for (const game::TuningOption& option : game::TuningHandler::Options()) {
            engine::GameObject* panel = root->CreateChild(option.panel);
            engine::RectTransform::Ensure(*panel).Stretch();
            // Panels start hidden; opening an option is what shows one.
            panel->SetActive(false);
            // Stays null for options other than the rim and the light bar: their panels are handed
            // over without a shop.
            game::TuningShop* shop = nullptr;
            if (std::string(option.button) == "Ring") {
                rimShop = panel->AddComponent<PreviewingShop>();
                rimShop->dealer = dealer;
                shop = rimShop;
            } else if (std::string(option.button) == "PolicyLight") {
                lightBar = panel->AddComponent<LightBarShop>();
                shop = lightBar;
            }
            // Without the horn panel the object still exists under the root; leaving it out of
            // this list is what makes the option count as having none.
            if (std::string(option.button) != "Horn" || withHornPanel)
                panels.push_back({option.button, panel, shop});
        }
        // The list is moved into the builder and must not be used afterwards.
        handler = content::BuildTuningScreen(*root, *ui, *dealer, *cameras, std::move(panels));
        cameras->IgorneAroundCar = {down};
        cameras->CustomizationPanel = root;
    }

    game::DATA& data() { return game::GameData::Of(engine); }
    // Adding 0.5 rounds to the nearest frame, so a product just below a whole number does not lose
    // one: 0.2 s gives 12.5, cut to 12 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Hidden objects must be found too, as the panels are inactive for much of a test.
    engine::GameObject* Find(const std::string& path) const { return engine.FindIncludingInactive(path); }
    bool Shown(const std::string& path) const {
        engine::GameObject* o = Find(path);
        // An object that does not exist counts as not shown, and so does an active one under a
        // hidden parent.
        return o && o->activeInHierarchy();
    }
    engine::Button* OptionButton(const std::string& name) const { return handler->OptionButton(name); }
    /// Turns the option row's pages until the option's button is on screen, then clicks it.
    bool Press(const std::string& option) {
        // The name must be one from the option table, since the button is used without a null
        // check.
        engine::Button* button = OptionButton(option);
        engine::GameObject* next = Find("Canvas/UI/CustomizationPanel/CustomizeButtons/NextPage");
        // Four turns are enough to pass through the four pages and return to the first, so the
        // loop ends even if the button never appears.
        for (int i = 0; i < 4 && !button->gameObject()->activeInHierarchy(); ++i) engine::UI::Click(*next);
        // False when the click is refused, which lets a test assert that the option really opened.
        return engine::UI::Click(*button).ok();
    }
    /// Opens the tuning screen and lets the camera arrive at the orbit.
    void OpenScreen() {
        handler->OpenCustomization();
        Seconds(4.0f);
    }
    game::Customizeation_V3& look() const {
        // Looked up on each call, so it follows the car now on show; a car must already be there.
        return *dealer->shownCar()->GetComponentInChildren<game::Customizeation_V3>(true);
    }

    bool withHornPanel;
    // These pointers are filled in by Build, so they are null until the constructor has run its
    // frames. The scene owns the objects.
    game::CarSelectionV3* dealer = nullptr;
    engine::GameObject* overview = nullptr;
    engine::GameObject* orbitPlace = nullptr;
    engine::GameObject* camera = nullptr;
    engine::Camera* view = nullptr;
    game::RotateAroundCar* orbit = nullptr;
    game::InteriorCameraRotate* seat = nullptr;
    game::CameraSwitch* cameras = nullptr;
    engine::GameObject* ui = nullptr;
    engine::GameObject* down = nullptr;
    game::TuningHandler* handler = nullptr;
    PreviewingShop* rimShop = nullptr;
    LightBarShop* lightBar = nullptr;
};

}  // namespace tuningtest
