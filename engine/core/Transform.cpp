/*
 * Stores position, rotation and scale relative to the parent and derives world values on demand.
 * Setters write the local fields and call MarkDirty; the next world read goes through
 * localToWorld(), which recurses up the parents, refreshes the cached matrix and rotation together
 * and clears the flag. World-space setters first convert their value into the parent's space. The
 * hierarchy itself lives in the owning GameObject, which the parent, child and path calls ask.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// Wraps an angle into 0 up to 360, so -90 becomes 270. Values within 0.0001 below 360 become 0, so
// rounding noise around zero does not show up as almost a full turn.
float NormalizeDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f - 1e-4f) d = 0.0f;
    return d;
}

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? p->transform() : nullptr;
}

Transform* Transform::root() const {
    return owner_->root()->transform();
}

size_t Transform::childCount() const {
    return owner_->childCount();
}

Transform* Transform::GetChild(size_t index) const {
    GameObject* child = owner_->GetChild(index);
    return child ? child->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* found = owner_->Find(path);
    return found ? found->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    owner_->SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

void Transform::MarkDirty() {
    // A dirty transform's subtree is dirty already.
    if (dirty_) return;
    dirty_ = true;
    for (size_t i = 0; i < owner_->childCount(); ++i) owner_->GetChild(i)->transform()->MarkDirty();
}

void Transform::SetLocalPosition(const glm::vec3& position) {
    localPosition_ = position;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    localRotation_ = glm::normalize(rotation);
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    localScale_ = scale;
    MarkDirty();
}

glm::vec3 Transform::localEulerAngles() const {
    return QuatToEuler(localRotation_);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(EulerToQuat(degrees));
}

glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

const glm::mat4& Transform::localToWorld() const {
    if (dirty_) {
        // Asking the parent first leaves all ancestors clean before this transform is. MarkDirty's
        // early return relies on that: a clean transform under a dirty one would miss later
        // changes.
        if (Transform* p = parent()) {
            localToWorld_ = p->localToWorld() * localMatrix();
            // The rotation is composed on its own because the matrix also contains scale;
            // normalizing keeps rounding errors from growing down the chain.
            worldRotation_ = glm::normalize(p->rotation() * localRotation_);
        } else {
            localToWorld_ = localMatrix();
            worldRotation_ = localRotation_;
        }
        dirty_ = false;
    }
    return localToWorld_;
}

glm::mat4 Transform::worldToLocal() const {
    return glm::inverse(localToWorld());
}

glm::vec3 Transform::position() const {
    return glm::vec3(localToWorld()[3]);
}

void Transform::SetPosition(const glm::vec3& position) {
    // With an unrotated, unscaled parent at (10, 0, 0), the world position (12, 0, 0) is stored as
    // local (2, 0, 0).
    if (Transform* p = parent())
        localPosition_ = glm::vec3(glm::inverse(p->localToWorld()) * glm::vec4(position, 1.0f));
    else
        localPosition_ = position;
    MarkDirty();
}

glm::quat Transform::rotation() const {
    // Called for its side effect: it brings worldRotation_ up to date.
    localToWorld();
    return worldRotation_;
}

void Transform::SetRotation(const glm::quat& rotation) {
    // World rotation is parent * local, so the local part is inverse(parent) * world.
    if (Transform* p = parent())
        localRotation_ = glm::normalize(glm::inverse(p->rotation()) * rotation);
    else
        localRotation_ = glm::normalize(rotation);
    MarkDirty();
}

glm::vec3 Transform::eulerAngles() const {
    return QuatToEuler(rotation());
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(EulerToQuat(degrees));
}

glm::vec3 Transform::lossyScale() const {
    glm::vec3 s = localScale_;
    // Multiplies axis by axis and ignores rotations between the levels, so the result is only
    // approximate when a turned child sits under a non-uniformly scaled parent.
    for (Transform* p = parent(); p; p = p->parent()) s *= p->localScale_;
    return s;
}

glm::vec3 Transform::forward() const {
    return rotation() * kForward;
}
glm::vec3 Transform::right() const {
    return rotation() * kRight;
}
glm::vec3 Transform::up() const {
    return rotation() * kUp;
}

void Transform::Translate(const glm::vec3& translation, Space relativeTo) {
    // Only the rotation is applied, so a local translation keeps its length in world units
    // whatever the object's scale.
    glm::vec3 delta = relativeTo == Space::Self ? rotation() * translation : translation;
    SetPosition(position() + delta);
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space relativeTo) {
    glm::quat q = EulerToQuat(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world
    // axes.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    float length = glm::length(axis);
    if (length <= 0.0f) return;
    glm::quat q = glm::angleAxis(glm::radians(degrees), axis / length);
    // The offset from the point and the orientation turn by the same rotation, so the object keeps
    // the same side towards the point. Around the origin, 90 degrees about +Y takes (0, 0, 1) to
    // (1, 0, 0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 direction = target - position();
    float length = glm::length(direction);
    // A target at the object's own position gives no direction, so the rotation is left as it is.
    if (length <= 1e-6f) return;
    direction /= length;
    glm::vec3 up = glm::length(worldUp) > 0.0f ? glm::normalize(worldUp) : kUp;
    // An up vector nearly parallel to the view direction cannot fix the roll, so another axis
    // stands in: looking straight up uses kForward, looking along Z uses kRight.
    if (std::fabs(glm::dot(direction, up)) > 0.9999f) up = std::fabs(direction.z) < 0.9f ? kForward : kRight;
    // The LH variant maps local +Z onto the direction, which matches kForward; the RH one would
    // aim -Z at the target.
    SetRotation(glm::quatLookAtLH(direction, up));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
    return glm::vec3(localToWorld() * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
    return glm::vec3(glm::inverse(localToWorld()) * glm::vec4(worldPoint, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& localDirection) const {
    return rotation() * localDirection;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& worldDirection) const {
    return glm::inverse(rotation()) * worldDirection;
}

glm::quat Transform::EulerToQuat(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::QuatToEuler(const glm::quat& rotation) {
    // rotation = Ry * Rx * Rz; m[column][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // In this product m[2][1] is -sin(x), while the entries used for yaw and roll below share the
    // factor cos(x), which atan2 cancels. asin keeps pitch within -90 to 90, so a pitch of 100
    // comes back as 80 with yaw and roll each turned by 180.
    float sx = -m[2][1];
    float x, y, z;
    if (std::fabs(sx) < 0.99999f) {
        x = std::asin(sx);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near 90 degrees of pitch cos(x) vanishes and yaw and roll turn about the same axis. Roll
        // is set to 0 and yaw takes up both: pitch 90, yaw 30, roll 10 comes back as pitch 90, yaw
        // 20, roll 0.
        x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {NormalizeDegrees(glm::degrees(x)), NormalizeDegrees(glm::degrees(y)),
            NormalizeDegrees(glm::degrees(z))};
}

}  // namespace engine
