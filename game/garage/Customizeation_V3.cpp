/*
 * Dresses a car object from a CustomisationRecord, or with a random look when isAI is set. Start
 * first fills the arrays of exchangeable parts and then calls UpdateAll, which passes either look
 * on to the Change methods; these can also be called singly by name through the operations
 * registered in Reflect. Parts of a group share one array in which a null entry is a variant not
 * made yet: showing an index makes that entry if needed and switches its siblings off. Because
 * parts appear late, the last rim and spoiler colours are remembered and put on parts when they
 * are shown or made. Update runs separately and changes the headlight colour on a timer.
 */
#include "game/garage/Customizeation_V3.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Need.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/vehicle/CarController.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/SceneNames.h"
#include "game/boot/StoreKeys.h"
#include "game/garage/VariantMaker.h"

namespace game {
namespace {

constexpr char kOwner[] = "Customizeation_V3";

// The exchangeable groups by the names the variant maker knows them by.
constexpr char kRings[] = "Rings";
constexpr char kEgzozs[] = "Egzozs";
constexpr char kBokselBands[] = "BokselBands";
constexpr char kHoods[] = "Hoods";
constexpr char kRoofs[] = "Roofs";
constexpr char kSpoilers[] = "Spoilers";
constexpr char kCovers[] = "Covers";
constexpr char kAvizAyneh[] = "AvizAyneh";
constexpr char kPolicyLights[] = "PolicyLightParent";
constexpr char kCargoBars[] = "CargoBars";

using engine::GameObject;

// Index n of a list of `size`, or 0 when n is outside it.
size_t Pick(int n, size_t size) {
    // The sign is tested before the cast because a negative int would turn into a huge size_t.
    // With size 10, 9 stays 9, while 10 and -1 give 0. Size 0 also gives 0, so callers have to
    // deal with an empty list before indexing.
    return n >= 0 && static_cast<size_t>(n) < size ? static_cast<size_t>(n) : 0;
}

// Returns a reference into the list, or to a static string when the list is empty, so there is
// something to refer to after the call. The reference holds only as long as the list is not
// changed.
const std::string& Entry(const std::vector<std::string>& list, int n) {
    static const std::string none;
    return list.empty() ? none : list[Pick(n, list.size())];
}

// A null parent gives an empty list, which ShowVariant later treats as nothing to show.
std::vector<GameObject*> ChildrenOf(GameObject* parent) {
    std::vector<GameObject*> children;
    if (!parent) return children;
    children.reserve(parent->childCount());
    for (size_t i = 0; i < parent->childCount(); ++i) children.push_back(parent->GetChild(i));
    return children;
}

// Makes optional parts harmless to leave unassigned: a null object is skipped. Parts fetched
// through Need are the ones this code requires.
void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// "_BaseColor" of every mesh renderer of an object's subtree.
void PaintSubtree(GameObject& object, const engine::Color& colour) {
    // An object's components can be of other kinds, so the cast picks out the mesh renderers. The
    // walk ignores active state, so hidden pieces are painted too.
    for (const auto& c : object.components())
        if (auto* mesh = dynamic_cast<engine::MeshRenderer*>(c.get()))
            mesh->material()->SetColor("_BaseColor", colour);
    for (size_t i = 0; i < object.childCount(); ++i) PaintSubtree(*object.GetChild(i), colour);
}

// A rim takes the colour on its spokes; its first piece, the barrel behind them, a darker shade of
// it, so that the spoke pattern still reads in one colour.
void PaintRim(GameObject& rim, const engine::Color& colour) {
    // With a single piece there is no barrel to set apart, so the rim takes the full colour.
    if (rim.childCount() < 2) {
        PaintSubtree(rim, colour);
        return;
    }
    // Halves the colour channels and keeps alpha: (0.8, 0.4, 0.2, 1) gives a barrel of (0.4, 0.2,
    // 0.1, 1).
    const engine::Color well{colour.r * 0.5f, colour.g * 0.5f, colour.b * 0.5f, colour.a};
    PaintSubtree(*rim.GetChild(0), well);
    for (size_t i = 1; i < rim.childCount(); ++i) PaintSubtree(*rim.GetChild(i), colour);
}

// A spoiler's colour is the "_BaseColor" of its first piece.
void PaintSpoiler(GameObject& spoiler, const engine::Color& colour) {
    // GetChild(0) needs at least one child, so a spoiler entry without pieces, such as an empty
    // one, is left alone.
    if (spoiler.childCount() == 0) return;
    if (auto* mesh = spoiler.GetChild(0)->GetComponent<engine::MeshRenderer>())
        mesh->material()->SetColor("_BaseColor", colour);
}

// Creates the projector's material on first use, named after the object. The projector keeps
// ownership through its shared pointer, so the returned reference must not outlive that material.
engine::Material& ProjectorMaterial(GameObject& object, const char* field) {
    auto& projector = engine::Need(object.GetComponent<engine::Projector>(), kOwner, field);
    if (!projector.material) projector.material = std::make_shared<engine::Material>(object.name());
    return *projector.material;
}

engine::Color RandomColour(engine::Random& random) {
    // Separate declarators are evaluated left to right, which fixes the order of the draws as h,
    // s, v. Drawing inside the FromHSV call would leave that order to the compiler.
    const float h = random.value(), s = random.value(), v = random.value();
    return engine::Color::FromHSV(h, s, v);
}

}  // namespace

// Looked up on each call and possibly null; the methods that use it pass the result through Need.
engine::CarController* Customizeation_V3::Car() const {
    return GetComponent<engine::CarController>();
}

void Customizeation_V3::Start() {
    // Has to come before UpdateAll: ShowVariant returns at once on an empty array, so without the
    // arrays no variant would appear.
    BuildArrays();
    UpdateAll(GameData::Of(engine()).GetInt(StoreKeys::CAR_Selected));
}

void Customizeation_V3::BuildArrays() {
    // A slot count from the variant maker wins over existing children. If the maker reports 33
    // rings, the array gets 33 slots, new ones null until MakeVariant fills them. With no maker,
    // no parent or a count of 0, the array is just the parent's present children, ready made.
    auto fill = [this](std::string_view group, GameObject* parent, std::vector<GameObject*>& array) {
        const size_t count = variantMaker && parent ? variantMaker->Count(group) : 0;
        if (count > 0)
            array.resize(count);  // the variants made so far stay
        else
            array = ChildrenOf(parent);
    };
    GameObject* tyres[] = {FL_Tire, FR_Tire, RL_Tire, RR_Tire};
    GameObject** rings[] = {&FL_Rings, &FR_Rings, &RL_Rings, &RR_Rings};
    std::vector<GameObject*>* arrays[] = {&FL_RingsArray, &FR_RingsArray, &RL_RingsArray, &RR_RingsArray};
    // The three tables run in the same wheel order, FL, FR, RL, RR; changing one alone would hang
    // rims on the wrong wheel. A missing tyre gives a null rings parent and so an empty array.
    for (int w = 0; w < 4; ++w) {
        *rings[w] = tyres[w] ? tyres[w]->Find("Rings") : nullptr;
        fill(kRings, *rings[w], *arrays[w]);
    }
    fill(kEgzozs, Egzozs, EgzozsArray);
    fill(kBokselBands, BokselBands, BokselBandArray);
    fill(kHoods, Hoods, HoodsArray);
    fill(kRoofs, Roofs, RoofsArray);
    fill(kSpoilers, Spoilers, SpoilersArray);
    fill(kCovers, Covers, CoversArray);
    fill(kAvizAyneh, AvizAyneh, AvizAynehArray);
    fill(kCargoBars, CargoBars, CargoBarsArray);
    fill(kPolicyLights, PolicyLightParent, PolicyLightParentArray);
    // Plate slots are never made on demand; they are the children in their order, and the plate
    // methods address them by position.
    PelakFrontArray = ChildrenOf(PelakFront);
    PelakRearArray = ChildrenOf(PelakRear);
}

// Returns entry n and makes it on first request, storing it so that the next request returns the
// same object. It does not touch the siblings or set the active state itself. The result is null
// when n is past the end, or when the slot is empty and there is no maker or parent to fill it.
GameObject* Customizeation_V3::MakeVariant(std::string_view group, GameObject* parent,
                                           std::vector<GameObject*>& array, size_t n) {
    if (n >= array.size()) return nullptr;
    if (array[n] || !variantMaker || !parent) return array[n];
    GameObject& made = variantMaker->Make(group, n, *parent);
    array[n] = &made;
    // A spoiler made after a colour was chosen would otherwise miss it, since ChangeSpoilerColor
    // paints only those that exist. Entry 0 is left unpainted, as it is there.
    if (group == kSpoilers && n >= 1 && spoilerColour_) PaintSpoiler(made, *spoilerColour_);
    return &made;
}

// Leaves exactly one index of the group active, with an index outside the array falling back to 0.
// Only the shown variant is made; the others are switched off if they exist and stay null if not.
// Asking for 7 in a fresh array of 10 therefore makes one object, not ten.
void Customizeation_V3::ShowVariant(std::string_view group, GameObject* parent,
                                    std::vector<GameObject*>& array, int n) {
    if (array.empty()) return;
    const size_t shown = Pick(n, array.size());
    MakeVariant(group, parent, array, shown);
    for (size_t i = 0; i < array.size(); ++i)
        if (array[i]) array[i]->SetActive(i == shown);
}

void Customizeation_V3::Update() {
    // Time adds up only while both flags are set, so switching the headlights off pauses the count
    // and keeps what has passed.
    if (!isRandomActive || !isHeadLightOn) return;
    timerpass += engine().time().deltaTime();
    if (timerpass < timersaved) return;
    engine::Random& random = engine().random();
    // Three separate declarators again, so the draws go to red, green and blue in that order.
    const float r = random.Range(0.0f, 1.0f), g = random.Range(0.0f, 1.0f), b = random.Range(0.0f, 1.0f);
    ChangeHeadLightColor({r, g, b, 1.0f});
    GameObject& first = engine::Need(HeadLight1, kOwner, "HeadLight1");
    GameObject& second = engine::Need(HeadLight2, kOwner, "HeadLight2");
    if (isFlasher) {
        // The second light is set from the first one's new state, so the two always end up
        // opposite. From first off, the first goes on and the second off; the next period swaps
        // them.
        first.SetActive(!first.activeSelf());
        second.SetActive(!first.activeSelf());
    } else {
        first.SetActive(true);
        second.SetActive(true);
    }
    // Starts again from zero and drops the overshoot: with a period of 0.5 and 0.6 passed, the
    // next change is a full 0.5 away. There is at most one change per frame.
    timerpass = 0.0f;
}

// An AI car ignores the index and leaves inn as it was; no stored record is read for it.
void Customizeation_V3::UpdateAll(int c) {
    if (isAI) {
        ApplyRandomLook();
        return;
    }
    inn = c;
    Apply(CustomisationRecord::Read(GameData::Of(engine()), c, gameObject()->name()));
}

// Puts a whole record on the car. It expects the arrays to be built and the objects fetched
// through Need to be assigned. The Change methods cope with out-of-range indices themselves, so
// the record's indices are passed on unchecked.
void Customizeation_V3::Apply(const CustomisationRecord& r) {
    const bool inGarage = engine().sceneManager().activeSceneName() == SceneNames::Garage;
    ActiveCargoBars(0);
    SetActive(HeadLight1, false);
    SetActive(HeadLight2, false);
    // The colour timer starts only outside the garage, and only if it is both owned and switched
    // on. The projectors were just switched off above; with the timer running, Update switches
    // them on at its first change.
    if (!inGarage && r.headLightTimerOwned && r.headLightTimerActive != 0) {
        isRandomActive = true;
        isFlasher = r.headLightFlasher;
        // Repeats the lower limit used by Read, so a record filled in some other way cannot bring
        // a period below 0.1 s; the reflection default below is repeated for the same reason.
        timersaved = r.headLightTimerDuration < CustomisationRecord::MinTimerDuration
                         ? CustomisationRecord::MinTimerDuration
                         : r.headLightTimerDuration;
    }
    ChangeBodyReflect(r.bodyCube,
                      r.bodyReflect == 0.0f ? CustomisationRecord::DefaultReflect : r.bodyReflect);
    if (inGarage) {
        ActiveDriver(false);
    } else {
        // Ends with the neon on, but passes through off first, so an object that was already
        // active still goes through a change of state.
        SetActive(NeonLight, false);
        SetActive(NeonLight, true);
    }
    ChangePolicyLight(r.policyLightBar);
    ChangeRing(r.ring);
    // Also sets the colour of the digits and the letter to suit the plate; the sprites set further
    // down do not change that colour.
    ChangeGhabPelak(r.ghabPelak);
    ChangeSpoiler(r.spoiler);
    ChangeCovers(r.farmoonCover);
    ChangeEmoji(r.emojiDash);
    ChangeAvizAyneh(r.avizAyneh);
    const auto& d = r.pelakDigits;
    ChangePelakNumbers(d[0], d[1], d[2], d[3], d[4], d[5], d[6]);
    ChangePelakAlphabets(r.pelakLetter);
    ActiveAndDecativePelak(r.activatePelak);
    ChangeBodyColor(r.bodyColor);
    ChangeRimColor(r.rimColor);
    // Comes after ChangeSpoiler, so the spoiler just made gets this record's colour even if
    // MakeVariant painted it with a remembered one. Likewise ChangeRimColor repaints the rims that
    // ChangeRing put on show.
    ChangeSpoilerColor(r.spoilerColor);
    ChangeDashboardColor(r.interiorColor);
    ChangeHeadLightColor(r.headLightColor);
    ChangeDoodzaParticleColor(r.doodzaColor);
    ChangeNeonLightColor(r.neonColor);
    ChangeWindowColor(r.windowColor);
    ChangeFrontSuspension(r.frontSuspension);
    ChangeRearSuspension(r.rearSuspension);
    ChangeFrontCamber(r.frontCamber);
    ChangeRearCamber(r.rearCamber);
    ChangeDecal(r.decal);
    ChangeDecalsColor(r.decalColor);
    ChangeEgzoz(r.egzoz);
    ChangeBokselBand(r.bokselBand);
    ChangeHood(r.hood);
    ChangeRoof(r.roof);
    ChangeBehindWindowSprite(r.behindWindowSprite);
}

// Draws a look from the engine's shared random generator, so adding, removing or reordering draws
// changes the values all later ones receive. Plates, covers, emoji and mirror items stay at entry
// 0. Part indices past the end of a car's lists are harmless, as they fall back to 0.
void Customizeation_V3::ApplyRandomLook() {
    engine::Random& random = engine().random();
    SetActive(HeadLight1, false);
    SetActive(HeadLight2, false);
    ChangeRing(random.Range(0, 32));
    ChangeEgzoz(random.Range(0, 10));
    ChangeSpoiler(random.Range(0, 10));
    ChangeBokselBand(random.Range(0, 8));
    ChangeHood(random.Range(0, 25));
    ChangeRoof(random.Range(0, 12));
    ChangePolicyLight(0);
    ActiveCargoBars(0);
    ChangeCovers(0);
    ChangeEmoji(0);
    ChangeAvizAyneh(0);
    ChangePelakNumbers(0, 0, 0, 0, 0, 0, 0);
    ChangePelakAlphabets(0);
    ChangeFrontSuspension(random.Range(0.1f, 0.5f));
    ChangeRearSuspension(random.Range(0.1f, 1.0f));
    ActiveDriver(false);
    ChangeBodyColor(RandomColour(random));
    ChangeBodyReflect(0, random.Range(0.1f, 0.7f));
    ChangeWindowColor(RandomColour(random));
    ChangeRimColor(RandomColour(random));
    ChangeSpoilerColor(RandomColour(random));
    ChangeSpoilerColor(RandomColour(random));
    ChangeDecal(random.Range(0, 23));
    ChangeBehindWindowSprite(random.Range(0, 19));
    ChangeDecalsColor(RandomColour(random));
    // Plate textures are not changed here, so the number colour is set directly and not through
    // ChangeGhabPelak.
    ChangePelakNumbersColor(engine::Color::Black());
    SetActive(NeonLight, false);
}

// Values below 5 show a single entry, with negatives falling back to 0. From 5 up, entries 1, 2
// and 3 are on together and entry 4 is off; entry 0 is not touched by that branch.
void Customizeation_V3::ChangePolicyLight(int n) {
    auto& bars = PolicyLightParentArray;
    if (n < 5) {
        ShowVariant(kPolicyLights, PolicyLightParent, bars, n);
        return;
    }
    for (size_t i = 1; i < bars.size() && i <= 4; ++i)
        SetActive(i != 4 ? MakeVariant(kPolicyLights, PolicyLightParent, bars, i) : bars[i], i != 4);
}

// Makes the entry if needed but does not show it. Unlike the Change methods, a bad index gives
// null and not entry 0.
GameObject* Customizeation_V3::PolicyChild(int n) {
    return n >= 0
               ? MakeVariant(kPolicyLights, PolicyLightParent, PolicyLightParentArray, static_cast<size_t>(n))
               : nullptr;
}

void Customizeation_V3::ActiveCargoBars(int n) {
    // Value 3 shares the bars of value 2; other values are used as they are.
    ShowVariant(kCargoBars, CargoBars, CargoBarsArray, n == 3 ? 2 : n);
}

void Customizeation_V3::ChangeRing(int n) {
    // The front left array decides for all wheels. An index outside it becomes 0 here, so that the
    // stock wheels come back; otherwise index 40 of 33 would hide them and show entry 0 of the
    // rims.
    if (Pick(n, FL_RingsArray.size()) == 0) n = 0;
    const bool stock = n == 0;
    for (GameObject* wheel : {Default_FL, Default_FR, Default_RL, Default_RR}) SetActive(wheel, stock);
    for (GameObject* tyre : {FL_Tire, FR_Tire, RL_Tire, RR_Tire}) SetActive(tyre, !stock);
    ShowVariant(kRings, FL_Rings, FL_RingsArray, n);
    ShowVariant(kRings, FR_Rings, FR_RingsArray, n);
    ShowVariant(kRings, RL_Rings, RL_RingsArray, n);
    ShowVariant(kRings, RR_Rings, RR_RingsArray, n);
    // A rim made just now does not have the chosen colour yet, so painting has to follow the four
    // ShowVariant calls.
    PaintShownRims();
}

void Customizeation_V3::ChangeGhabPelak(int n) {
    // The index is corrected first because the number colour below depends on it: with 4 textures,
    // 9 becomes 0 and gets black digits, while 2 and 3 get white ones.
    n = static_cast<int>(Pick(n, PelakTextures.size()));
    const std::string& texture = Entry(PelakTextures, n);
    for (GameObject* plate : {PelakFront, PelakRear})
        if (plate)
            if (auto* renderer = plate->GetComponent<engine::Renderer>())
                renderer->material()->SetTexture("_DiffuseMap", texture);
    ChangePelakNumbersColor(n < 2 ? engine::Color::Black() : engine::Color::White());
}

void Customizeation_V3::ChangeSpoiler(int n) {
    ShowVariant(kSpoilers, Spoilers, SpoilersArray, n);
}
void Customizeation_V3::ChangeCovers(int n) {
    ShowVariant(kCovers, Covers, CoversArray, n);
}
void Customizeation_V3::ChangeAvizAyneh(int n) {
    ShowVariant(kAvizAyneh, AvizAyneh, AvizAynehArray, n);
}
void Customizeation_V3::ChangeBokselBand(int n) {
    ShowVariant(kBokselBands, BokselBands, BokselBandArray, n);
}
void Customizeation_V3::ChangeHood(int n) {
    ShowVariant(kHoods, Hoods, HoodsArray, n);
}
void Customizeation_V3::ChangeRoof(int n) {
    ShowVariant(kRoofs, Roofs, RoofsArray, n);
}

// Index 0 means the stock exhaust, so the group's parent and the default part are switched in
// opposition. Correcting n first keeps a bad index from hiding the stock exhaust.
void Customizeation_V3::ChangeEgzoz(int n) {
    n = static_cast<int>(Pick(n, EgzozsArray.size()));
    SetActive(Egzozs, n >= 1);
    SetActive(Default_Exhust, n < 1);
    ShowVariant(kEgzozs, Egzozs, EgzozsArray, n);
}

void Customizeation_V3::ChangeEmoji(int n) {
    GameObject& figure = engine::Need(Emoji, kOwner, "Emoji");
    // Entry 0 stands for no figure, so a bad index or an empty texture list also hides it.
    n = static_cast<int>(Pick(n, EmojiTextures.size()));
    if (auto* renderer = figure.GetComponent<engine::Renderer>())
        renderer->material()->SetTexture("_DiffuseMap", Entry(EmojiTextures, n));
    figure.SetActive(n != 0);
}

void Customizeation_V3::ChangePelakNumbers(int d1, int d2, int d3, int d4, int d5, int d6, int d7) {
    const int digits[] = {d1, d2, d3, d4, d5, d6, d7};
    // Slot 2 is the letter's and is skipped: d3 goes to slot 3 and d7 to slot 7. A plate with
    // fewer children shows only the digits that have a slot.
    constexpr size_t slots[] = {0, 1, 3, 4, 5, 6, 7};
    for (const auto* plate : {&PelakFrontArray, &PelakRearArray})
        for (size_t i = 0; i < 7; ++i)
            if (slots[i] < plate->size() && (*plate)[slots[i]])
                if (auto* sprite = (*plate)[slots[i]]->GetComponent<engine::SpriteRenderer>())
                    sprite->sprite = Entry(PelakNumbers, digits[i]);
}

void Customizeation_V3::ChangePelakAlphabets(int l) {
    for (const auto* plate : {&PelakFrontArray, &PelakRearArray})
        if (plate->size() > 2 && (*plate)[2])
            if (auto* sprite = (*plate)[2]->GetComponent<engine::SpriteRenderer>())
                sprite->sprite = Entry(PelakAlphabets, l);
}

// Goes over all slots with a sprite, so the letter changes colour along with the digits.
void Customizeation_V3::ChangePelakNumbersColor(const engine::Color& colour) {
    for (const auto* plate : {&PelakFrontArray, &PelakRearArray})
        for (GameObject* slot : *plate)
            if (slot)
                if (auto* sprite = slot->GetComponent<engine::SpriteRenderer>()) sprite->color = colour;
}

void Customizeation_V3::ActiveAndDecativePelak(int v) {
    SetActive(PelakFront, v == 0);
    SetActive(PelakRear, v == 0);
}

void Customizeation_V3::ChangeBodyColor(const engine::Color& colour) {
    for (engine::Renderer* body : BodyRendrers)
        if (body) body->material()->SetColor("_BaseColor", colour);
}

// Works on the same body materials as the paint but through "_DiffuseMap", with its own tint in
// "_DiffuseColor", so a decal can change without touching "_BaseColor".
void Customizeation_V3::ChangeDecal(int n) {
    const std::string& texture = Entry(CarDecals, n);
    for (engine::Renderer* body : BodyRendrers)
        if (body) body->material()->SetTexture("_DiffuseMap", texture);
}

void Customizeation_V3::ChangeDecalsColor(const engine::Color& colour) {
    for (engine::Renderer* body : BodyRendrers)
        if (body) body->material()->SetColor("_DiffuseColor", colour);
}

void Customizeation_V3::ChangeBodyReflect(int cube, float strength) {
    const std::string& map = Entry(BodyCubeMap, cube);
    for (engine::Renderer* body : BodyRendrers) {
        if (!body) continue;
        engine::Material* material = body->material();
        material->SetTexture("_ReflectionMap", map);
        material->SetFloat("_ReflectionStrength", strength);
    }
}

void Customizeation_V3::ChangeRimColor(const engine::Color& colour) {
    for (GameObject* wheel : {Default_FL, Default_FR, Default_RL, Default_RR}) {
        if (!wheel) continue;
        auto meshes = wheel->GetComponentsInChildren<engine::MeshRenderer>(true);
        // Only the second mesh renderer of a stock wheel is tinted, and a wheel with fewer than
        // two is left as it is.
        if (meshes.size() > 1) meshes[1]->material()->SetColor("_BaseColor", colour);
    }
    // Only the rims on show are painted now (rims are made as they are shown, and 33 variants on four
    // wheels are hundreds of meshes); the colour is kept for the rim ChangeRing shows next.
    rimColour_ = colour;
    PaintShownRims();
}

// Does nothing until a rim colour has been chosen. Entry 0 is skipped, as are variants not made or
// not active, so a hidden rim keeps its old colour until ChangeRing shows it and calls this again.
void Customizeation_V3::PaintShownRims() {
    if (!rimColour_) return;
    for (const auto* rims : {&FL_RingsArray, &FR_RingsArray, &RL_RingsArray, &RR_RingsArray})
        for (size_t i = 1; i < rims->size(); ++i)
            if (GameObject* rim = (*rims)[i]; rim && rim->activeSelf()) PaintRim(*rim, *rimColour_);
}

void Customizeation_V3::ChangeSpoilerColor(const engine::Color& colour) {
    spoilerColour_ = colour;  // for the spoilers made later
    // Unlike rims, hidden spoilers are repainted as well, because ChangeSpoiler does not paint
    // when it shows one that already exists.
    for (size_t i = 1; i < SpoilersArray.size(); ++i)
        if (GameObject* spoiler = SpoilersArray[i]) PaintSpoiler(*spoiler, colour);
}

void Customizeation_V3::ChangeDashboardColor(const engine::Color& colour) {
    for (engine::Renderer* part : DashboardRendrers)
        if (part) part->material()->SetColor("_BaseColor", colour);
}

void Customizeation_V3::ChangeWindowColor(const engine::Color& colour) {
    for (engine::Renderer* glass : WindowRendrers)
        if (glass) glass->material()->SetColor("_BaseColor", colour);
}

void Customizeation_V3::ChangeHeadLightColor(const engine::Color& colour) {
    // The colour goes to two places: the car controller's own headlight colour and the projector
    // material of HeadLight1. Update uses this same path for its timed changes.
    engine::Need(Car(), kOwner, "CarController").headLightColor = colour;
    ProjectorMaterial(engine::Need(HeadLight1, kOwner, "HeadLight1"), "HeadLight1").SetColor(colour);
}

void Customizeation_V3::ChangeDoodzaParticleColor(const engine::Color& colour) {
    engine::ParticleSystem& smoke = engine::Need(Doodza, kOwner, "Doodza");
    // The start colour is set on the particle system and the tint on its renderer's material; a
    // system without a renderer still gets the first.
    smoke.startColor = colour;
    if (auto* renderer = smoke.gameObject()->GetComponent<engine::Renderer>())
        renderer->material()->SetColor("_TintColor", colour);
}

void Customizeation_V3::ChangeNeonLightColor(const engine::Color& colour) {
    ProjectorMaterial(engine::Need(NeonLight, kOwner, "NeonLight"), "NeonLight").SetColor(colour);
}

void Customizeation_V3::ChangeFrontSuspension(float v) {
    engine::Need(Car(), kOwner, "CarController").SetFrontSuspensionDistance(v);
}
void Customizeation_V3::ChangeRearSuspension(float v) {
    engine::Need(Car(), kOwner, "CarController").SetRearSuspensionDistance(v);
}
void Customizeation_V3::ChangeFrontCamber(float v) {
    engine::Need(Car(), kOwner, "CarController").SetFrontCamber(v);
}
void Customizeation_V3::ChangeRearCamber(float v) {
    engine::Need(Car(), kOwner, "CarController").SetRearCamber(v);
}

void Customizeation_V3::ChangeBehindWindowSprite(int n) {
    engine::Need(BehindWindowSprite, kOwner, "BehindWindowSprite").sprite = Entry(BehindWindowSprites, n);
}

void Customizeation_V3::ActiveDriver(bool visible) {
    SetActive(DriverFigure, visible);
}
void Customizeation_V3::OnOrOffKapotSmoke(bool on) {
    SetActive(KapotSmoke, on);
}
void Customizeation_V3::OnOrOffKapotFire(bool on) {
    SetActive(KapotFire, on);
}

void Customizeation_V3::Reflect(engine::TypeBuilder<Customizeation_V3>& t) {
    using C = Customizeation_V3;
    // A new field has to be added to this list to be registered. variantMaker and the remembered
    // rim and spoiler colours are not in it.
    VORNIK_FIELDS(t, isAI, DriverFigure, HeadLight1, HeadLight2, Default_FL, Default_FR, Default_RL,
                  Default_RR, FL_Tire, FR_Tire, RL_Tire, RR_Tire, FL_Rings, FR_Rings, RL_Rings, RR_Rings,
                  FL_RingsArray, FR_RingsArray, RL_RingsArray, RR_RingsArray, BodyRendrers, WindowRendrers,
                  DashboardRendrers, Egzozs, EgzozsArray, Default_Exhust, BokselBands, BokselBandArray, Hoods,
                  HoodsArray, Roofs, RoofsArray, Spoilers, SpoilersArray, Covers, CoversArray, AvizAyneh,
                  AvizAynehArray, PolicyLightParent, PolicyLightParentArray, CargoBars, CargoBarsArray,
                  PelakFront, PelakFrontArray, PelakRear, PelakRearArray, Emoji, BehindWindowSprite,
                  NeonLight, Doodza, KapotSmoke, KapotFire, PelakNumbers, PelakAlphabets, PelakTextures,
                  CarDecals, EmojiTextures, BehindWindowSprites, BodyCubeMap, timerpass, isFlasher,
                  isRandomActive, isHeadLightOn, timersaved, inn);
    // Operations of one argument; the colour, plate-digit and reflection ones take more.
    t.Op("UpdateAll", &C::UpdateAll)
        .Op("ChangePolicyLight", &C::ChangePolicyLight)
        .Op("ActiveCargoBars", &C::ActiveCargoBars)
        .Op("ChangeRing", &C::ChangeRing)
        .Op("ChangeGhabPelak", &C::ChangeGhabPelak)
        .Op("ChangeSpoiler", &C::ChangeSpoiler)
        .Op("ChangeCovers", &C::ChangeCovers)
        .Op("ChangeEmoji", &C::ChangeEmoji)
        .Op("ChangeAvizAyneh", &C::ChangeAvizAyneh)
        .Op("ChangePelakAlphabets", &C::ChangePelakAlphabets)
        .Op("ActiveAndDecativePelak", &C::ActiveAndDecativePelak)
        .Op("ChangeFrontSuspension", &C::ChangeFrontSuspension)
        .Op("ChangeRearSuspension", &C::ChangeRearSuspension)
        .Op("ChangeFrontCamber", &C::ChangeFrontCamber)
        .Op("ChangeRearCamber", &C::ChangeRearCamber)
        .Op("ChangeDecal", &C::ChangeDecal)
        .Op("ChangeEgzoz", &C::ChangeEgzoz)
        .Op("ChangeBokselBand", &C::ChangeBokselBand)
        .Op("ChangeHood", &C::ChangeHood)
        .Op("ChangeRoof", &C::ChangeRoof)
        .Op("ChangeBehindWindowSprite", &C::ChangeBehindWindowSprite)
        .Op("ActiveDriver", &C::ActiveDriver)
        .Op("OnOrOffKapotSmoke", &C::OnOrOffKapotSmoke)
        .Op("OnOrOffKapotFire", &C::OnOrOffKapotFire);
}

}  // namespace game
