#pragma once
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "debug/StampWatch.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
}

namespace game {

class ItemObject;

// What the autoplay bot sees of a course, as a player's eyes would: the surfaces the ball can
// roll on, the obstacles and the pickups (food, gems, keys and items), each with its place in the world.
class CourseView {
 public:
  // A stretch of course: from z0 to z1 the ball may roll within x ± halfWidth (0 on rails,
  // which the ball has to ride along their centre).
  struct Lane {
    float z0 = 0.0f;
    float z1 = 0.0f;
    float x = 0.0f;
    float halfWidth = 0.0f;
    bool isRail = false;
    // A folding floor: its slab, whose place and width are read as they are at the moment.
    engine::Ref<engine::Object> slab;
  };
  struct Thing {
    engine::Ref<engine::Object> object;
    float halfWidth = 0.0f;  // obstacles and holes: half their size across; pickups: 0
    float value = 0.0f;      // pickups: how much the bot wants it
  };

  // Looks over every object under the given roots (the stage and its goal).
  void Survey(const std::vector<engine::Object*>& roots);

  // The lane under z, or the next one ahead when z is over a gap.
  std::optional<Lane> LaneAt(float z) const;
  const std::vector<Thing>& Obstacles() const { return obstacles_; }
  const std::vector<Thing>& Pickups() const { return pickups_; }
  // The keys and items (magnet, rampage) among the pickups, to tell which were taken.
  const std::vector<engine::Ref<ItemObject>>& Items() const { return items_; }
  // Pits the ball's centre has to keep off.
  const std::vector<Thing>& Holes() const { return holes_; }
  // Stamps in rows; whether one is in the way depends on when the ball gets there.
  const std::vector<StampWatch::Stamp>& Stamps() const { return stamps_; }

 private:
  void Look(engine::Object& object);
  // Pieces read as a whole, children included; false for anything else.
  bool LookAtPiece(engine::Object& object);

  std::vector<Lane> lanes_;
  std::vector<Thing> obstacles_;
  std::vector<Thing> pickups_;
  std::vector<engine::Ref<ItemObject>> items_;
  std::vector<Thing> holes_;
  std::vector<StampWatch::Stamp> stamps_;
};

}  // namespace game
