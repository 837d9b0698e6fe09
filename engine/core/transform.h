#pragma once
// Position, rotation and scale of a scene object, relative to its parent.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/mathf.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  // Local space (relative to the parent).
  const Vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vec3& p) { localPosition_ = p; }
  const Quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quat& q) { localRotation_ = glm::normalize(q); }
  const Vec3& localScale() const { return localScale_; }
  void SetLocalScale(const Vec3& s) { localScale_ = s; }
  // Euler angles in degrees, each read back in 0..360, applied z, then x, then y.
  Vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const Vec3& degrees);

  // World space.
  Vec3 position() const;
  void SetPosition(const Vec3& p);
  Quat rotation() const;
  void SetRotation(const Quat& q);
  Vec3 eulerAngles() const;
  void SetEulerAngles(const Vec3& degrees);
  Vec3 lossyScale() const;

  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
  Vec3 InverseTransformDirection(const Vec3& world) const;
  // Local to world, as a 4x4 matrix.
  glm::mat4 localToWorldMatrix() const;

  void Translate(const Vec3& delta, bool worldSpace = false);
  // Rotates by Euler angles in degrees, about local axes unless worldSpace.
  void Rotate(const Vec3& degrees, bool worldSpace = false);
  void LookAt(const Vec3& worldTarget, const Vec3& up = Vector3::up);

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // worldPositionStays keeps the world pose; otherwise the local values are kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  // A child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  Transform* root();
  bool IsChildOf(const Transform& other) const;
  // Visits this transform and every descendant, parents before their children, depth first.
  void Walk(const std::function<void(Transform&)>& visit);

 private:
  friend class GameObject;
  friend class Scene;
  void DetachChild(Transform* child);

  GameObject& owner_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
