#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/reflect/Reflect.h"
#include "game/garage/CustomisationRecord.h"

namespace engine {
class GameObject;
class Renderer;
class SpriteRenderer;
class ParticleSystem;
class CarController;
}  // namespace engine

namespace game {

class VariantMaker;

/// Dresses one car: knows its exchangeable parts and paintable surfaces, puts the car into a given
/// look one aspect at a time (the shops preview through these, multiplayer applies a remote car's
/// values) and applies a car's whole stored record with UpdateAll. No operation writes the store.
///
/// Variant indices outside a group read as variant 0 (the free, always owned one), so that a record
/// written by a build with more variants still shows a whole car.
///
/// With a `variantMaker` the exchangeable groups are made as they are shown: each array has one entry
/// per variant, null until that variant is first shown (and so never shown before).
class Customizeation_V3 : public engine::Component {
    VORNIK_COMPONENT(Customizeation_V3)
public:
    /// Driven by the computer: UpdateAll draws a random look and reads nothing.
    bool isAI = false;
    /// Makes the groups' variants when first shown; null when every variant is a child already.
    std::shared_ptr<const VariantMaker> variantMaker;

    engine::GameObject* DriverFigure = nullptr;
    /// Two light projectors in front of the car (a Projector on each object).
    engine::GameObject* HeadLight1 = nullptr;
    engine::GameObject* HeadLight2 = nullptr;

    // Wheels: stock models, custom tyres, each tyre's "Rings" and its rim models in child order.
    engine::GameObject* Default_FL = nullptr;
    engine::GameObject* Default_FR = nullptr;
    engine::GameObject* Default_RL = nullptr;
    engine::GameObject* Default_RR = nullptr;
    engine::GameObject* FL_Tire = nullptr;
    engine::GameObject* FR_Tire = nullptr;
    engine::GameObject* RL_Tire = nullptr;
    engine::GameObject* RR_Tire = nullptr;
    engine::GameObject* FL_Rings = nullptr;
    engine::GameObject* FR_Rings = nullptr;
    engine::GameObject* RL_Rings = nullptr;
    engine::GameObject* RR_Rings = nullptr;
    std::vector<engine::GameObject*> FL_RingsArray;
    std::vector<engine::GameObject*> FR_RingsArray;
    std::vector<engine::GameObject*> RL_RingsArray;
    std::vector<engine::GameObject*> RR_RingsArray;

    /// Body panels, glass and interior.
    std::vector<engine::Renderer*> BodyRendrers;
    std::vector<engine::Renderer*> WindowRendrers;
    std::vector<engine::Renderer*> DashboardRendrers;

    // Exchangeable groups: the parent object and its children in child order.
    engine::GameObject* Egzozs = nullptr;
    std::vector<engine::GameObject*> EgzozsArray;
    engine::GameObject* Default_Exhust = nullptr;
    engine::GameObject* BokselBands = nullptr;
    std::vector<engine::GameObject*> BokselBandArray;
    engine::GameObject* Hoods = nullptr;
    std::vector<engine::GameObject*> HoodsArray;
    engine::GameObject* Roofs = nullptr;
    std::vector<engine::GameObject*> RoofsArray;
    engine::GameObject* Spoilers = nullptr;
    std::vector<engine::GameObject*> SpoilersArray;
    engine::GameObject* Covers = nullptr;
    std::vector<engine::GameObject*> CoversArray;
    engine::GameObject* AvizAyneh = nullptr;
    std::vector<engine::GameObject*> AvizAynehArray;
    engine::GameObject* PolicyLightParent = nullptr;
    std::vector<engine::GameObject*> PolicyLightParentArray;
    engine::GameObject* CargoBars = nullptr;
    std::vector<engine::GameObject*> CargoBarsArray;
    /// The plates (a renderer on each for the frame texture) and their eight character slots.
    engine::GameObject* PelakFront = nullptr;
    std::vector<engine::GameObject*> PelakFrontArray;
    engine::GameObject* PelakRear = nullptr;
    std::vector<engine::GameObject*> PelakRearArray;

