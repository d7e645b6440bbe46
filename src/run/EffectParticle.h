#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "run/ParticleEffect.h"

namespace game {

// A pooled hit or eat effect: plays all its particle systems at once.
class EffectParticle : public engine::Component {
 public:
  std::vector<engine::Ref<ParticleEffect>> ParticleList;

  void Play();
  void Visit(engine::FieldVisitor& visitor) override;
};

}  // namespace game
