#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "frontend/render/DrawList.h"
#include "frontend/render/SceneCollector.h"

namespace frontend {
namespace {

// The collector keeps what it learnt about the scene and its materials between frames; every frame
// must still show the scene as it is now.
struct Collected {
    engine::Engine engine;
    SceneCollector collector;
    DrawList list;
    const DrawList& Frame() {
        collector.Collect(engine, 1.0f, 1.0f / 60.0f, RenderQuality::FromLevel(2), list);
        return list;
    }
};

engine::MeshRenderer* AddBox(engine::GameObject& object, engine::Color color) {
    auto* mesh = object.AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>();
    material->SetColor("_Color", color);
    mesh->SetSharedMaterial(material);
    return mesh;
}

// The view comes from the first enabled camera on an active object tagged "MainCamera".
TEST(SceneCollector, TheViewFollowsWhichCameraIsTheMainOne) {
    Collected c;
    const glm::vec3 fallback = c.Frame().view.cameraPosition;  // no camera: the default view
    engine::GameObject* untagged = c.engine.CreateGameObject("Untagged");
    untagged->AddComponent<engine::Camera>();
    engine::GameObject* first = c.engine.CreateGameObject("First");
    first->SetTag("MainCamera");
    first->transform()->SetPosition({1, 2, 3});
    auto* firstCamera = first->AddComponent<engine::Camera>();
    engine::GameObject* second = c.engine.CreateGameObject("Second");
    second->SetTag("MainCamera");
    second->transform()->SetPosition({4, 5, 6});
    second->AddComponent<engine::Camera>();
    EXPECT_EQ(c.Frame().view.cameraPosition, glm::vec3(1, 2, 3));
    firstCamera->SetEnabled(false);
    EXPECT_EQ(c.Frame().view.cameraPosition, glm::vec3(4, 5, 6));
    second->SetActive(false);
    EXPECT_EQ(c.Frame().view.cameraPosition, fallback);
    firstCamera->SetEnabled(true);
    EXPECT_EQ(c.Frame().view.cameraPosition, glm::vec3(1, 2, 3));
}

TEST(SceneCollector, EachFrameShowsTheSceneAndItsMaterialsAsTheyAreNow) {
    Collected c;
    engine::GameObject* box = c.engine.CreateGameObject("Box");
    engine::MeshRenderer* mesh = AddBox(*box, engine::Color(1, 0, 0, 1));
    ASSERT_EQ(c.Frame().opaque.size(), 1u);
    EXPECT_EQ(c.list.opaque[0].color, glm::vec4(1, 0, 0, 1));

    // The same material changed, then replaced by a transparent one.
    mesh->sharedMaterial()->SetColor("_Color", engine::Color(0, 1, 0, 1));
    ASSERT_EQ(c.Frame().opaque.size(), 1u);
    EXPECT_EQ(c.list.opaque[0].color, glm::vec4(0, 1, 0, 1));
    mesh->sharedMaterial()->shader = "Transparent/Diffuse";
    mesh->sharedMaterial()->SetColor("_Color", engine::Color(0, 0, 1, 0.5f));
    c.Frame();
    EXPECT_TRUE(c.list.opaque.empty());
    ASSERT_EQ(c.list.transparent.size(), 1u);
    EXPECT_EQ(c.list.transparent[0].color, glm::vec4(0, 0, 1, 0.5f));
    mesh->sharedMaterial()->shader = "Standard";
    ASSERT_EQ(c.Frame().opaque.size(), 1u);
    EXPECT_EQ(c.list.opaque[0].color.a, 1.0f);

    // A lamp added after the mesh makes it glow; switched off, it does not.
    auto* lamp = box->AddComponent<engine::Light>();
    lamp->type = engine::LightType::Point;
    ASSERT_EQ(c.Frame().opaque.size(), 1u);
    EXPECT_TRUE(c.list.opaque[0].emissive);
    lamp->SetEnabled(false);
    ASSERT_EQ(c.Frame().opaque.size(), 1u);
    EXPECT_FALSE(c.list.opaque[0].emissive);

    // Objects added, deactivated, moved under an inactive parent; components disabled and destroyed.
    engine::GameObject* second = c.engine.CreateGameObject("Second");
    AddBox(*second, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(c.Frame().opaque.size(), 2u);
    mesh->SetEnabled(false);
    EXPECT_EQ(c.Frame().opaque.size(), 1u);
    mesh->SetEnabled(true);
    second->SetActive(false);
    EXPECT_EQ(c.Frame().opaque.size(), 1u);
    box->SetParent(second);
    EXPECT_TRUE(c.Frame().opaque.empty());
    second->SetActive(true);
    EXPECT_EQ(c.Frame().opaque.size(), 2u);
    c.engine.Destroy(mesh);
    c.engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(c.Frame().opaque.size(), 1u);
    c.engine.Destroy(second);
    c.engine.Tick(1.0f / 60.0f);
    EXPECT_TRUE(c.Frame().opaque.empty());
}

}  // namespace
}  // namespace frontend
