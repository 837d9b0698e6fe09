/*
 * Stores a pose relative to the parent and derives world values by walking up the parent chain on
 * each call. Nothing is cached, so moving a parent needs no update of its children, but a world
 * read costs more the deeper the object sits. World setters convert into the parent's space and
 * store the local result. SetParent keeps the parent link and both child lists in step, which the
 * walks and searches rely on.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

Vec3 Transform::localEulerAngles() const { return Quaternion::ToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const Vec3& d) { localRotation_ = Quaternion::Euler(d); }

Quat Transform::rotation() const {
  Quat q = localRotation_;
  for (Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
  return q;
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  // Multiplies axis by axis and ignores the rotations between levels, so it is exact only while
  // unevenly scaled parents have no rotated children.
  for (Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
  return s;
}

Vec3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
  Vec3 p = localPosition_ + localRotation_ * (localScale_ * local);
  return parent_ ? parent_->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  // Undoes the outermost ancestor first, the reverse of the order in TransformPoint.
  Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vec3 p = glm::inverse(localRotation_) * (inParent - localPosition_);
  // An axis scaled to zero has no inverse; it reads as 0 instead of dividing by zero.
  return {localScale_.x != 0 ? p.x / localScale_.x : 0.0f,
          localScale_.y != 0 ? p.y / localScale_.y : 0.0f,
          localScale_.z != 0 ? p.z / localScale_.z : 0.0f};
}

Vec3 Transform::InverseTransformDirection(const Vec3& world) const {
  return glm::inverse(rotation()) * world;
}

void Transform::SetPosition(const Vec3& p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

void Transform::SetRotation(const Quat& q) {
  // World rotation is parent times local, so the local part is the parent's inverse times the
  // wanted rotation.
  localRotation_ =
      parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : glm::normalize(q);
}

Vec3 Transform::eulerAngles() const { return Quaternion::ToEuler(rotation()); }
void Transform::SetEulerAngles(const Vec3& d) { SetRotation(Quaternion::Euler(d)); }

glm::mat4 Transform::localToWorldMatrix() const {
  glm::mat4 m = glm::mat4_cast(localRotation_);
  // Scaling the rotation's columns applies scale before rotation, the same order as
  // TransformPoint.
  m[0] *= localScale_.x;
  m[1] *= localScale_.y;
  m[2] *= localScale_.z;
  m[3] = glm::vec4(localPosition_, 1.0f);
  return parent_ ? parent_->localToWorldMatrix() * m : m;
}

void Transform::Translate(const Vec3& delta, bool worldSpace) {
  if (worldSpace) {
    SetPosition(position() + delta);
  } else {
    // TransformDirection rotates without scaling, so delta is in world units along the object's
    // own axes.
    SetPosition(position() + TransformDirection(delta));
  }
}

void Transform::Rotate(const Vec3& degrees, bool worldSpace) {
  Quat r = Quaternion::Euler(degrees);
  if (worldSpace) {
    // Multiplying on the left turns about world axes; on the right, as below, about the object's
    // own.
    SetRotation(r * rotation());
  } else {
    localRotation_ = glm::normalize(localRotation_ * r);
  }
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
  Vec3 dir = target - position();
  // A target at the object's own position gives no direction, so the rotation is left alone.
  if (glm::length(dir) > 1e-6f) SetRotation(Quaternion::LookRotation(dir, up));
}

void Transform::DetachChild(Transform* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
  // These four read the old parent chain, so they must come before the links change.
  bool wasActive = owner_.activeInHierarchy();
  Vec3 worldPos = position();
  Quat worldRot = rotation();
  Vec3 worldScale = lossyScale();
  if (parent_) parent_->DetachChild(this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1.0f);
    // A world scale of 2 under a parent scale of 4 becomes 0.5 locally. Under a zero parent scale
    // the world value is kept, as there is nothing to divide by.
    localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                   ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                   ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
  }
  // Comes last, once the links and pose are final, and passes on whether the object was active
  // under its old parent.
  owner_.OnParentChanged(wasActive);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

Transform* Transform::Find(std::string_view path) const {
  std::string_view head = path;
  std::string_view rest;
  if (auto slash = path.find('/'); slash != std::string_view::npos) {
    head = path.substr(0, slash);
    rest = path.substr(slash + 1);
  }
  for (Transform* c : children_) {
    if (c->owner_.name() == head) {
      if (rest.empty()) return c;
      // Siblings may share a name: if this one lacks the rest of the path, the search goes on to
      // the next.
      if (Transform* t = c->Find(rest)) return t;
    }
  }
  return nullptr;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &other) return true;
  }
  return false;
}

void Transform::Walk(const std::function<void(Transform&)>& visit) {
  visit(*this);
  // Copy: a visitor may re-parent children while we walk.
  std::vector<Transform*> kids = children_;
  // The copy is taken after the visit above, so children added by that visit are walked too. It
  // holds plain pointers, so a visitor must not free a transform still to be walked.
  for (Transform* c : kids) c->Walk(visit);
}

}  // namespace engine
