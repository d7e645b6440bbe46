/*
 * Turns the object tree of a course into flat lists of lanes, obstacles, pickups, holes and stamps
 * that can be queried by place. Survey empties the lists, walks each root through Look, and sorts
 * the lanes by where they start; LaneAt then searches that order. Look files an object and goes on
 * to its children, unless LookAtPiece has claimed the whole piece. The lists are a snapshot,
 * except that a folding floor's place and width are read again at each LaneAt.
 */
#include "debug/CourseView.h"

#include <algorithm>
#include <string>

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "run/Floor.h"
#include "run/FloorScale.h"
#include "run/Gem.h"
#include "run/HoleManager.h"
#include "run/ItemObject.h"
#include "run/Player.h"
#include "run/Rail.h"
#include "run/StampBlock.h"

namespace game {
namespace {

// Half the width across of what stands there, as big as it looks.
float HalfWidthAcross(const engine::Object& object) {
  const auto* box = object.GetComponent<engine::BoxCollider>();
  // Without a box the half width falls back to 0.5. With one, a box 2 wide under a world scale of
  // 1.5 gives 0.5 * 2 * 1.5 = 1.5; fabs keeps a mirrored object's width positive.
  if (box == nullptr) return 0.5f;
  return 0.5f * box->Size().x * std::fabs(object.GetTransform().LossyScale().x);
}

constexpr float kNarrowSlabHalfWidth = 6.0f;
constexpr float kWideSlabHalfWidth = 10.0f;
constexpr float kPlatformLength = 10.0f;  // jump platform and goal line
constexpr float kHoleLength = 12.0f;
constexpr float kFoodValue = 3.0f;
constexpr float kGemValue = 2.0f;
// A key or an item is worth a detour, never a hit.
constexpr float kItemValue = 8.0f;

// A folding floor is where its slab is now, as wide as it is now.
CourseView::Lane Live(CourseView::Lane lane) {
  // An empty slab reference means a lane that does not fold, or a fold whose slab was not found:
  // the surveyed place and width stand.
  if (!lane.slab) return lane;
  const engine::Transform& slab = lane.slab->GetTransform();
  lane.x = slab.Position().x;
  lane.halfWidth = HalfWidthAcross(*lane.slab);
  return lane;
}

}  // namespace

void CourseView::Survey(const std::vector<engine::Object*>& roots) {
  lanes_.clear();
  obstacles_.clear();
  pickups_.clear();
  items_.clear();
  holes_.clear();
  stamps_.clear();
  for (engine::Object* root : roots) {
    if (root != nullptr) Look(*root);
  }
  // LaneAt returns the first lane that holds z, so this order makes the one that starts earlier
  // win where two overlap.
  std::sort(lanes_.begin(), lanes_.end(), [](const Lane& a, const Lane& b) { return a.z0 < b.z0; });
}

bool CourseView::LookAtPiece(engine::Object& object) {
  const glm::vec3 at = object.GetTransform().Position();
  if (object.GetComponent<HoleManager>() != nullptr) {
    lanes_.push_back({at.z, at.z + kHoleLength, at.x, kNarrowSlabHalfWidth, false, {}});
    // Only direct children tagged HOLE count. Look does not descend into this piece, so anything
    // else under it goes unlisted.
    for (const auto& child : object.GetTransform().Children()) {
      if (child->CompareTag("HOLE")) holes_.push_back({child.get(), HalfWidthAcross(*child), 0.0f});
    }
    return true;
  }
  if (const FloorScale* fold = object.GetComponent<FloorScale>()) {
    engine::Object* slab = nullptr;
    if (fold->TwScale) {
      if (auto* box = fold->TwScale->GetObject().GetComponentInChildren<engine::BoxCollider>()) slab = &box->GetObject();
    }
    // The length comes from the piece's own z scale. The x and width stored here serve only while
    // there is no slab to read them from.
    lanes_.push_back({at.z, at.z + object.GetTransform().LocalScale().z, at.x, kNarrowSlabHalfWidth, false, slab});
    return true;
  }
  if (const StampBlock* block = object.GetComponent<StampBlock>()) {
    // Each block takes the row after the last stamp listed, so a block with no stamps uses up no
    // row number and the rows stay 0, 1, 2 without gaps.
    const int row = stamps_.empty() ? 0 : stamps_.back().row + 1;
    for (const auto& stamp : block->TweenList) {
      if (stamp) stamps_.push_back({&stamp->GetObject(), row, HalfWidthAcross(stamp->GetObject())});
    }
    return true;
  }
  return false;
}

void CourseView::Look(engine::Object& object) {
  // A piece claimed as a whole ends the descent here; otherwise its children would be filed a
  // second time as floors or obstacles.
  if (LookAtPiece(object)) return;
  const glm::vec3 at = object.GetTransform().Position();
  const glm::vec3 scale = object.GetTransform().LocalScale();
  const std::string& tag = object.Tag();
  // The first matching branch wins, so an object is filed under one kind at most. A Floor of
  // length 20 at z 30 with x scale 0.5 becomes a lane from 30 to 50 with half width 6 * 0.5 = 3.
  if (const Rail* rail = object.GetComponent<Rail>()) {
    lanes_.push_back({at.z, at.z + rail->Lenght, at.x, 0.0f, true, {}});
  } else if (const Floor* floor = object.GetComponent<Floor>()) {
    lanes_.push_back({at.z, at.z + floor->Lenght, at.x, kNarrowSlabHalfWidth * scale.x, false, {}});
  } else if (tag == "Floor" && object.GetComponentInParent<Floor>() == nullptr) {
    lanes_.push_back({at.z, at.z + scale.z, at.x, kWideSlabHalfWidth * scale.x, false, {}});
  } else if (tag == "JumpPlatform" || (tag == "Goal" && object.Name() == "GoalLine")) {
    lanes_.push_back({at.z, at.z + kPlatformLength, at.x, kNarrowSlabHalfWidth, false, {}});
  } else if (Player::IsObstacleTag(tag)) {
    obstacles_.push_back({&object, HalfWidthAcross(object), 0.0f});
  } else if (tag == "Food") {
    pickups_.push_back({&object, 0.0f, kFoodValue});
  } else if (object.GetComponent<Gem>() != nullptr) {
    pickups_.push_back({&object, 0.0f, kGemValue});
  } else if (ItemObject* item = object.GetComponent<ItemObject>()) {
    pickups_.push_back({&object, 0.0f, kItemValue});
    items_.push_back(item);
  }
  for (const auto& child : object.GetTransform().Children()) Look(*child);
}

std::optional<CourseView::Lane> CourseView::LaneAt(float z) const {
  const Lane* ahead = nullptr;
  for (const Lane& lane : lanes_) {
    // Both ends belong to the lane. With lanes 0 to 10 and 14 to 20, z = 10 gives the first, z =
    // 12 the second as the next ahead, and z = 25 none.
    if (lane.z0 <= z && z <= lane.z1) return Live(lane);
    if (lane.z0 > z && (ahead == nullptr || lane.z0 < ahead->z0)) ahead = &lane;
  }
  if (ahead == nullptr) return std::nullopt;
  return Live(*ahead);
}

}  // namespace game
