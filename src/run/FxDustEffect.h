#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "run/ParticleEffect.h"

namespace game {

// Dust puffs that stage data plays at chosen moments.
class FxDustEffect : public engine::Component {
 public:
  std::vector<engine::Ref<ParticleEffect>> pList;

  void Play();
  void Visit(engine::FieldVisitor& visitor) override;
};

}  // namespace game
