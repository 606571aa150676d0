#pragma once

#include <cstddef>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

class GameObject;

/// Position, rotation and scale of a GameObject, relative to its parent.
///
/// Axes: right-handed, Y up, an object's forward is its local +Z; its right-hand side is
/// therefore local -X. Euler angles are in degrees and applied Z, then X, then Y
/// (rotation = yaw(Y) * pitch(X) * roll(Z)); a positive yaw turns +Z towards +X.
/// World values are derived from the parent chain and cached until something above changes.
class Transform {
public:
    /// Local axes in this convention.
    static constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
    static constexpr glm::vec3 kRight{-1.0f, 0.0f, 0.0f};
    static constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }
    /// The parent's transform, or nullptr for a root.
    Transform* parent() const;
    /// The transform of the topmost ancestor (this one for a root).
    Transform* root() const;
    size_t childCount() const;
    Transform* GetChild(size_t index) const;
    /// Child by path ("A/B"), first match in child order; nullptr when missing.
    Transform* Find(std::string_view path) const;
    /// Forwards to GameObject::SetParent.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    const glm::vec3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& position);
    const glm::quat& localRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& rotation);
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& scale);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    /// World scale as the product of the local scales up the chain.
    glm::vec3 lossyScale() const;

    /// World-space axes of this object.
    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;

    /// Moves by a translation given in local axes (Space::Self) or world axes.
    enum class Space { Self, World };
    void Translate(const glm::vec3& translation, Space relativeTo = Space::Self);
    /// Rotates by Euler angles in degrees, about local axes (Space::Self) or world axes.
    void Rotate(const glm::vec3& eulerDegrees, Space relativeTo = Space::Self);
    /// Rotates by an angle in degrees about an axis.
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    /// Turns so that forward points at the target (world position), keeping worldUp up.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = kUp);
    void LookAt(const Transform& target, const glm::vec3& worldUp = kUp) {
        LookAt(target.position(), worldUp);
    }

    /// Local point to world point, and back.
    glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
    /// Local direction to world direction (rotation only), and back.
    glm::vec3 TransformDirection(const glm::vec3& localDirection) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& worldDirection) const;

    /// Matrix from local to world space (cached).
    const glm::mat4& localToWorld() const;
    glm::mat4 worldToLocal() const;
    /// Matrix from local space to the parent's space.
    glm::mat4 localMatrix() const;

    /// Converts Euler degrees (this convention) to a rotation and back.
    static glm::quat EulerToQuat(const glm::vec3& degrees);
    static glm::vec3 QuatToEuler(const glm::quat& rotation);

private:
    friend class GameObject;
    // Marks this transform and its subtree as needing a new world matrix.
    void MarkDirty();

    GameObject* owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 localToWorld_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool dirty_ = true;
};

}  // namespace engine
