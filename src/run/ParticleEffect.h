#pragma once

#include "engine/scene/Component.h"

namespace game {

// One particle system of an effect, as the run plays it: each Play restarts it where its object
// stands. It counts its plays; the renderer's particle system takes over the drawing.
class ParticleEffect : public engine::Component {
 public:
  void Play() { ++playCount_; }
  int PlayCount() const { return playCount_; }

 private:
  int playCount_ = 0;
};

}  // namespace game
