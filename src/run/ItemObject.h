#pragma once

#include "engine/physics/CollisionListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class Player;

enum class ItemType : int { Magnet = 0, OniMode = 1, Key = 2 };

// A pickup: the magnet, the rampage mode or a key. Used up on the first touch.
class ItemObject : public engine::Component, public engine::CollisionListener {
 public:
  bool wasShoot = false;
  ItemType itemType = ItemType::Magnet;
  engine::Ref<Player> player;

  void Visit(engine::FieldVisitor& visitor) override;
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Apply(Player& taker);
};

}  // namespace game
