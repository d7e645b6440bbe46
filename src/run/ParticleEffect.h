#pragma once

#include "engine/scene/Component.h"

namespace game {

// One particle system of an effect, as the run plays it: each Play restarts it where its object
// stands. It counts its plays; the renderer's particle system takes over the drawing.
class ParticleEffect : public engine::Component {
 public:
  // Effects that are made to be seen at once (the blood) play as they appear.
  bool playOnAwake = false;

  void Play() { ++playCount_; }
  int PlayCount() const { return playCount_; }

  void Visit(engine::FieldVisitor& visitor) override;
  void Awake() override;

 private:
  int playCount_ = 0;
};

}  // namespace game
