/*
 * Checks the axis convention, the conversion between angles and quaternions, and how poses combine
 * through the parent hierarchy. World values are derived from the local pose and the parents, so
 * tests set one side and read the other, also after a parent has moved. Vectors are compared with
 * a small tolerance because rotations leave rounding errors.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "TestWorld.h"

using engine::GameObject;
using engine::Transform;
using vornik_test::TestWorld;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, AxesFollowTheDocumentedConvention) {
    TestWorld world;
    Transform* t = world.e().CreateGameObject("T")->transform();
    ExpectNear(t->forward(), {0, 0, 1});
    // With forward on +Z and up on +Y, right is forward cross up, which is -X.
    ExpectNear(t->right(), {-1, 0, 0});
    ExpectNear(t->up(), {0, 1, 0});
    t->SetEulerAngles({0, 90, 0});  // positive yaw turns +Z towards +X
    ExpectNear(t->forward(), {1, 0, 0});
    ExpectNear(t->right(), {0, 0, 1});
}

TEST(Transform, EulerAnglesRoundTrip) {
    const glm::vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 45, 0}, {0, 270, 15}, {80, 0, 300}};
    for (const auto& e : cases) {
        glm::vec3 back = Transform::QuatToEuler(Transform::EulerToQuat(e));
        glm::quat a = Transform::EulerToQuat(e), b = Transform::EulerToQuat(back);
        // A quaternion and its negative describe the same rotation, so the absolute value of the
        // dot product is compared with 1.
        EXPECT_NEAR(std::fabs(glm::dot(a, b)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
        // Angles come back between 0 and 360: 350 must not return as -10.
        ExpectNear(back, e);
    }
}

TEST(Transform, ChildFollowsParent) {
    TestWorld world;
    GameObject* parent = world.e().CreateGameObject("P");
    GameObject* child = parent->CreateChild("C");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetEulerAngles({0, 90, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    child->transform()->SetLocalPosition({0, 0, 1});
    // Scale, then rotation, then position: (0,0,1) doubles to (0,0,2), the yaw turns it to
    // (2,0,0), and the parent adds 10.
    ExpectNear(child->transform()->position(), {12, 0, 0});
    ExpectNear(child->transform()->forward(), {1, 0, 0});
    ExpectNear(parent->transform()->TransformPoint({0, 0, 1}), {12, 0, 0});
    ExpectNear(parent->transform()->InverseTransformPoint({12, 0, 0}), {0, 0, 1});
    // A direction ignores the parent's position and scale, so its length stays 1.
    ExpectNear(parent->transform()->TransformDirection({0, 0, 1}), {1, 0, 0});
    // The cache notices a change above.
    parent->transform()->SetPosition({0, 5, 0});
    ExpectNear(child->transform()->position(), {2, 5, 0});
    child->transform()->SetPosition({0, 0, 0});
    // The offset from the parent is (0,-5,0); the yaw leaves it alone and the scale of 2 halves
    // it.
    ExpectNear(child->transform()->localPosition(), {0, -2.5f, 0});
}

TEST(Transform, SetParentKeepsOrResetsTheWorldPose) {
    TestWorld world;
    GameObject* parent = world.e().CreateGameObject("P");
    parent->transform()->SetPosition({5, 0, 0});
    GameObject* a = world.e().CreateGameObject("A");
    a->transform()->SetPosition({1, 1, 1});
    a->SetParent(parent);
    ExpectNear(a->transform()->position(), {1, 1, 1});
    // Keeping the world pose rewrites the local one: 1 - 5 = -4.
    ExpectNear(a->transform()->localPosition(), {-4, 1, 1});
    GameObject* b = world.e().CreateGameObject("B");
    b->transform()->SetPosition({1, 1, 1});
    b->SetParent(parent, false);
    // Passing false keeps the local pose instead, so the parent's offset is added: 5 + 1 = 6.
    ExpectNear(b->transform()->position(), {6, 1, 1});
    EXPECT_EQ(parent->childCount(), 2u);
    EXPECT_EQ(world.e().activeScene().rootCount(), 1u);
}

TEST(Transform, ParentingUnderOwnSubtreeIsRefused) {
    TestWorld world;
    GameObject* a = world.e().CreateGameObject("A");
    GameObject* b = a->CreateChild("B");
    // Accepting this would close a loop in the hierarchy, so the call changes nothing and logs
    // once.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(world.LogCount("cannot be parented under its own subtree"), 1);
}

TEST(Transform, TranslateRotateLookAt) {
    TestWorld world;
    Transform* t = world.e().CreateGameObject("T")->transform();
    t->Rotate({0, 90, 0});
    t->Translate({0, 0, 2});  // local forward is now +X
    ExpectNear(t->position(), {2, 0, 0});
    t->Translate({0, 0, 2}, Transform::Space::World);
    ExpectNear(t->position(), {2, 0, 2});
    t->LookAt(glm::vec3(2, 0, 10));
    ExpectNear(t->forward(), {0, 0, 1});
    // The view direction is parallel to the up axis here, so their cross product is zero and gives
    // no usable side axis.
    t->LookAt(glm::vec3(2, 10, 2));  // straight up: no NaN
    ExpectNear(t->forward(), {0, 1, 0});
    t->SetPosition({0, 0, 0});
    // The glm constructor takes w first, so this is the identity rotation.
    t->SetRotation(glm::quat(1, 0, 0, 0));
    t->SetPosition({1, 0, 0});
    t->RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    // The same turn that takes +Z to +X takes +X to -Z.
    ExpectNear(t->position(), {0, 0, -1});
}

}  // namespace
