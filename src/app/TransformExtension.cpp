/*
 * Sets or adds to a transform's vector properties, by axis or whole, turns objects in the 2D plane
 * and lists direct children. Each one-line setter or adder picks a Channel, the getter and setter
 * of one property, and passes it to Put, Add, PutAxis or AddAxis. All four end in Put, so even a
 * one-axis change writes a complete vec3. LookAt2D takes another path: it sets the rotation that
 * GetForwardRotation2D works out.
 */
#include "app/TransformExtension.h"

#include <cmath>

namespace game {
namespace {

using engine::Transform;

// A vector property of a transform, read and written whole.
struct Channel {
  // The getter returns a copy, so a changed component has no effect until the vector goes back
  // through set.
  glm::vec3 (Transform::*get)() const;
  void (Transform::*set)(glm::vec3);
};

// Each pair must name the getter and setter of the same property. All five share one signature, so
// a mixed pair would still compile, and Add would read one property and write another.
constexpr Channel kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Channel kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Channel kLocalScale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Channel kEulerAngles{&Transform::EulerAngles, &Transform::SetEulerAngles};
constexpr Channel kLocalEulerAngles{&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles};

// Indices into glm::vec3, whose operator[] takes 0 for x, 1 for y and 2 for z.
constexpr int kX = 0;
constexpr int kY = 1;
constexpr int kZ = 2;

void Put(Transform& transform, const Channel& channel, glm::vec3 value) { (transform.*channel.set)(value); }

// Reads, sums and writes back: (1, 2, 3) with offset (0, 5, 0) becomes (1, 7, 3).
void Add(Transform& transform, const Channel& channel, glm::vec3 offset) {
  Put(transform, channel, (transform.*channel.get)() + offset);
}

// The other two components are written back as they were read.
void PutAxis(Transform& transform, const Channel& channel, int axis, float value) {
  glm::vec3 current = (transform.*channel.get)();
  current[axis] = value;
  Put(transform, channel, current);
}

// Builds an offset that is zero on the other axes: a value of 2 on kY adds (0, 2, 0).
void AddAxis(Transform& transform, const Channel& channel, int axis, float value) {
  glm::vec3 offset(0.0f);
  offset[axis] = value;
  Add(transform, channel, offset);
}

}  // namespace

// One write for three axes; calling the X, Y and Z setters in turn would read and write the whole
// position three times.
void TransformExtension::SetPosition(Transform& t, float x, float y, float z) { Put(t, kPosition, {x, y, z}); }
void TransformExtension::SetPositionX(Transform& t, float x) { PutAxis(t, kPosition, kX, x); }
void TransformExtension::SetPositionY(Transform& t, float y) { PutAxis(t, kPosition, kY, y); }
void TransformExtension::SetPositionZ(Transform& t, float z) { PutAxis(t, kPosition, kZ, z); }
void TransformExtension::AddPosition(Transform& t, float x, float y, float z) { Add(t, kPosition, {x, y, z}); }
void TransformExtension::AddPositionX(Transform& t, float x) { AddAxis(t, kPosition, kX, x); }
void TransformExtension::AddPositionY(Transform& t, float y) { AddAxis(t, kPosition, kY, y); }
void TransformExtension::AddPositionZ(Transform& t, float z) { AddAxis(t, kPosition, kZ, z); }

void TransformExtension::SetLocalPosition(Transform& t, float x, float y, float z) { Put(t, kLocalPosition, {x, y, z}); }
void TransformExtension::SetLocalPositionX(Transform& t, float x) { PutAxis(t, kLocalPosition, kX, x); }
void TransformExtension::SetLocalPositionY(Transform& t, float y) { PutAxis(t, kLocalPosition, kY, y); }
void TransformExtension::SetLocalPositionZ(Transform& t, float z) { PutAxis(t, kLocalPosition, kZ, z); }
void TransformExtension::AddLocalPosition(Transform& t, float x, float y, float z) { Add(t, kLocalPosition, {x, y, z}); }
void TransformExtension::AddLocalPositionX(Transform& t, float x) { AddAxis(t, kLocalPosition, kX, x); }
void TransformExtension::AddLocalPositionY(Transform& t, float y) { AddAxis(t, kLocalPosition, kY, y); }
void TransformExtension::AddLocalPositionZ(Transform& t, float z) { AddAxis(t, kLocalPosition, kZ, z); }

void TransformExtension::SetLocalScale(Transform& t, float x, float y, float z) { Put(t, kLocalScale, {x, y, z}); }
void TransformExtension::SetLocalScaleX(Transform& t, float x) { PutAxis(t, kLocalScale, kX, x); }
void TransformExtension::SetLocalScaleY(Transform& t, float y) { PutAxis(t, kLocalScale, kY, y); }
void TransformExtension::SetLocalScaleZ(Transform& t, float z) { PutAxis(t, kLocalScale, kZ, z); }
// A sum, not a factor: adding 1 to an x scale of 2 gives 3, half as large again rather than
// double.
void TransformExtension::AddLocalScale(Transform& t, float x, float y, float z) { Add(t, kLocalScale, {x, y, z}); }
void TransformExtension::AddLocalScaleX(Transform& t, float x) { AddAxis(t, kLocalScale, kX, x); }
void TransformExtension::AddLocalScaleY(Transform& t, float y) { AddAxis(t, kLocalScale, kY, y); }
void TransformExtension::AddLocalScaleZ(Transform& t, float z) { AddAxis(t, kLocalScale, kZ, z); }

// One rotation can be described by more than one set of angles. The one-axis setters start from
// whatever EulerAngles reports for the other two, while this one depends on no earlier reading.
void TransformExtension::SetEulerAngles(Transform& t, float x, float y, float z) { Put(t, kEulerAngles, {x, y, z}); }
void TransformExtension::SetEulerAngleX(Transform& t, float x) { PutAxis(t, kEulerAngles, kX, x); }
void TransformExtension::SetEulerAngleY(Transform& t, float y) { PutAxis(t, kEulerAngles, kY, y); }
void TransformExtension::SetEulerAngleZ(Transform& t, float z) { PutAxis(t, kEulerAngles, kZ, z); }
void TransformExtension::AddEulerAngles(Transform& t, float x, float y, float z) { Add(t, kEulerAngles, {x, y, z}); }
void TransformExtension::AddEulerAngleX(Transform& t, float x) { AddAxis(t, kEulerAngles, kX, x); }
void TransformExtension::AddEulerAngleY(Transform& t, float y) { AddAxis(t, kEulerAngles, kY, y); }
void TransformExtension::AddEulerAngleZ(Transform& t, float z) { AddAxis(t, kEulerAngles, kZ, z); }

void TransformExtension::SetLocalEulerAngles(Transform& t, float x, float y, float z) {
  Put(t, kLocalEulerAngles, {x, y, z});
}
void TransformExtension::SetLocalEulerAngleX(Transform& t, float x) { PutAxis(t, kLocalEulerAngles, kX, x); }
void TransformExtension::SetLocalEulerAngleY(Transform& t, float y) { PutAxis(t, kLocalEulerAngles, kY, y); }
void TransformExtension::SetLocalEulerAngleZ(Transform& t, float z) { PutAxis(t, kLocalEulerAngles, kZ, z); }
void TransformExtension::AddLocalEulerAngles(Transform& t, float x, float y, float z) {
  Add(t, kLocalEulerAngles, {x, y, z});
}
void TransformExtension::AddLocalEulerAngleX(Transform& t, float x) { AddAxis(t, kLocalEulerAngles, kX, x); }
void TransformExtension::AddLocalEulerAngleY(Transform& t, float y) { AddAxis(t, kLocalEulerAngles, kY, y); }
void TransformExtension::AddLocalEulerAngleZ(Transform& t, float z) { AddAxis(t, kLocalEulerAngles, kZ, z); }

// Replaces the whole rotation, so any tilt about X or Y is lost.
void TransformExtension::LookAt2D(Transform& self, glm::vec3 target, glm::vec2 forward) {
  self.SetRotation(GetForwardRotation2D(self, target, forward));
}

// The direction to the target, counter-clockwise from +X, less the angle at which forward itself
// points. From (0, 0) to (0, 5) atan2 gives 90 degrees: an up forward needs 90 - 90 = 0, a right
// forward the full 90. A target at the object's own x and y gives atan2(0, 0) = 0, hence -90 for
// up and 0 for right.
glm::quat TransformExtension::GetForwardRotation2D(const Transform& self, glm::vec3 target, glm::vec2 forward) {
  const glm::vec3 toTarget = target - self.Position();
  const float degrees = glm::degrees(std::atan2(toTarget.y, toTarget.x)) - GetForwardDiffPoint(forward);
  // +Z points into the screen.
  return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
}

// The comparison is exact, so an up vector of another length, such as (0, 2), gets 0 like a
// right-facing one.
float TransformExtension::GetForwardDiffPoint(glm::vec2 forward) {
  return forward == glm::vec2(0.0f, 1.0f) ? 90.0f : 0.0f;
}

// The list is a separate vector, so a caller can reparent or add children while looping over it.
// Its pointers own nothing and do not keep a child alive.
std::vector<engine::Object*> TransformExtension::GetChildren(const engine::Object& sceneObject) {
  std::vector<engine::Object*> children;
  for (const auto& child : sceneObject.GetTransform().Children()) children.push_back(child.get());
  return children;
}

}  // namespace game
