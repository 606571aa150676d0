/*
 * Exercises the car customisation component in a headless engine and judges it by the scene it
 * leaves behind: which child of a group is active, which colour, texture or sprite is worn, how
 * the wheels are set. Each test has its own world and store. Garage tests enter the scene, spawn a
 * car and run a frame before touching the arrays, as its start fills them. Paging tests then call
 * the Change operations directly, while record tests write keys first and let UpdateAll turn them
 * into a look. Small helpers reduce a group or a rim to one number or colour that can be compared.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "CustomisationWorld.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/WheelCollider.h"
#include "game/drive/PolicyLight.h"

namespace {

using customtest::CustomisationWorld;
using engine::Color;
using engine::GameObject;
using game::DATA;
using Dress = game::Customizeation_V3;

// Index of the one active child of a group, -1 when none or several are active (a variant not made yet
// is not shown).
int Shown(const std::vector<GameObject*>& group) {
    int shown = -1;
    for (size_t i = 0; i < group.size(); ++i)
        if (group[i] && group[i]->activeSelf()) {
            // A second active child ends the search, so a check that Shown equals n proves both
            // that n is on show and that the others are hidden. With children 1 and 3 active,
            // shown is 1 when i reaches 3, and the answer is -1.
            if (shown >= 0) return -1;
            shown = static_cast<int>(i);
        }
    return shown;
}

// Precondition: r and its material are not null, as neither is checked here.
Color BaseColor(engine::Renderer* r) {
    return r->material()->GetColor("_BaseColor");
}

// The colour a rim wears: that of its spokes (every piece after the barrel); the barrel behind them
// takes a darker shade of it.
Color RimColour(const GameObject* rim) {
    // Reads the last piece only, which stands for all the spokes, so the rim needs at least one
    // child.
    return BaseColor(rim->GetChild(rim->childCount() - 1)->GetComponent<engine::MeshRenderer>());
}

class Customisation : public ::testing::Test {
protected:
    // The scene comes before the car, so that the car's start already finds itself in the garage,
    // where the driver figure is hidden and the headlight timer stays off.
    Dress& Garage(const std::string& templ = "5") {
        w.Enter("Garage");
        Dress& d = w.Spawn(templ);
        w.Frames(1);  // Start: arrays, UpdateAll(CAR_Selected)
        return d;
    }
    // googletest builds a new fixture object for each test, so keys stored by one test cannot
    // dress the car of another.
    CustomisationWorld w;
};

TEST_F(Customisation, FreshCarWearsTheStockLook) {
    Dress& d = Garage();
    EXPECT_TRUE(d.Default_FL->activeSelf());
    EXPECT_FALSE(d.FL_Tire->activeSelf());
    EXPECT_TRUE(d.Default_Exhust->activeSelf());
    EXPECT_FALSE(d.Egzozs->activeSelf());
    EXPECT_EQ(Shown(d.SpoilersArray), 0);
    EXPECT_FALSE(d.Emoji->activeSelf());
    EXPECT_TRUE(d.PelakFront->activeSelf());
    EXPECT_TRUE(d.PelakRear->activeSelf());
    for (const auto* plate : {&d.PelakFrontArray, &d.PelakRearArray}) {
        ASSERT_EQ(plate->size(), 8u);
        // Slot 2 holds the letter and the other seven hold digits, so it draws on a different
        // sprite array. With nothing stored, each slot shows entry 0 of its own array.
        for (size_t slot = 0; slot < 8; ++slot) {
            auto* sprite = (*plate)[slot]->GetComponent<engine::SpriteRenderer>();
            EXPECT_EQ(sprite->sprite, slot == 2 ? d.PelakAlphabets[0] : d.PelakNumbers[0]) << slot;
            EXPECT_EQ(sprite->color, Color::Black());
        }
    }
    EXPECT_EQ(BaseColor(d.DashboardRendrers[0]), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(BaseColor(d.WindowRendrers[0]), Color(0, 0, 0, 0.5f));
    EXPECT_EQ(BaseColor(d.BodyRendrers[0]), Color::White());
    auto* car = w.car->GetComponent<engine::CarController>();
    // Read from the wheel colliders rather than from the component, which proves that the defaults
    // reach the car's physics.
    for (engine::WheelCollider* wheel : car->wheels()) {
        EXPECT_FLOAT_EQ(wheel->suspensionDistance, 0.5f);
        EXPECT_FLOAT_EQ(wheel->camber, 0.0f);
    }
    EXPECT_FLOAT_EQ(d.BodyRendrers[0]->material()->GetFloat("_ReflectionStrength"), 0.3f);
    EXPECT_FALSE(d.DriverFigure->activeSelf());  // in the garage
}

TEST_F(Customisation, StockPaintFollowsTheTemplateName) {
    // The names get "(Clone)" appended before the lookup because an instantiated car carries that
    // suffix: template "8" is looked up as "8(Clone)" and gives red.
    const std::pair<const char*, Color> cases[] = {
        {"13", Color::Blue()}, {"8", Color::Red()},     {"10", Color::Gray()},   {"11", Color::Black()},
        {"20", Color::Cyan()}, {"21", Color::Yellow()}, {"23", Color::Yellow()}, {"22", Color::White()}};
    for (const auto& [templ, colour] : cases)
        EXPECT_EQ(game::CustomisationRecord::DefaultBodyColor(std::string(templ) + "(Clone)"), colour)
            << templ;
    // Follows one name the whole way, from template through spawned object to body paint, since
    // the loop above calls the lookup without any car.
    Dress& d = Garage("23");
    EXPECT_EQ(BaseColor(d.BodyRendrers[0]), Color::Yellow());
}

// Every paging operation shows exactly variant n of its group and writes nothing.
TEST_F(Customisation, ChangeShowsOneVariantAndStoresNothing) {
    Dress& d = Garage();
    // Pointers to members let one loop cover operations and arrays that are separate fields of the
    // component; a row is applied to the car only when the loop calls it.
    struct Case {
        const char* name;
        std::function<void(Dress&, int)> change;
        std::vector<GameObject*> Dress::*group;
    };
    // Rings appear twice because one ChangeRing call must change the wheels together; front left
    // and rear right stand for both axles and both sides.
    const Case cases[] = {
        {"Spoiler", &Dress::ChangeSpoiler, &Dress::SpoilersArray},
        {"Covers", &Dress::ChangeCovers, &Dress::CoversArray},
        {"AvizAyneh", &Dress::ChangeAvizAyneh, &Dress::AvizAynehArray},
        {"BokselBand", &Dress::ChangeBokselBand, &Dress::BokselBandArray},
        {"Hood", &Dress::ChangeHood, &Dress::HoodsArray},
        {"Roof", &Dress::ChangeRoof, &Dress::RoofsArray},
        {"Egzoz", &Dress::ChangeEgzoz, &Dress::EgzozsArray},
        {"Ring", &Dress::ChangeRing, &Dress::FL_RingsArray},
        {"Ring RR", &Dress::ChangeRing, &Dress::RR_RingsArray},
        {"CargoBars", &Dress::ActiveCargoBars, &Dress::CargoBarsArray},
        {"PolicyLight", &Dress::ChangePolicyLight, &Dress::PolicyLightParentArray},
    };
    // Counted after the car has started, so only keys added by the Change calls below would make a
    // difference.
    const size_t keysBefore = w.prefs->Keys().size();
    for (const Case& c : cases) {
        const auto& group = d.*c.group;
        ASSERT_GE(group.size(), 3u) << c.name;
        // Going from 1 to 2 shows that the previous variant is hidden, as Shown would give -1 with
        // both active. Ending on 0 covers the way back to stock.
        for (int n : {1, 2, 0}) {
            c.change(d, n);
            EXPECT_EQ(Shown(group), n) << c.name << " " << n;
        }
    }
    EXPECT_EQ(w.prefs->Keys().size(), keysBefore);
}

TEST_F(Customisation, SpecialIndices) {
    Dress& d = Garage();
    // Any exhaust but variant 0 replaces the stock one, so the parent of the variants and the
    // stock part must swap visibility together.
    d.ChangeEgzoz(3);
    EXPECT_TRUE(d.Egzozs->activeSelf());
    EXPECT_FALSE(d.Default_Exhust->activeSelf());
    // Rims sit on a separate tyre object, which takes the place of the complete stock wheel once a
    // rim other than 0 is chosen.
    d.ChangeRing(4);
    EXPECT_FALSE(d.Default_RR->activeSelf());
    EXPECT_TRUE(d.RR_Tire->activeSelf());
    // The paging tests find cargo bars 0 to 2, so 3 lies one past the end. It shows the last child
    // instead of falling back to variant 0 as spoilers and rings do.
    d.ActiveCargoBars(3);
    EXPECT_EQ(Shown(d.CargoBarsArray), 2);
    // Showing 0 first gives a known start: 5 then switches on bars 1 to 3 without touching bar 0.
    // Four bars end up active, so they are checked one by one; Shown would only report -1.
    d.ChangePolicyLight(0);
    d.ChangePolicyLight(5);
    const auto& bars = d.PolicyLightParentArray;
    EXPECT_TRUE(bars[0]->activeSelf());  // kept as it was
    EXPECT_TRUE(bars[1]->activeSelf() && bars[2]->activeSelf() && bars[3]->activeSelf());
    EXPECT_FALSE(bars[4] && bars[4]->activeSelf());  // hidden, or never made
    // The plate frame also decides the colour of the characters: black on frame 1, white on frame
    // 2. One check reads the front plate and the other the rear, so both must follow.
    d.ChangeGhabPelak(1);
    EXPECT_EQ(d.PelakFrontArray[0]->GetComponent<engine::SpriteRenderer>()->color, Color::Black());
    d.ChangeGhabPelak(2);
    EXPECT_EQ(d.PelakRearArray[7]->GetComponent<engine::SpriteRenderer>()->color, Color::White());
    EXPECT_EQ(d.PelakFront->GetComponent<engine::Renderer>()->material()->GetTexture("_DiffuseMap"),
              d.PelakTextures[2]);
}

// Out of range indices (a record from a build with more variants, or a bad value) show variant 0.
// The rim colour follows the rim: a rim shown after painting wears the colour too, on every wheel.
TEST_F(Customisation, ARimShownAfterPaintingWearsTheRimColour) {
    Dress& d = Garage();
    d.ChangeRing(3);
    d.ChangeRimColor(Color::Green());
    // Rim 12 comes on show only after the paint, so the component has to remember the colour and
    // apply it here. Merely switching children would leave the rim in its own colour.
    d.ChangeRing(12);
    for (const auto* rims : {&d.FL_RingsArray, &d.RR_RingsArray})
        EXPECT_EQ(RimColour((*rims)[12]), Color::Green());
    EXPECT_EQ(RimColour(d.FL_RingsArray[3]), Color::Green());
    // Child 0 is the barrel, painted at half the rim colour: green (0, 1, 0) becomes (0, 0.5, 0)
    // with alpha kept at 1.
    EXPECT_EQ(BaseColor(d.FL_RingsArray[3]->GetChild(0)->GetComponent<engine::MeshRenderer>()),
              Color(0, 0.5f, 0, 1))
        << "the barrel";
    d.ChangeRimColor(Color::Red());
    EXPECT_EQ(RimColour(d.FL_RingsArray[12]), Color::Red());
}

TEST_F(Customisation, IndexOutsideGroupShowsVariantZero) {
    Dress& d = Garage();
    for (int n : {-1, 999}) {
        // Moves away from variant 0 first; otherwise a call that simply ignored the bad index
        // would pass too, because 0 would still be on show.
        d.ChangeSpoiler(2);
        d.ChangeSpoiler(n);
        EXPECT_EQ(Shown(d.SpoilersArray), 0) << n;
        d.ChangeRing(3);
        d.ChangeRing(n);
        EXPECT_TRUE(d.Default_FL->activeSelf()) << n;
        EXPECT_EQ(Shown(d.FL_RingsArray), 0) << n;
        d.ChangeEgzoz(n);
        EXPECT_TRUE(d.Default_Exhust->activeSelf()) << n;
        d.ChangeDecal(n);
        EXPECT_EQ(d.BodyRendrers[0]->material()->GetTexture("_DiffuseMap"), d.CarDecals[0]);
    }
}

// UpdateAll shows each stored key.
TEST_F(Customisation, UpdateAllAppliesTheStoredRecord) {
    w.Enter("Garage");
    DATA& data = w.data();
    // Differs from the sheet index 5 that Spawn gives, and no selected car is stored, so the look
    // below depends on the number handed to UpdateAll.
    const int c = 7;
    auto key = [&](const char* suffix) { return DATA::CarKey(c, suffix); };
    data.SetInt(key(DATA::Option_Spoiler), 4);
    data.SetInt(key(DATA::Option_Ring), 9);
    data.SetInt(key(DATA::Option_Hoods), 12);
    data.SetInt(key(DATA::Option_Roofs), 6);
    data.SetInt(key(DATA::Option_Egzoz), 5);
    data.SetInt(key(DATA::Option_BokselBand), 3);
    data.SetInt(key(DATA::Option_FarmoonCover), 2);
    data.SetInt(key(DATA::Option_AvizAyneh), 8);
    data.SetInt(key(DATA::Option_EmojiDash), 4);
    data.SetInt(key(DATA::Option_GhabPelak), 3);
    // Plate keys count from 1 while the slot arrays count from 0: keys 1, 3 and 8 fill slots 0, 2
    // and 7. The 11 under key 3 therefore picks a letter, not a digit.
    data.SetInt(DATA::CarKey(c, DATA::Option_Pelak, 1), 7);
    data.SetInt(DATA::CarKey(c, DATA::Option_Pelak, 3), 11);
    data.SetInt(DATA::CarKey(c, DATA::Option_Pelak, 8), 9);
    // A colour is stored as a flag and a value, and the value alone has no effect, as the window
    // colour below shows.
    data.SetBool(key(DATA::Option_BodyColored), true);
    data.SetColor(key(DATA::Option_BodyColor), Color(0.2f, 0.4f, 0.6f, 1));
    data.SetBool(key(DATA::Option_SpoilerColored), true);
    data.SetColor(key(DATA::Option_SpoilerColor), Color::Red());
    data.SetBool(key(DATA::Option_RimColored), true);
    data.SetColor(key(DATA::Option_RimColor), Color::Green());
    data.SetColor(key(DATA::Option_WindowColor), Color::Red());  // flag not set: stays default
    // Only the front suspension and only the rear camber are stored, so the wheel checks can tell
    // whether an axle takes a value meant for the other.
    data.SetBool(key(DATA::Option_FrontSuspensionChanged), true);
    data.SetFloat(key(DATA::Option_FrontSuspension), 0.2f);
    data.SetBool(key(DATA::Option_RearCamberChanged), true);
    data.SetFloat(key(DATA::Option_RearCamber), -4.0f);
    // Reflection has no flag beside it; a stored zero stands for "not set" instead.
    data.SetFloat(key(DATA::Option_BodyReflectValue), 0.8f);
    data.SetInt(key(DATA::Option_BodyCubeValue), 2);
    data.SetInt(key(DATA::Option_Decals), 5);
    data.SetInt(key(DATA::Option_BehindWindowSprite), 6);
    w.Frames(1);

    Dress& d = w.Spawn();
    w.Frames(1);
    d.UpdateAll(c);
    EXPECT_EQ(d.inn, c);
    EXPECT_EQ(Shown(d.SpoilersArray), 4);
    EXPECT_EQ(Shown(d.RL_RingsArray), 9);
    EXPECT_TRUE(d.RL_Tire->activeSelf());
    EXPECT_EQ(Shown(d.HoodsArray), 12);
    EXPECT_EQ(Shown(d.RoofsArray), 6);
    EXPECT_EQ(Shown(d.EgzozsArray), 5);
    EXPECT_EQ(Shown(d.BokselBandArray), 3);
    EXPECT_EQ(Shown(d.CoversArray), 2);
    EXPECT_EQ(Shown(d.AvizAynehArray), 8);
    EXPECT_TRUE(d.Emoji->activeSelf());
    EXPECT_EQ(d.Emoji->GetComponent<engine::Renderer>()->material()->GetTexture("_DiffuseMap"),
              d.EmojiTextures[4]);
    auto slot = [&](size_t i) { return d.PelakRearArray[i]->GetComponent<engine::SpriteRenderer>(); };
    EXPECT_EQ(slot(0)->sprite, d.PelakNumbers[7]);
    EXPECT_EQ(slot(2)->sprite, d.PelakAlphabets[11]);
    EXPECT_EQ(slot(7)->sprite, d.PelakNumbers[9]);
    EXPECT_EQ(slot(7)->color, Color::White());  // frame 3
    EXPECT_EQ(BaseColor(d.BodyRendrers[1]), Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(BaseColor(d.SpoilersArray[4]->GetChild(0)->GetComponent<engine::MeshRenderer>()), Color::Red());
    EXPECT_EQ(RimColour(d.FL_RingsArray[9]), Color::Green());
    EXPECT_EQ(BaseColor(d.WindowRendrers[2]), Color(0, 0, 0, 0.5f));
    engine::Material* body = d.BodyRendrers[0]->material();
    EXPECT_FLOAT_EQ(body->GetFloat("_ReflectionStrength"), 0.8f);
    EXPECT_EQ(body->GetTexture("_ReflectionMap"), d.BodyCubeMap[2]);
    EXPECT_EQ(body->GetTexture("_DiffuseMap"), d.CarDecals[5]);
    EXPECT_EQ(d.BehindWindowSprite->sprite, d.BehindWindowSprites[6]);
    auto* car = w.car->GetComponent<engine::CarController>();
    for (engine::WheelCollider* wheel : car->wheels()) {
        EXPECT_FLOAT_EQ(wheel->suspensionDistance, wheel->isFront() ? 0.2f : 0.5f);
        EXPECT_FLOAT_EQ(wheel->camber, wheel->isFront() ? 0.0f : -4.0f);
    }

    // Everything is set every time: another car's empty record brings the stock look back.
    d.UpdateAll(c + 1);
    EXPECT_EQ(Shown(d.SpoilersArray), 0);
    EXPECT_TRUE(d.Default_FL->activeSelf());
    EXPECT_FALSE(d.Emoji->activeSelf());
    EXPECT_EQ(BaseColor(d.BodyRendrers[0]), Color::White());
}

TEST_F(Customisation, ComputerCarsLookIsRandomWithinRangesAndReproducible) {
    w.Enter("City");
    // Builds a computer car from a seed, checks its ranges and returns a sample of its look. No
    // frame runs inside, so cars left from earlier calls do not draw from the generator in
    // between.
    auto look = [&](uint32_t seed) {
        // Seeded before the spawn, so that draws made while the car is being built repeat as well
        // as those in UpdateAll.
        w.engine.random().InitState(seed);
        Dress& d = w.Spawn("Traffic0", -1);
        EXPECT_TRUE(d.isAI);
        d.UpdateAll(0);
        const int rim = Shown(d.FL_RingsArray);
        EXPECT_GE(rim, 0);
        EXPECT_LT(rim, 32);
        EXPECT_LT(Shown(d.EgzozsArray), 10);
        EXPECT_LT(Shown(d.HoodsArray), 25);
        EXPECT_EQ(Shown(d.PolicyLightParentArray), 0);
        EXPECT_FALSE(d.NeonLight->activeSelf());
        EXPECT_FALSE(d.HeadLight1->activeSelf());
        auto* car = w.car->GetComponent<engine::CarController>();
        for (engine::WheelCollider* wheel : car->wheels()) {
            EXPECT_GE(wheel->suspensionDistance, 0.1f);
            // Rear wheels may sit up to twice as far out as front ones: 0.1 to 1.0 against 0.1 to
            // 0.5.
            EXPECT_LE(wheel->suspensionDistance, wheel->isFront() ? 0.5f : 1.0f);
        }
        const float reflect = d.BodyRendrers[0]->material()->GetFloat("_ReflectionStrength");
        EXPECT_GE(reflect, 0.1f);
        EXPECT_LE(reflect, 0.7f);
        return std::tuple{rim, Shown(d.SpoilersArray), Shown(d.RoofsArray), BaseColor(d.BodyRendrers[0]).r,
                          reflect};
    };
    // The same seed must repeat all five sampled values, while another seed need change only one
    // of them.
    EXPECT_EQ(look(42), look(42));
    EXPECT_NE(look(42), look(43));
}

TEST_F(Customisation, HeadlightTimerCyclesOutsideTheGarageOnly) {
    DATA& data = w.data();
    // With no selected car stored, the spawned car reads record 0, although its sheet index is 5.
    const int c = 0;
    // The trailing 0 names one timer slot, with its own enable, active and flasher keys; the
    // duration has no slot number.
    data.SetBool(DATA::CarKey(c, DATA::Option_HeadLightTimer, 0), true);
    data.SetInt(DATA::CarKey(c, DATA::Option_HeadLightTimerActive, 0), 1);
    data.SetBool(DATA::CarKey(c, DATA::Option_HeadLightFlasher, 0), true);
    data.SetFloat(DATA::CarKey(c, DATA::Option_HeadLightTimerDuration), 0.01f);

    w.Enter("Garage");
    Dress& inGarage = w.Spawn();
    w.Frames(1);
    EXPECT_FALSE(inGarage.isRandomActive);

    w.Enter("City");
    Dress& d = w.Spawn();
    w.Frames(1);
    ASSERT_TRUE(d.isRandomActive);
    EXPECT_TRUE(d.isFlasher);
    EXPECT_FLOAT_EQ(d.timersaved, 0.1f);  // below 0.1 s runs at 0.1 s
    // Ten frames last about 0.17 s, longer than the 0.1 s period, so a timer that ignored the
    // headlight switch would have lit a lamp by now.
    w.Frames(10);
    EXPECT_FALSE(d.HeadLight1->activeSelf());  // timer waits for the headlights
    d.isHeadLightOn = true;
    auto* car = w.car->GetComponent<engine::CarController>();
    std::vector<bool> first;
    std::vector<Color> colours;
    // Each pass spans one period, so the samples fall in successive phases: lamp 1 on, off, on,
    // off, with lamp 2 the opposite. The car's light colour and the projector's material must
    // change together.
    for (int i = 0; i < 4; ++i) {
        w.Frames(6);  // 0.1 s
        first.push_back(d.HeadLight1->activeSelf());
        EXPECT_NE(d.HeadLight1->activeSelf(), d.HeadLight2->activeSelf());
        colours.push_back(car->headLightColor);
        EXPECT_EQ(d.HeadLight1->GetComponent<engine::Projector>()->material->color(), car->headLightColor);
    }
    EXPECT_EQ(first, (std::vector<bool>{true, false, true, false}));
    EXPECT_NE(colours[0], colours[1]);
}

// A stored 0 reads as 0.3, the same as a missing key, so this key cannot express a car without
// reflection. The 0.05 shows that small values are not raised to a minimum, and text under the key
// falls back to 0.3 as well.
TEST_F(Customisation, StoredReflectionOfZeroReadsAsDefault) {
    DATA& data = w.data();
    data.SetFloat(DATA::CarKey(1, DATA::Option_BodyReflectValue), 0.0f);
    EXPECT_FLOAT_EQ(game::CustomisationRecord::Read(data, 1, "1(Clone)").bodyReflect, 0.3f);
    data.SetFloat(DATA::CarKey(1, DATA::Option_BodyReflectValue), 0.05f);
    EXPECT_FLOAT_EQ(game::CustomisationRecord::Read(data, 1, "1(Clone)").bodyReflect, 0.05f);
    data.SetString(DATA::CarKey(1, DATA::Option_BodyReflectValue), "nope");
    EXPECT_FLOAT_EQ(game::CustomisationRecord::Read(data, 1, "1(Clone)").bodyReflect, 0.3f);
}

// The variants of the exchangeable groups, each with the operation that shows one.
struct GroupCase {
    // Must match the group's name in the variant set, as the tests look up the expected number of
    // variants by it.
    const char* name;
    std::function<void(Dress&, int)> change;
    std::vector<GameObject*> Dress::*array;
};
const GroupCase kGroups[] = {
    {"Spoilers", &Dress::ChangeSpoiler, &Dress::SpoilersArray},
    {"Covers", &Dress::ChangeCovers, &Dress::CoversArray},
    {"AvizAyneh", &Dress::ChangeAvizAyneh, &Dress::AvizAynehArray},
    {"BokselBands", &Dress::ChangeBokselBand, &Dress::BokselBandArray},
    {"Hoods", &Dress::ChangeHood, &Dress::HoodsArray},
    {"Roofs", &Dress::ChangeRoof, &Dress::RoofsArray},
    {"Egzozs", &Dress::ChangeEgzoz, &Dress::EgzozsArray},
    {"Rings", &Dress::ChangeRing, &Dress::FL_RingsArray},
    {"Rings", &Dress::ChangeRing, &Dress::RR_RingsArray},
    {"CargoBars", &Dress::ActiveCargoBars, &Dress::CargoBarsArray},
    {"PolicyLightParent", &Dress::ChangePolicyLight, &Dress::PolicyLightParentArray},
};

// Group arrays have an entry for every variant from the start, null until that variant is made, so
// the size says nothing about how many exist.
size_t Made(const std::vector<GameObject*>& group) {
    return static_cast<size_t>(std::count_if(group.begin(), group.end(), [](GameObject* v) { return v; }));
}

// Counts the object itself and everything below it, inactive children included: a parent with two
// leaves gives 3.
size_t Objects(const GameObject& object) {
    size_t n = 1;
    for (size_t i = 0; i < object.childCount(); ++i) n += Objects(*object.GetChild(i));
    return n;
}

// A traffic car carries the one look it shows: in every group only the shown variant is made.
TEST_F(Customisation, AComputerCarMakesOnlyTheVariantsItShows) {
    w.Enter("City");
    w.engine.random().InitState(7);
    Dress& d = w.Spawn("Traffic0", -1);
    w.Frames(1);
    for (const GroupCase& g : kGroups) {
        const auto& group = d.*g.array;
        EXPECT_EQ(group.size(), CustomisationWorld::Variants().Group(g.name).size()) << g.name;
        EXPECT_EQ(Made(group), 1u) << g.name;
        // Exactly one variant made and one on show means that they are the same one, without
        // knowing which the seed picked.
        EXPECT_GE(Shown(group), 0) << g.name;
    }
    // A bound on the whole car, which also catches objects built outside the group arrays.
    EXPECT_LT(Objects(*w.car), 200u);
}

// The player's car still pages through every variant of every group, each made once, and a colour
// bought before a spoiler or rim was first shown is worn by it.
TEST_F(Customisation, ThePlayersCarPagesThroughEveryVariant) {
    Dress& d = Garage();
    // Both colours are set while variant 0 is still on show, so the spoilers and rims made later
    // have to take them from the component.
    d.ChangeSpoilerColor(Color::Red());
    d.ChangeRimColor(Color::Green());
    for (const GroupCase& g : kGroups) {
        const auto& group = d.*g.array;
        ASSERT_EQ(group.size(), CustomisationWorld::Variants().Group(g.name).size()) << g.name;
        // Light bar 5 and on is the three bars together, not a bar of its own.
        const bool bars = std::string(g.name) == "PolicyLightParent";
        const int count = bars ? 5 : static_cast<int>(group.size());
        for (int n = 0; n < count; ++n) {
            g.change(d, n);
            ASSERT_EQ(Shown(group), n) << g.name << " " << n;
        }
        const size_t children = Made(group);
        EXPECT_EQ(children, static_cast<size_t>(count)) << g.name;
        g.change(d, 1);
        // A second copy of variant 1 would overwrite its array entry and leave Made unchanged, so
        // the children of the common parent are counted instead.
        EXPECT_EQ(group[1]->transform()->parent()->childCount(), children) << g.name << ": made twice";
    }
    for (size_t n = 1; n < d.SpoilersArray.size(); ++n) {
        // A variant without pieces has no renderer to carry the colour.
        if (d.SpoilersArray[n]->childCount() == 0) continue;
        EXPECT_EQ(BaseColor(d.SpoilersArray[n]->GetChild(0)->GetComponent<engine::MeshRenderer>()),
                  Color::Red())
            << n;
    }
    // Rear left is not among the arrays in kGroups, so this also shows that paging made its rims
    // and that they wear the colour.
    d.ChangeRing(20);
    EXPECT_EQ(RimColour(d.RL_RingsArray[20]), Color::Green());
}

TEST_F(Customisation, MissingReferenceEndsTheOperation) {
    Dress& d = Garage();
    // ChangeEmoji has to notice the missing object and throw; using the null pointer directly
    // would be undefined behaviour, not an exception a test can expect.
    d.Emoji = nullptr;
    EXPECT_THROW(d.ChangeEmoji(1), std::runtime_error);
}

}  // namespace

namespace customtest {
namespace {

// Every light bar but the empty variant 0 has its switch, its flares off until switched on, and
// its lenses on show either way.
TEST(PoliceLightBars, EveryBarCarriesItsFlaresSwitchedOff) {
    CustomisationWorld w;
    w.Enter("Garage");
    game::Customizeation_V3& dress = w.Spawn();
    for (int n = 0; n <= 5; ++n) {
        SCOPED_TRACE(n);
        // Asks for a bar by number without showing it. Here 5 is a bar of its own, whereas
        // ChangePolicyLight(5) shows bars 1 to 3 together.
        engine::GameObject* bar = dress.PolicyChild(n);
        ASSERT_NE(bar, nullptr);
        auto* light = bar->GetComponent<game::PolicyLight>();
        if (n == 0) {
            EXPECT_EQ(light, nullptr);
            continue;
        }
        // Asserts rather than expects, because the lines below go through these pointers and must
        // not run when one is null.
        ASSERT_NE(light, nullptr);
        ASSERT_NE(light->RedFlare, nullptr);
        ASSERT_NE(light->BlueFlare, nullptr);
        EXPECT_NE(light->RedFlare, light->BlueFlare);
        EXPECT_FALSE(light->RedFlare->activeSelf());
        EXPECT_FALSE(light->BlueFlare->activeSelf());
        // The flare hangs below an object that stays active, so switching the flare itself off
        // leaves the lens visible.
        EXPECT_TRUE(light->RedFlare->transform()->parent()->gameObject()->activeSelf());
        EXPECT_NE(light->RedFlare->GetComponent<engine::Light>(), nullptr);
    }
}

}  // namespace
}  // namespace customtest