    engine::GameObject* Emoji = nullptr;
    engine::SpriteRenderer* BehindWindowSprite = nullptr;
    /// Underbody light projector.
    engine::GameObject* NeonLight = nullptr;
    engine::ParticleSystem* Doodza = nullptr;
    engine::GameObject* KapotSmoke = nullptr;
    engine::GameObject* KapotFire = nullptr;

    // Content lists (texture and sprite names).
    std::vector<std::string> PelakNumbers;
    std::vector<std::string> PelakAlphabets;
    std::vector<std::string> PelakTextures;
    std::vector<std::string> CarDecals;
    std::vector<std::string> EmojiTextures;
    std::vector<std::string> BehindWindowSprites;
    std::vector<std::string> BodyCubeMap;

    // Headlight colour timer.
    float timerpass = 0.0f;
    bool isFlasher = false;
    bool isRandomActive = false;
    bool isHeadLightOn = false;
    float timersaved = 0.0f;
    /// The car index last applied.
    int inn = 0;

    /// Builds the rim and group arrays (start), then dresses the car as the chosen car.
    void Start() override;
    /// The headlight colour timer.
    void Update() override;

    /// Fills the arrays from the children of the groups, in child order (Start does it); a group the
    /// variant maker knows gets one entry per variant instead, keeping the variants made so far.
    void BuildArrays();

    /// Applies the stored record of car c (or a random look when isAI).
    void UpdateAll(int c);
    /// Applies a record as UpdateAll does after reading it (the steps of the garage and the maps).
    void Apply(const CustomisationRecord& record);
    /// The random look of a computer-driven car.
    void ApplyRandomLook();

    void ChangePolicyLight(int n);
    /// The light-bar object n (made, hidden, if it was not yet), or null outside the bars.
    engine::GameObject* PolicyChild(int n);
    void ActiveCargoBars(int n);
    void ChangeRing(int n);
    void ChangeGhabPelak(int n);
    void ChangeSpoiler(int n);
    void ChangeCovers(int n);
    void ChangeEmoji(int n);
    void ChangeAvizAyneh(int n);
    void ChangePelakNumbers(int d1, int d2, int d3, int d4, int d5, int d6, int d7);
    void ChangePelakAlphabets(int l);
    void ChangePelakNumbersColor(const engine::Color& colour);
    void ActiveAndDecativePelak(int v);
    void ChangeBodyColor(const engine::Color& colour);
    void ChangeRimColor(const engine::Color& colour);
    void ChangeSpoilerColor(const engine::Color& colour);
    void ChangeDashboardColor(const engine::Color& colour);
    void ChangeHeadLightColor(const engine::Color& colour);
    void ChangeDoodzaParticleColor(const engine::Color& colour);
    void ChangeNeonLightColor(const engine::Color& colour);
    void ChangeWindowColor(const engine::Color& colour);
    void ChangeFrontSuspension(float v);
    void ChangeRearSuspension(float v);
    void ChangeFrontCamber(float v);
    void ChangeRearCamber(float v);
    void ChangeDecal(int n);
    void ChangeDecalsColor(const engine::Color& colour);
    void ChangeEgzoz(int n);
    void ChangeBokselBand(int n);
    void ChangeHood(int n);
    void ChangeRoof(int n);
    void ChangeBehindWindowSprite(int n);
    void ChangeBodyReflect(int cube, float strength);
    void ActiveDriver(bool visible);
    void OnOrOffKapotSmoke(bool on);
    void OnOrOffKapotFire(bool on);

    static void Reflect(engine::TypeBuilder<Customizeation_V3>& t);

private:
    engine::CarController* Car() const;
    // Shows variant n of a group (0 when n is outside it), making it first if need be, and hides the
    // others.
    void ShowVariant(std::string_view group, engine::GameObject* parent,
                     std::vector<engine::GameObject*>& array, int n);
    engine::GameObject* MakeVariant(std::string_view group, engine::GameObject* parent,
                                    std::vector<engine::GameObject*>& array, size_t n);
    // Gives the rims on show the last rim colour (none before the first ChangeRimColor).
    void PaintShownRims();

    std::optional<engine::Color> rimColour_;
    // The last spoiler colour, for spoilers made after it was set.
    std::optional<engine::Color> spoilerColour_;
};

}  // namespace game
