/*
 * Covers lookups by name, path, tag and type, then references to destroyed objects and the placing
 * of template instances. Most tests build the same small Scene, where an inactive Panel, an
 * inactive Hidden and a disabled Marker tell apart the lookups that skip such objects from those
 * that do not. Engine-wide lookups skip inactive objects unless told otherwise, while a path
 * followed from a GameObject also passes through inactive children. A disabled component still
 * counts as found.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"

using engine::GameObject;
using vornik_test::TestWorld;

namespace {

class Marker : public engine::Component {};
class Other : public engine::Component {};

// A small scene:  Garage/Canvas/Panel (inactive) /Button,  Garage/Car (tag Player, Marker),
//                 Second (Marker, disabled),  Hidden (inactive, tag Player, Marker)
struct Scene {
    // Members are initialised in the order they are declared, and each initialiser uses an earlier
    // one, so the world must come first and a parent before its children.
    TestWorld world;
    GameObject* garage = world.e().CreateGameObject("Garage");
    GameObject* canvas = garage->CreateChild("Canvas");
    GameObject* panel = canvas->CreateChild("Panel");
    GameObject* button = panel->CreateChild("Button");
    GameObject* car = garage->CreateChild("Car");
    GameObject* second = world.e().CreateGameObject("Second");
    GameObject* hidden = world.e().CreateGameObject("Hidden");
    Scene() {
        panel->SetActive(false);
        car->SetTag("Player");
        car->AddComponent<Marker>();
        second->AddComponent<Marker>()->SetEnabled(false);
        // Hidden carries the same tag and component as Car, so a lookup that forgot to skip
        // inactive objects would return one result too many.
        hidden->SetTag("Player");
        hidden->AddComponent<Marker>();
        hidden->SetActive(false);
    }
};

TEST(Find, ByNameAndPathOverActiveObjectsOnly) {
    Scene s;
    engine::Engine& e = s.world.e();
    EXPECT_EQ(e.Find("Car"), s.car);
    EXPECT_EQ(e.Find("Garage/Car"), s.car);
    EXPECT_EQ(e.Find("/Garage/Car"), s.car);
    EXPECT_EQ(e.Find("Canvas/Panel"), nullptr);         // a path starts at a root
    EXPECT_EQ(e.Find("Garage/Canvas/Panel"), nullptr);  // inactive
    // Button itself was never deactivated, but its parent Panel was, and that is enough to hide
    // it.
    EXPECT_EQ(e.Find("Button"), nullptr);
    EXPECT_EQ(e.Find("Hidden"), nullptr);
    EXPECT_EQ(e.Find("Nothing"), nullptr);
    EXPECT_EQ(e.Find(""), nullptr);
    EXPECT_EQ(e.FindIncludingInactive("Garage/Canvas/Panel/Button"), s.button);
    EXPECT_EQ(e.FindIncludingInactive("Hidden"), s.hidden);
}

TEST(Find, ChildPathsIncludeInactiveChildren) {
    Scene s;
    EXPECT_EQ(s.garage->Find("Canvas/Panel/Button"), s.button);
    EXPECT_EQ(s.garage->transform()->Find("Canvas/Panel")->gameObject(), s.panel);
    // The path starts at Garage's own children and Panel is one level deeper. The engine-wide Find
    // differs: it finds "Car" by its bare name below a root.
    EXPECT_EQ(s.garage->Find("Panel"), nullptr);
    EXPECT_EQ(s.button->path(), "Garage/Canvas/Panel/Button");
}

TEST(Find, FirstMatchInChildOrder) {
    TestWorld world;
    GameObject* root = world.e().CreateGameObject("Root");
    GameObject* first = root->CreateChild("Same");
    root->CreateChild("Same");
    EXPECT_EQ(root->Find("Same"), first);
    // The move puts the other "Same" at index 0, so the name now leads to that one.
    first->SetSiblingIndex(1);
    EXPECT_EQ(root->Find("Same"), root->GetChild(0));
    EXPECT_EQ(first->GetSiblingIndex(), 1);
}

TEST(Find, ByTagOverActiveObjects) {
    Scene s;
    EXPECT_EQ(s.world.e().FindWithTag("Player"), s.car);
    EXPECT_EQ(s.world.e().FindGameObjectsWithTag("Player"), std::vector<GameObject*>{s.car});
    // Objects that were given no tag answer to "Untagged", and Garage is the first of them in the
    // scene.
    EXPECT_EQ(s.world.e().FindWithTag("Untagged"), s.garage);
    EXPECT_EQ(s.world.e().FindWithTag("Police"), nullptr);
}

TEST(Find, ByTypeOnActiveObjectsEnabledOrNot) {
    Scene s;
    engine::Engine& e = s.world.e();
    EXPECT_EQ(e.FindObjectOfType<Marker>(), s.car->GetComponent<Marker>());
    EXPECT_EQ(e.FindObjectsOfType<Marker>().size(), 2u);  // car, second (disabled); not hidden
    EXPECT_EQ(e.FindObjectsOfType<Marker>(true).size(), 3u);
    EXPECT_EQ(e.FindObjectOfType<Other>(), nullptr);
    // With Car inactive the search goes on to Second, whose Marker is disabled but still counts.
    s.car->SetActive(false);
    EXPECT_EQ(e.FindObjectOfType<Marker>(), s.second->GetComponent<Marker>());
}

TEST(Find, ComponentLookupsInChildrenAndParents) {
    Scene s;
    EXPECT_EQ(s.garage->GetComponentInChildren<Marker>(), s.car->GetComponent<Marker>());
    // The search upwards begins at the object itself, not at its parent.
    EXPECT_EQ(s.car->GetComponentInParent<Marker>(), s.car->GetComponent<Marker>());
    // Button lies under the inactive Panel, so its component is found only when inactive children
    // are asked for.
    s.button->AddComponent<Other>();
    EXPECT_EQ(s.garage->GetComponentInChildren<Other>(), nullptr);
    EXPECT_NE(s.garage->GetComponentInChildren<Other>(true), nullptr);
    EXPECT_EQ(s.garage->GetComponentsInChildren<Other>(true).size(), 1u);
}

TEST(Find, DestroyedObjectsAreGoneAfterTheFrame) {
    Scene s;
    s.world.e().Destroy(s.car);
    // The object is only marked here and may still be read; after the frame s.car is a dangling
    // pointer and the checks below go by name, tag and type.
    EXPECT_TRUE(s.car->destroyScheduled());
    s.world.Frames(1);
    EXPECT_EQ(s.world.e().Find("Car"), nullptr);
    EXPECT_EQ(s.world.e().FindWithTag("Player"), nullptr);
    // Second's Marker is the one left, because Hidden's is on an inactive object.
    EXPECT_EQ(s.world.e().FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(s.garage->childCount(), 1u);
}

TEST(Find, RefReadsNullOnceTheObjectIsFreed) {
    Scene s;
    engine::Ref<GameObject> car(s.car);
    engine::Ref<Marker> marker(s.car->GetComponent<Marker>());
    // Destroying Garage frees everything below it, so the references to Car and to Car's Marker
    // both turn false though neither was destroyed directly.
    s.world.e().Destroy(s.garage);
    EXPECT_TRUE(car);
    s.world.Frames(1);
    EXPECT_FALSE(car);
    EXPECT_FALSE(marker);
}

TEST(Templates, InstanceIsNamedCloneAndPlaced) {
    TestWorld world;
    const engine::Template& t =
        world.e().RegisterTemplate({"Police", [](GameObject& root) {
                                        root.CreateChild("Siren")->transform()->SetLocalPosition({0, 1, 0});
                                    }});
    GameObject* parent = world.e().CreateGameObject("Traffic");
    parent->transform()->SetPosition({10, 0, 0});
    // The position is in world space even with a parent: x = 1 under a parent at x = 10 becomes a
    // local x of 1 - 10 = -9. The quaternion is the identity, so Siren's local y of 1 adds to the
    // root's 2 and gives 3.
    GameObject* a = world.e().Instantiate(t, {1, 2, 3}, glm::quat(1, 0, 0, 0), parent);
    EXPECT_EQ(a->name(), "Police(Clone)");
    EXPECT_EQ(a->parent(), parent);
    EXPECT_NEAR(a->transform()->position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(a->transform()->localPosition().x, -9.0f, 1e-5f);
    EXPECT_NEAR(a->Find("Siren")->transform()->position().y, 3.0f, 1e-5f);
    EXPECT_EQ(world.e().FindTemplate("Police"), &t);
    EXPECT_EQ(world.e().FindTemplate("Nope"), nullptr);
}

}  // namespace
