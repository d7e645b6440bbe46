#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Lifeline.h"

namespace engine {

class Object;

// Placement of an object: local position, rotation and scale under its parent. The parent owns
// its children, so destroying an object takes its subtree with it. Euler angles are degrees,
// applied about Z, then X, then Y; +Y is up and +Z is forward.
class Transform : public Lifeline {
 public:
  explicit Transform(Object& owner);
  ~Transform();
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Object& GetObject() const { return owner_; }

  glm::vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(glm::vec3 position) {
    localPosition_ = position;
    MarkWorldDirty();
  }
  glm::quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(glm::quat rotation) {
    localRotation_ = glm::normalize(rotation);
    MarkWorldDirty();
  }
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(glm::vec3 degrees);
  glm::vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(glm::vec3 scale) {
    localScale_ = scale;
    MarkWorldDirty();
  }

  glm::vec3 Position() const;
  void SetPosition(glm::vec3 position);
  glm::quat Rotation() const;
  void SetRotation(glm::quat rotation);
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(glm::vec3 degrees);
  glm::vec3 LossyScale() const;

  // Grows each time the world placement changes after someone read it: a reader that keeps the
  // value it saw and reads the world placement again (which cleans it) notices every later move.
  std::uint32_t Moves() const { return moves_; }

  glm::mat4 LocalMatrix() const;
  glm::mat4 LocalToWorldMatrix() const;
  glm::mat4 WorldToLocalMatrix() const;
  glm::vec3 Forward() const;
  glm::vec3 Right() const;
  glm::vec3 Up() const;
  glm::vec3 TransformPoint(glm::vec3 point) const;
  glm::vec3 TransformDirection(glm::vec3 direction) const;
  glm::vec3 InverseTransformPoint(glm::vec3 point) const;
  glm::vec3 InverseTransformDirection(glm::vec3 direction) const;

  Transform* Parent() const { return parent_; }
  // With worldPositionStays the object keeps its world placement; otherwise its local values.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  std::size_t ChildCount() const { return children_.size(); }
  Transform& GetChild(std::size_t index) const;
  std::size_t SiblingIndex() const;
  Transform& Root();
  bool IsChildOf(const Transform& ancestor) const;
  // A direct child by name, or a path of names such as "Rig/Camera".
  Transform* Find(std::string_view path) const;

  // Ownership moves used by the scene machinery.
  void AdoptChild(std::unique_ptr<Object> child);
  std::unique_ptr<Object> ReleaseChild(Object& child);
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  template <typename Predicate>
  void RemoveChildrenIf(Predicate predicate) {
    std::erase_if(children_, [&](const std::unique_ptr<Object>& child) { return predicate(*child); });
  }

 private:
  // A clean transform's ancestors are clean too, so marking can stop at the first dirty one.
  void MarkWorldDirty();

  Object& owner_;
  Transform* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  // Renderers and physics ask for world placement far more often than objects move.
  mutable glm::mat4 localToWorld_{1.0f};
  mutable bool worldDirty_ = true;
  std::uint32_t moves_ = 1;
};

glm::quat QuaternionFromEuler(glm::vec3 degrees);
// Angles in [0, 360), as an inspector shows them.
glm::vec3 EulerFromQuaternion(glm::quat rotation);

}  // namespace engine
