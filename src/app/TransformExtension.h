/*
 * Offers static helpers that read and write the transform they are given and hold no state of
 * their own. Position, local position, local scale, Euler angles and local Euler angles get eight
 * each: a set and an add for the whole vector and for each axis. A set discards earlier adds on
 * the axes it covers, so the order of calls matters. LookAt2D applies the result of
 * GetForwardRotation2D, which in turn uses GetForwardDiffPoint.
 */
#pragma once
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace game {

// One-axis and whole-vector setters and adders on a transform, the 2D facing helpers and the
// direct children of an object. Angles are degrees.
class TransformExtension {
 public:
  static void SetPosition(engine::Transform& transform, float x, float y, float z);
  // Reads the position, replaces x and writes it all back, so y and z stay as read.
  static void SetPositionX(engine::Transform& transform, float x);
  static void SetPositionY(engine::Transform& transform, float y);
  static void SetPositionZ(engine::Transform& transform, float z);
  // Plain vector addition: the object's own rotation does not turn the offset.
  static void AddPosition(engine::Transform& transform, float x, float y, float z);
  static void AddPositionX(engine::Transform& transform, float x);
  static void AddPositionY(engine::Transform& transform, float y);
  static void AddPositionZ(engine::Transform& transform, float z);

  static void SetLocalPosition(engine::Transform& transform, float x, float y, float z);
  static void SetLocalPositionX(engine::Transform& transform, float x);
  static void SetLocalPositionY(engine::Transform& transform, float y);
  static void SetLocalPositionZ(engine::Transform& transform, float z);
  // The offset is added to LocalPosition, so it counts in local coordinates, not in those of
  // AddPosition.
  static void AddLocalPosition(engine::Transform& transform, float x, float y, float z);
  static void AddLocalPositionX(engine::Transform& transform, float x);
  static void AddLocalPositionY(engine::Transform& transform, float y);
  static void AddLocalPositionZ(engine::Transform& transform, float z);

  static void SetLocalScale(engine::Transform& transform, float x, float y, float z);
  static void SetLocalScaleX(engine::Transform& transform, float x);
  static void SetLocalScaleY(engine::Transform& transform, float y);
  static void SetLocalScaleZ(engine::Transform& transform, float z);
  // Adds to the scale instead of multiplying it, so an offset of 0 changes nothing and -1 on a
  // scale of 1 gives 0.
  static void AddLocalScale(engine::Transform& transform, float x, float y, float z);
  static void AddLocalScaleX(engine::Transform& transform, float x);
  static void AddLocalScaleY(engine::Transform& transform, float y);
  static void AddLocalScaleZ(engine::Transform& transform, float z);

  static void SetEulerAngles(engine::Transform& transform, float x, float y, float z);
  static void SetEulerAngleX(engine::Transform& transform, float x);
  static void SetEulerAngleY(engine::Transform& transform, float y);
  static void SetEulerAngleZ(engine::Transform& transform, float z);
  // Angles are summed as plain numbers, not combined as rotations, and not wrapped here: 20 added
  // to a reading of 350 is passed on as 370.
  static void AddEulerAngles(engine::Transform& transform, float x, float y, float z);
  static void AddEulerAngleX(engine::Transform& transform, float x);
  static void AddEulerAngleY(engine::Transform& transform, float y);
  static void AddEulerAngleZ(engine::Transform& transform, float z);

  static void SetLocalEulerAngles(engine::Transform& transform, float x, float y, float z);
  static void SetLocalEulerAngleX(engine::Transform& transform, float x);
  static void SetLocalEulerAngleY(engine::Transform& transform, float y);
  static void SetLocalEulerAngleZ(engine::Transform& transform, float z);
  static void AddLocalEulerAngles(engine::Transform& transform, float x, float y, float z);
  static void AddLocalEulerAngleX(engine::Transform& transform, float x);
  static void AddLocalEulerAngleY(engine::Transform& transform, float y);
  static void AddLocalEulerAngleZ(engine::Transform& transform, float z);

  // Turns the object in the screen plane so that its forward (up (0, 1) or right) faces target.
  static void LookAt2D(engine::Transform& self, glm::vec3 target, glm::vec2 forward);
  // Only computes, leaving self as it is, so a caller can blend towards the result instead of
  // snapping to it as LookAt2D does. The turn is about Z alone, and the target's z has no effect.
  static glm::quat GetForwardRotation2D(const engine::Transform& self, glm::vec3 target, glm::vec2 forward);
  // 90 for an up-facing forward (0, 1), 0 for any other.
  static float GetForwardDiffPoint(glm::vec2 forward);

  // Direct children only, in the transform's order; empty when there are none.
  static std::vector<engine::Object*> GetChildren(const engine::Object& sceneObject);
};

}  // namespace game
