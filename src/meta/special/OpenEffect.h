#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// A short burst where something good happens (an upgrade, a best chest). The burst is an object
// whose tweens and particles replay each time it is shown afresh.
class OpenEffect : public engine::Component {
 public:
  void Visit(engine::FieldVisitor& visitor) override;
  void PlayParticleOnly();

  engine::Ref<engine::Object> MainParticle;
};

}  // namespace game
