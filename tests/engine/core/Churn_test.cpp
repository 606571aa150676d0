// Objects that create, destroy, move and deactivate each other from hooks and routines, for many
// frames: nothing may be used after it is freed (run under AddressSanitizer), and the counts add up.

#include <deque>

#include <gtest/gtest.h>

#include "TestWorld.h"

using engine::GameObject;
using engine::Routine;
using vornik_test::TestWorld;

namespace {

struct Counters {
    int awakes = 0;
    int destroys = 0;
};

class Piece : public engine::Component {
public:
    explicit Piece(Counters* c) : counters_(c) {}
    void Awake() override { ++counters_->awakes; }
    void OnEnable() override { StartCoroutine(Live()); }
    void OnDisable() override {
        // Deactivating a sibling from a hook of a deactivation in progress.
        if (GameObject* p = gameObject()->parent())
            if (p->childCount() > 1) p->GetChild(p->childCount() - 1)->SetActive(false);
    }
    void OnDestroy() override {
        ++counters_->destroys;
        if (GameObject* p = gameObject()->parent()) Destroy(p);  // take the parent along, next frame
    }
    Routine Live() {
        int n = 0;
        while (true) {
            co_await engine::WaitForSeconds(0.05f);
            if (++n % 3 == 0 && gameObject()->childCount() > 0) gameObject()->GetChild(0)->SetParent(nullptr);
            if (n % 4 == 0) StopAllCoroutines();
        }
    }

private:
    Counters* counters_;
};

class Director : public engine::Component {
public:
    explicit Director(Counters* c) : counters_(c) {}
    engine::Template templ;
    std::deque<engine::Ref<GameObject>> spawned;
    void Awake() override {
        templ = {"Piece", [this](GameObject& root) {
                     root.AddComponent<Piece>(counters_);
                     GameObject* a = root.CreateChild("A");
                     a->AddComponent<Piece>(counters_);
                     a->CreateChild("B")->AddComponent<Piece>(counters_);
                 }};
    }
    void Update() override {
        int frame = static_cast<int>(engine().time().frameCount());
        spawned.emplace_back(
            Instantiate(templ, glm::vec3(static_cast<float>(frame), 0, 0), glm::quat(1, 0, 0, 0)));
        if (spawned.size() > 20) {
            if (GameObject* old = spawned.front().get()) Destroy(old->GetChild(0) ? old->GetChild(0) : old);
            spawned.pop_front();
        }
        if (frame % 7 == 0 && !spawned.empty())
            if (GameObject* o = spawned.back().get()) o->SetActive(false);
        if (frame % 11 == 0 && spawned.size() > 2)
            if (GameObject* o = spawned[1].get()) o->SetActive(true);
        if (frame % 13 == 0 && spawned.size() > 3)
            if (GameObject* a = spawned[2].get())
                if (GameObject* b = spawned[3].get()) a->SetParent(b, frame % 2 == 0);
        if (frame % 17 == 0 && !spawned.empty())
            if (GameObject* o = spawned.front().get()) Destroy(o, 0.1f);
    }

private:
    Counters* counters_;
};

TEST(Churn, ManyFramesOfCreateDestroyMoveAndDeactivate) {
    Counters counters;
    {
        TestWorld world;
        world.e().CreateGameObject("Director")->AddComponent<Director>(&counters);
        world.Frames(400);
        EXPECT_GT(counters.destroys, 100);
        EXPECT_EQ(world.LogCount("Exception"), 0);
    }
    // Everything awoken was destroyed by the end of the run.
    EXPECT_EQ(counters.awakes, counters.destroys);
}

}  // namespace
