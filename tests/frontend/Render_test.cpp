#include <gtest/gtest.h>

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TriangleMesh.h"
#include "frontend/Frontend.h"
#include "frontend/platform/Window.h"
#include "frontend/render/DrawList.h"
#include "frontend/render/SceneCollector.h"
#include "frontend/render/SceneRenderer.h"
#include "frontend/render/TextureLibrary.h"

namespace frontend {
namespace {

constexpr int kWidth = 320, kHeight = 240;

struct Rgb {
    int r, g, b;
    int Sum() const { return r + g + b; }
};

// A small window, the renderer and a scene with a camera; each test adds a few objects and reads back
// the pixels of one frame.
class RenderTest : public testing::Test {
protected:
    void SetUp() override {
        if (!DisplayAvailable()) GTEST_SKIP() << "no display (the test runs under xvfb-run from CTest)";
        ASSERT_EQ(window.Open("render test", kWidth, kHeight, false, false), "");
        std::string error;
        ASSERT_TRUE(renderer.Create(error)) << error;
        renderer.SetQuality(RenderQuality::FromLevel(2));
        renderer.SetTextureLookup([this](std::string_view name) -> const GlTexture* {
            for (const auto& [n, t] : textures)
                if (n == name) return &t;
            return nullptr;
        });
        cameraObject = engine.CreateGameObject("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->backgroundColor = engine::Color(0.1f, 0.1f, 0.1f, 1);
        camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
        sun = engine.CreateGameObject("Sun")->AddComponent<engine::Light>();
        sun->type = engine::LightType::Directional;
        sun->transform()->LookAt(glm::vec3(0.3f, -1.0f, 0.4f));
    }
    void TearDown() override {
        for (auto& [name, t] : textures) glDeleteTextures(1, &t.id);
    }

    void LookFrom(glm::vec3 from, glm::vec3 at) {
        cameraObject->transform()->SetPosition(from);
        cameraObject->transform()->LookAt(at);
    }
    // A 2×1 texture: left texel `left`, right texel `right` (RGBA 0..255).
    void AddTexture(const std::string& name, std::array<unsigned char, 4> left,
                    std::array<unsigned char, 4> right) {
        GlTexture t;
        glGenTextures(1, &t.id);
        glBindTexture(GL_TEXTURE_2D, t.id);
        const unsigned char texels[] = {left[0],  left[1],  left[2],  left[3],
                                        right[0], right[1], right[2], right[3]};
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 2, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        t.width = 2;
        t.height = 1;
        t.transparent = left[3] < 255 || right[3] < 255;
        textures.emplace_back(name, t);
    }
    engine::MeshRenderer* AddMesh(const char* name, engine::MeshShape::Kind kind, glm::vec3 at,
                                  glm::vec3 size, engine::Color color) {
        engine::GameObject* object = engine.CreateGameObject(name);
        object->transform()->SetPosition(at);
        auto* mesh = object->AddComponent<engine::MeshRenderer>();
        mesh->shape.kind = kind;
        mesh->shape.size = size;
        engine::Material material;
        material.SetColor("_BaseColor", color);
        mesh->SetMaterial(material);
        return mesh;
    }
    // Renders one frame and reads it back (row 0 at the top).
    void Frame() {
        list.Clear();
        collector.Collect(engine, static_cast<float>(kWidth) / kHeight, 1.0f / 60.0f,
                          RenderQuality::FromLevel(2), list);
        renderer.Render(list, kWidth, kHeight);
        pixels.assign(static_cast<std::size_t>(kWidth) * kHeight * 4, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        window.Swap();
    }
    // The pixel where a world point lands in the last frame.
    Rgb AtWorld(glm::vec3 p) const {
        const glm::vec4 c = list.view.projection * list.view.view * glm::vec4(p, 1.0f);
        const glm::vec2 ndc = glm::vec2(c) / c.w;
        return At(static_cast<int>((ndc.x * 0.5f + 0.5f) * kWidth),
                  static_cast<int>((0.5f - ndc.y * 0.5f) * kHeight));
    }
    Rgb At(int x, int y) const {
        const unsigned char* p = pixels.data() + (static_cast<std::size_t>(kHeight - 1 - y) * kWidth + x) * 4;
        return {p[0], p[1], p[2]};
    }

    Window window;
    SceneRenderer renderer;
    SceneCollector collector;
    DrawList list;
    engine::Engine engine;
    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
    engine::Light* sun = nullptr;
    std::vector<std::pair<std::string, GlTexture>> textures;
    std::vector<unsigned char> pixels;
};

TEST_F(RenderTest, ASpriteDrawsItsTextureAtItsPlaceAndShowsWhatIsBehindItsClearTexels) {
    AddTexture("test/green-and-clear", {0, 255, 0, 255}, {0, 0, 0, 0});
    engine::GameObject* object = engine.CreateGameObject("Sticker");
    object->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = "test/green-and-clear";
    // Seen from the side the quad faces (+Z), its texture's left column is on the picture's left.
    AddMesh("Backdrop", engine::MeshShape::Kind::Cube, {0, 0, -1}, {6, 6, 0.2f}, engine::Color::Red());
    LookFrom({0, 0, 4}, {0, 0, 0});
    sun->intensity = 0.0f;
    Frame();

    // The quad spans about the middle third of the picture; its left half is the green texel.
    const Rgb left = At(kWidth / 2 - 20, kHeight / 2), right = At(kWidth / 2 + 20, kHeight / 2);
    const Rgb outside = At(kWidth / 2 - 120, kHeight / 2);
    EXPECT_GT(left.g, left.r + 20) << "the texture's colour where its opaque texel is";
    EXPECT_GT(right.r, right.g + 10) << "the red wall behind where the texel is clear";
    EXPECT_GT(outside.r, outside.g + 10);

    // A name no source knows is drawn untextured, in the sprite's (white) colour.
    sprite->sprite = "test/unknown";
    Frame();
    const Rgb untextured = At(kWidth / 2 - 20, kHeight / 2);
    EXPECT_GT(untextured.r, left.r + 20);
    EXPECT_NEAR(untextured.r, untextured.g, 30);
}

TEST_F(RenderTest, AProjectorLightsTheGroundInFrontOfTheCarAndNotBehindIt) {
    AddMesh("Ground", engine::MeshShape::Kind::Plane, {0, 0, 0}, {4, 1, 4}, engine::Color::White());
    sun->intensity = 0.0f;
    engine::GameObject* lamp = engine.CreateGameObject("HeadLight1");
    lamp->transform()->SetPosition({0, 0.6f, 0});
    lamp->transform()->LookAt(glm::vec3(0, 0.3f, 10));  // forward, a little down
    auto* projector = lamp->AddComponent<engine::Projector>();
    projector->fieldOfView = 40.0f;
    projector->material = std::make_shared<engine::Material>("HeadLight1", "Projector");
    projector->material->SetColor(engine::Color(1.0f, 0.9f, 0.2f, 1.0f));
    LookFrom({0, 25, -2}, {0, 0, 0});  // from high above
    Frame();

    // Ground 6 m in front of and behind the lamp, found by projecting the points.
    const glm::mat4 viewProj = list.view.projection * list.view.view;
    auto screen = [&](glm::vec3 p) {
        glm::vec4 c = viewProj * glm::vec4(p, 1.0f);
        glm::vec2 ndc = glm::vec2(c) / c.w;
        return At(static_cast<int>((ndc.x * 0.5f + 0.5f) * kWidth),
                  static_cast<int>((0.5f - ndc.y * 0.5f) * kHeight));
    };
    const Rgb front = screen({0, 0, 6}), behind = screen({0, 0, -6}), aside = screen({12, 0, 1});
    EXPECT_GT(front.Sum(), behind.Sum() + 60) << "lit in front";
    EXPECT_GT(front.r, front.b + 20) << "in the projector's colour";
    EXPECT_NEAR(behind.Sum(), aside.Sum(), 12) << "behind is as dark as the unlit ground";

    // A black projector (the neon before it is chosen) lights nothing.
    projector->material->SetColor(engine::Color::Black());
    Frame();
    EXPECT_NEAR(screen({0, 0, 6}).Sum(), behind.Sum(), 12);
}

TEST_F(RenderTest, TheSkyFillsWhatNoGeometryCoversAndOnlyOnASkyboxCamera) {
    AddMesh("Box", engine::MeshShape::Kind::Cube, {0, 0, 0}, {1.5f, 1.5f, 1.5f}, engine::Color::Red());
    camera->backgroundColor = engine::Color(0.1f, 0.2f, 0.6f, 1);
    LookFrom({0, 0.5f, -6}, {0, 0.5f, 0});  // the horizon runs across the middle
    Frame();
    const Rgb clear = At(10, kHeight / 2 - 10), box = At(kWidth / 2, kHeight / 2);
    EXPECT_NEAR(clear.r, 26, 3);
    EXPECT_NEAR(clear.b, 153, 3);

    camera->clearFlags = engine::Camera::ClearFlags::Skybox;
    Frame();
    EXPECT_NEAR(At(10, kHeight / 2 - 10).r, clear.r, 3) << "the sky is switched on by the frontend";
    collector.SetSkyForSkyboxCameras(true);
    Frame();
    const Rgb horizon = At(10, kHeight / 2 - 10), up = At(10, 2), below = At(10, kHeight - 3);
    EXPECT_GT(horizon.r, clear.r + 40) << "a pale haze at the horizon instead of the clear colour";
    EXPECT_GT(up.b, up.r + 40) << "towards the zenith the camera's colour";
    EXPECT_LT(below.Sum(), horizon.Sum()) << "the ground below the horizon is darker";
    const Rgb boxWithSky = At(kWidth / 2, kHeight / 2);
    EXPECT_NEAR(boxWithSky.r, box.r, 4) << "the sky stays behind the geometry";
    EXPECT_NEAR(boxWithSky.b, box.b, 4);
}

TEST_F(RenderTest, AViewDrawnAtAFractionOfTheWindowIsStretchedOverAllOfIt) {
    AddMesh("Box", engine::MeshShape::Kind::Cube, {0, 0, 0}, {1.5f, 1.5f, 1.5f}, engine::Color::Red());
    camera->clearFlags = engine::Camera::ClearFlags::Skybox;
    collector.SetSkyForSkyboxCameras(true);
    LookFrom({0, 0.5f, -6}, {0, 0.5f, 0});
    Frame();
    // Where the box's left edge crosses the middle row at full size.
    auto leftEdge = [this] {
        for (int x = 0; x < kWidth; ++x)
            if (At(x, kHeight / 2).r > At(x, kHeight / 2).b + 60) return x;
        return -1;
    };
    const int edge = leftEdge();
    const Rgb box = At(kWidth / 2, kHeight / 2), sky = At(10, 2), farCorner = At(kWidth - 3, kHeight - 3);
    ASSERT_GT(edge, 0);

    renderer.SetRenderScale(0.5f);
    glClearColor(1, 0, 1, 1);  // what would show if the stretched view did not cover the window
    glClear(GL_COLOR_BUFFER_BIT);
    Frame();
    EXPECT_NEAR(leftEdge(), edge, 3) << "the box stays where it was";
    for (const auto& [name, at, before] :
         {std::tuple{"box", std::pair{kWidth / 2, kHeight / 2}, box},
          std::tuple{"sky", std::pair{10, 2}, sky},
          std::tuple{"far corner", std::pair{kWidth - 3, kHeight - 3}, farCorner}}) {
        const Rgb now = At(at.first, at.second);
        EXPECT_NEAR(now.r, before.r, 12) << name;
        EXPECT_NEAR(now.g, before.g, 12) << name;
        EXPECT_NEAR(now.b, before.b, 12) << name;
    }
}

TEST_F(RenderTest, AMeshWithASwitchedOnLampGlowsInTheDarkAndGoesDarkWhenSwitchedOff) {
    sun->intensity = 0.0f;
    engine::MeshRenderer* flare = AddMesh("Flare", engine::MeshShape::Kind::Cube, {0, 0, 0}, {1, 1, 1},
                                          engine::Color(0.0f, 0.0f, 1.0f, 1.0f));
    auto* light = flare->gameObject()->AddComponent<engine::Light>();
    light->color = engine::Color(0.0f, 0.0f, 1.0f, 1.0f);
    light->intensity = 2.0f;
    LookFrom({0, 0, -5}, {0, 0, 0});
    Frame();
    const Rgb on = At(kWidth / 2, kHeight / 2);
    EXPECT_GT(on.b, 200);
    EXPECT_GT(At(kWidth / 2 + 50, kHeight / 2).b, 30) << "a halo round the lamp";

    light->SetEnabled(false);
    Frame();
    EXPECT_LT(At(kWidth / 2, kHeight / 2).b, 150);
}

// Each draw's shader leaves out the terms that are zero on it; the ones that are not must still reach it.
TEST_F(RenderTest, ShadowsPointLightsAndFogReachTheDrawsTheyFallOn) {
    AddMesh("Ground", engine::MeshShape::Kind::Plane, {0, 0, 0}, {2, 1, 2},
            engine::Color(0.5f, 0.5f, 0.5f, 1));
    engine::MeshRenderer* box =
        AddMesh("Box", engine::MeshShape::Kind::Cube, {0, 2, 0}, {1, 1, 1}, engine::Color::White());
    sun->transform()->LookAt(glm::vec3(1, -1, 0));  // the box's shadow lies round (2, 0, 0)
    LookFrom({0, 20, -1}, {0, 0, 0});
    Frame();
    EXPECT_LT(AtWorld({2, 0, 0}).Sum() + 60, AtWorld({-3, 0, 0}).Sum()) << "the box shadows the ground";

    box->gameObject()->SetActive(false);
    sun->intensity = 0.0f;
    auto* bulb = engine.CreateGameObject("Bulb")->AddComponent<engine::Light>();
    bulb->type = engine::LightType::Point;
    bulb->transform()->SetPosition({-4, 1, 4});
    bulb->range = 4.0f;
    bulb->intensity = 2.0f;
    Frame();
    EXPECT_GT(AtWorld({-4, 0, 4}).Sum(), AtWorld({4, 0, 4}).Sum() + 60) << "the bulb lights the ground by it";

    bulb->SetEnabled(false);
    sun->intensity = 1.0f;
    camera->farClipPlane = 40.0f;  // fog from 20 m
    camera->backgroundColor = engine::Color(0.9f, 0.9f, 0.9f, 1);
    AddMesh("Near", engine::MeshShape::Kind::Cube, {-2, 1, 6}, {2, 2, 2}, engine::Color::Red());
    AddMesh("Far", engine::MeshShape::Kind::Cube, {12, 4, 35}, {6, 6, 6}, engine::Color::Red());
    LookFrom({0, 1, 0}, {0, 1, 10});
    Frame();
    const Rgb near = AtWorld({-2, 1, 5}), far = AtWorld({12, 4, 32});
    EXPECT_LT(near.g, 40) << "no fog near the camera";
    EXPECT_GT(far.g, near.g + 60) << "the far box fades towards the background";
}

TEST_F(RenderTest, ShadowsFollowWhatMovesAndGoWithWhatGoes) {
    AddMesh("Ground", engine::MeshShape::Kind::Plane, {0, 0, 0}, {2, 1, 2},
            engine::Color(0.5f, 0.5f, 0.5f, 1));
    engine::MeshRenderer* still =
        AddMesh("Still", engine::MeshShape::Kind::Cube, {0, 2, 0}, {1, 1, 1}, engine::Color::White());
    engine::MeshRenderer* mover =
        AddMesh("Mover", engine::MeshShape::Kind::Cube, {0, 2, -6}, {1, 1, 1}, engine::Color::White());
    sun->transform()->LookAt(glm::vec3(1, -1, 0));  // a box at (0, 2, z) shadows round (2, 0, z)
    LookFrom({0, 20, -1}, {0, 0, 0});
    const glm::vec3 lit(-3, 0, 3);
    auto shadowed = [&](float z) { return AtWorld({2, 0, z}).Sum() + 60 < AtWorld(lit).Sum(); };
    for (int i = 0; i < 10; ++i) Frame();  // both at rest for a while
    EXPECT_TRUE(shadowed(0.0f));
    EXPECT_TRUE(shadowed(-6.0f));

    // A box that starts to move, then goes on moving, frame after frame: its shadow is where it is now,
    // none is left where it was, and the box at rest keeps its own.
    for (float z : {6.0f, 4.0f, 2.0f}) {
        const float was = mover->transform()->position().z;
        mover->transform()->SetPosition({0, 2, z});
        Frame();
        EXPECT_TRUE(shadowed(z)) << "the mover at z " << z;
        EXPECT_FALSE(shadowed(was)) << "where the mover was, at z " << was;
        EXPECT_TRUE(shadowed(0.0f)) << "the box at rest, the mover at z " << z;
    }
    // It stops again, and the box at rest goes away.
    for (int i = 0; i < 10; ++i) Frame();
    still->gameObject()->SetActive(false);
    Frame();
    EXPECT_FALSE(shadowed(0.0f)) << "a box that went takes its shadow with it";
    EXPECT_TRUE(shadowed(2.0f));
}

TEST_F(RenderTest, EachDrawIsLitByTheLightsThatReachItAndNoOthers) {
    // Two tiles of ground, each under its own bulb: the left red, the right green; neither reaches
    // the other tile, so each tile is drawn with one light, and not the same one.
    sun->intensity = 0.0f;
    AddMesh("Left", engine::MeshShape::Kind::Plane, {-6, 0, 0}, {0.8f, 1, 0.8f}, engine::Color::White());
    AddMesh("Right", engine::MeshShape::Kind::Plane, {6, 0, 0}, {0.8f, 1, 0.8f}, engine::Color::White());
    auto bulb = [this](const char* name, glm::vec3 at, engine::Color colour) {
        auto* light = engine.CreateGameObject(name)->AddComponent<engine::Light>();
        light->type = engine::LightType::Point;
        light->transform()->SetPosition(at);
        light->range = 3.0f;
        light->intensity = 2.0f;
        light->color = colour;
        return light;
    };
    bulb("Red", {-6, 1, 0}, engine::Color::Red());
    engine::Light* green = bulb("Green", {6, 1, 0}, engine::Color::Green());
    LookFrom({0, 16, -2}, {0, 0, 0});
    Frame();
    // Beyond both bulbs' reach: the ambient light alone.
    const Rgb unlit = AtWorld({9.5f, 0, 3.5f});
    const Rgb left = AtWorld({-6, 0, 0}), right = AtWorld({6, 0, 0});
    EXPECT_GT(left.r, left.g + 60) << "the left tile in red light";
    EXPECT_GT(right.g, right.r + 60) << "the right tile in green light";

    // Moved over the left tile, the green bulb lights it too and leaves the right one to the ambient.
    green->transform()->SetPosition({-5, 1, 0});
    Frame();
    const Rgb both = AtWorld({-5, 0, 0}), dark = AtWorld({6, 0, 0});
    EXPECT_GT(both.r, unlit.r + 40) << "both bulbs over the left tile";
    EXPECT_GT(both.g, unlit.g + 40);
    EXPECT_NEAR(dark.Sum(), unlit.Sum(), 12) << "nothing reaches the right tile";
}

// A box of triangles made in code, wound outwards, centred at `centre` in its own space.
engine::TriangleMeshPtr BoxMesh(glm::vec3 centre, float half) {
    std::vector<engine::TriangleMesh::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    const glm::vec3 axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a)
        for (float sign : {1.0f, -1.0f}) {
            const glm::vec3 n = axes[a] * sign, u = axes[(a + 1) % 3] * sign, v = axes[(a + 2) % 3];
            const auto base = static_cast<std::uint32_t>(vertices.size());
            for (auto [x, y] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}})
                vertices.push_back({centre + (n + u * x + v * y) * half, n});
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    return std::make_shared<engine::TriangleMesh>(std::move(vertices), std::move(indices));
}

// Triangle meshes made in code draw like primitives: one mesh shared by two objects shows in each
// object's own colour at its own place, and a mesh lying away from its object's origin is kept or
// dropped by where its triangles are, not where the origin is.
TEST_F(RenderTest, ATriangleMeshDrawsInEachRenderersColourWhereItsTrianglesAre) {
    LookFrom({0, 2, -8}, {0, 0, 0});
    const engine::TriangleMeshPtr box = BoxMesh({0, 0, 0}, 0.6f);
    ASSERT_GT(box->SignedVolume(), 0.0f);
    auto* red =
        AddMesh("Red", engine::MeshShape::Kind::Mesh, {-1.5f, 0, 0}, glm::vec3(1), engine::Color::Red());
    auto* blue =
        AddMesh("Blue", engine::MeshShape::Kind::Mesh, {1.5f, 0, 0}, glm::vec3(1), engine::Color::Blue());
    red->shape.mesh = blue->shape.mesh = box;
    // Its triangles are 12 m to the side of its origin: the origin is out of view, the box in it.
    auto* away =
        AddMesh("Away", engine::MeshShape::Kind::Mesh, {-12.0f, 0, 0}, glm::vec3(1), engine::Color::Green());
    away->shape.mesh = BoxMesh({12.0f, 1.6f, 0}, 0.4f);
    Frame();
    const Rgb r = AtWorld({-1.5f, 0, -0.6f}), b = AtWorld({1.5f, 0, -0.6f}), g = AtWorld({0, 1.6f, -0.4f});
    EXPECT_GT(r.r, 100);
    EXPECT_LT(r.b, 60);
    EXPECT_GT(b.b, 100);
    EXPECT_LT(b.r, 60);
    EXPECT_GT(g.g, 100);
    EXPECT_LT(g.r + g.b, 80);
    const Rgb between = AtWorld({0, -0.8f, 0});
    EXPECT_LT(between.Sum(), 90) << "the background shows between the boxes";
    // Without its mesh the renderer draws nothing for it.
    red->shape.mesh = nullptr;
    Frame();
    EXPECT_LT(AtWorld({-1.5f, 0, -0.6f}).r, 60);
}

// A mesh's texture points reach the picture: two boxes alike but for the point all their vertices
// name show the two halves of one picture, though their renderers are both white.
TEST_F(RenderTest, ATriangleMeshSamplesItsPictureWhereItsVerticesPoint) {
    LookFrom({0, 2, -8}, {0, 0, 0});
    AddTexture("test/red-and-blue", {255, 0, 0, 255}, {0, 0, 255, 255});
    auto pointed = [](glm::vec3 centre, glm::vec2 uv) {
        const engine::TriangleMeshPtr box = BoxMesh(centre, 0.6f);
        std::vector<engine::TriangleMesh::Vertex> vertices = box->vertices();
        for (auto& v : vertices) v.uv = uv;
        return std::make_shared<engine::TriangleMesh>(std::move(vertices), box->indices());
    };
    for (auto [name, x, u] : {std::tuple{"Left", -1.5f, 0.25f}, std::tuple{"Right", 1.5f, 0.75f}}) {
        auto* box =
            AddMesh(name, engine::MeshShape::Kind::Mesh, {0, 0, 0}, glm::vec3(1), engine::Color::White());
        box->shape.mesh = pointed({x, 0, 0}, {u, 0.5f});
        box->material()->SetTexture("_MainTex", "test/red-and-blue");
    }
    Frame();
    const Rgb r = AtWorld({-1.5f, 0, -0.6f}), b = AtWorld({1.5f, 0, -0.6f});
    EXPECT_GT(r.r, 100);
    EXPECT_LT(r.b, 60);
    EXPECT_GT(b.b, 100);
    EXPECT_LT(b.r, 60);
}

}  // namespace
}  // namespace frontend
