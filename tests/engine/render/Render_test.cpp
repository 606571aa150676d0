/*
 * Checks three render components, each in a fresh world: how a renderer splits its material from a
 * shared one, which camera counts as main, and how a particle system moves between stopped,
 * playing and paused. No frame is ticked, so each result must hold as soon as the call returns.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/device/HeadlessDeviceServices.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/HeadlessWorld.h"

using engine::GameObject;

namespace {

using World = testsupport::HeadlessWorld;

TEST(Material, RendererGetsItsOwnCopyOnFirstUse) {
    World w;
    auto shared = std::make_shared<engine::Material>("CarPaint");
    shared->SetColor("_BaseColor", engine::Color::Red());
    auto* a = w.e->CreateGameObject("A")->AddComponent<engine::MeshRenderer>();
    auto* b = w.e->CreateGameObject("B")->AddComponent<engine::MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // The first material() call copies the shared material and puts the copy in this renderer's
    // slot, so turning it blue leaves b and the original red.
    engine::Material* own = a->material();
    own->SetColor("_BaseColor", engine::Color::Blue());
    EXPECT_EQ(a->material(), own);  // made once
    EXPECT_EQ(own->name, "CarPaint (Instance)");
    EXPECT_EQ(shared->GetColor("_BaseColor"), engine::Color::Red());
    EXPECT_EQ(b->sharedMaterial()->GetColor("_BaseColor"), engine::Color::Red());
    EXPECT_EQ(a->sharedMaterial().get(), own);
    EXPECT_EQ(own->GetColor("_Missing"), engine::Color::White());
    own->SetFloat("_ReflectionStrength", 0.4f);
    own->SetTexture("_DiffuseMap", "cars/rim_3");
    EXPECT_TRUE(own->HasProperty("_DiffuseMap"));
    EXPECT_FLOAT_EQ(own->GetFloat("_ReflectionStrength"), 0.4f);
}

TEST(Camera, MainIsTheEnabledCameraTaggedMainCamera) {
    World w;
    EXPECT_EQ(engine::Camera::main(*w.e), nullptr);
    // This untagged camera stays enabled throughout, so the null at the end shows there is no
    // fallback to it.
    w.e->CreateGameObject("Other")->AddComponent<engine::Camera>();
    GameObject* o = w.e->CreateGameObject("Main");
    o->SetTag("MainCamera");
    auto* cam = o->AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(*w.e), cam);
    cam->SetEnabled(false);
    EXPECT_EQ(engine::Camera::main(*w.e), nullptr);
}

TEST(Particles, PlayStopPause) {
    World w;
    GameObject* o = w.e->CreateGameObject("Smoke");
    // Inactive while the component is added, so playOnAwake is already false when activation
    // comes.
    o->SetActive(false);
    auto* p = o->AddComponent<engine::ParticleSystem>();
    p->playOnAwake = false;
    o->SetActive(true);
    EXPECT_TRUE(p->isStopped());
    p->Play();
    p->Pause();
    EXPECT_TRUE(p->isPaused());
    p->Play();
    EXPECT_TRUE(p->isPlaying());
    p->Stop();
    EXPECT_FALSE(p->isPlaying());
    // Resuming from pause counts as a play too.
    EXPECT_EQ(p->playCount, 2);
}

}  // namespace
