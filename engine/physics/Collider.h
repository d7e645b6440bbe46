#pragma once
#include <glm/vec3.hpp>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsHandles.h"
#include "engine/physics/PhysicsPose.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;

// Base of the box, sphere and capsule colliders. The component's enabled flag is the collider's:
// a disabled collider (or one on an inactive object) takes no part in contacts or queries, and
// switching it off ends its contacts with an exit. Its size follows the object's world scale,
// and its layer the object's layer. It joins the nearest rigidbody on its object or above;
// without one it is static and follows its transform, teleporting.
class Collider : public Component {
 public:
  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool isTrigger);
  glm::vec3 Center() const { return center_; }
  void SetCenter(glm::vec3 center);
  Rigidbody* AttachedRigidbody() const { return body_; }

  void Visit(FieldVisitor& visitor) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Physics machinery.
  PhysicsUserId UserId() const { return userId_; }
  ColliderHandle Handle() const { return handle_; }
  // Joins the nearest live rigidbody above (other than `leaving`) or becomes static.
  void FindBody(const Rigidbody* leaving = nullptr);
  // Pushes scale, layer and placement changes of the transform into the world.
  void SyncToWorld();

 protected:
  // The authored shape, with negative sizes already refused.
  virtual ColliderShape Shape() const = 0;
  void ShapeChanged();
  // Negative sizes cannot be simulated: log and use zero instead.
  float CheckedSize(float value, const char* field) const;

 private:
  // World placement when static, placement relative to the body otherwise.
  PhysicsPose PoseWanted() const;
  void Attach(Rigidbody* body);

  bool isTrigger_ = false;
  glm::vec3 center_{0.0f};

  PhysicsUserId userId_ = 0;
  ColliderHandle handle_;
  Rigidbody* body_ = nullptr;
  PhysicsPose pose_;
  glm::vec3 scale_{1.0f};
  // The transform's Moves() when pose and scale were last matched; most colliders never move.
  std::uint32_t seenMoves_ = 0;
  int layer_ = 0;
};

}  // namespace engine
