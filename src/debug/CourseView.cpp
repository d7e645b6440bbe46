#include "debug/CourseView.h"

#include <algorithm>
#include <string>

#include "engine/scene/Object.h"
#include "run/Floor.h"
#include "run/Gem.h"
#include "run/Rail.h"

namespace game {
namespace {

// Half the width across of each obstacle prefab's box.
std::optional<float> ObstacleHalfWidth(const std::string& tag) {
  if (tag == "Block" || tag == "Toge" || tag == "TogeRed" || tag == "TogeSilver") return 1.0f;
  if (tag == "TogeBaby") return 0.5f;
  return std::nullopt;
}

constexpr float kNarrowSlabHalfWidth = 6.0f;
constexpr float kWideSlabHalfWidth = 10.0f;
constexpr float kPlatformLength = 10.0f;  // jump platform and goal line
constexpr float kFoodValue = 3.0f;
constexpr float kGemValue = 2.0f;

}  // namespace

void CourseView::Survey(const std::vector<engine::Object*>& roots) {
  lanes_.clear();
  obstacles_.clear();
  pickups_.clear();
  for (engine::Object* root : roots) {
    if (root != nullptr) Look(*root);
  }
  std::sort(lanes_.begin(), lanes_.end(), [](const Lane& a, const Lane& b) { return a.z0 < b.z0; });
}

void CourseView::Look(engine::Object& object) {
  const glm::vec3 at = object.GetTransform().Position();
  const glm::vec3 scale = object.GetTransform().LocalScale();
  const std::string& tag = object.Tag();
  if (const Rail* rail = object.GetComponent<Rail>()) {
    lanes_.push_back({at.z, at.z + rail->Lenght, at.x, 0.0f, true});
  } else if (const Floor* floor = object.GetComponent<Floor>()) {
    lanes_.push_back({at.z, at.z + floor->Lenght, at.x, kNarrowSlabHalfWidth * scale.x, false});
  } else if (tag == "Floor" && object.GetComponentInParent<Floor>() == nullptr) {
    lanes_.push_back({at.z, at.z + scale.z, at.x, kWideSlabHalfWidth * scale.x, false});
  } else if (tag == "JumpPlatform" || (tag == "Goal" && object.Name() == "GoalLine")) {
    lanes_.push_back({at.z, at.z + kPlatformLength, at.x, kNarrowSlabHalfWidth, false});
  } else if (const auto half = ObstacleHalfWidth(tag)) {
    obstacles_.push_back({&object, *half, 0.0f});
  } else if (tag == "Food") {
    pickups_.push_back({&object, 0.0f, kFoodValue});
  } else if (object.GetComponent<Gem>() != nullptr) {
    pickups_.push_back({&object, 0.0f, kGemValue});
  }
  for (const auto& child : object.GetTransform().Children()) Look(*child);
}

std::optional<CourseView::Lane> CourseView::LaneAt(float z) const {
  const Lane* ahead = nullptr;
  for (const Lane& lane : lanes_) {
    if (lane.z0 <= z && z <= lane.z1) return lane;
    if (lane.z0 > z && (ahead == nullptr || lane.z0 < ahead->z0)) ahead = &lane;
  }
  if (ahead == nullptr) return std::nullopt;
  return *ahead;
}

}  // namespace game
