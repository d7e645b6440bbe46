#pragma once
#include "run/EffectParticle.h"

namespace game {

// Dust puffs that stage data plays at chosen moments: an effect group whose prefab key for its
// list is "pList".
class FxDustEffect : public EffectParticle {
 public:
  void Visit(engine::FieldVisitor& visitor) override;
};

}  // namespace game
