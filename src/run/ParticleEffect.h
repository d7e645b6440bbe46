#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// An effect as the run plays it: each Play restarts the particle systems of its model where its
// object stands. It counts its plays, which the tests read.
class ParticleEffect : public engine::Component {
 public:
  // Effects that are made to be seen at once (the blood) play as they appear.
  bool playOnAwake = false;

  void Play();
  int PlayCount() const { return playCount_; }

  void Visit(engine::FieldVisitor& visitor) override;
  void Awake() override;

 private:
  int playCount_ = 0;
  // Found afresh at each play (the model may change), into a list pooled effects reuse.
  std::vector<engine::ParticleSystem*> systems_;
};

}  // namespace game
