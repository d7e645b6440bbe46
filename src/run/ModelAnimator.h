#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

// The character model's animation controller as the run drives it: named triggers and root
// motion. Triggers go on to the model's Animator below it; it also keeps them, oldest first,
// for the tests. While the holder it sits in is rolled head over heels (a looping turn about x),
// the character is curled into its ball; the next trigger stands it up again.
class ModelAnimator : public engine::Component {
 public:
  void SetTrigger(const std::string& name);
  void SetApplyRootMotion(bool applyRootMotion) { applyRootMotion_ = applyRootMotion; }
  bool ApplyRootMotion() const { return applyRootMotion_; }
  // Every trigger set since the model was made, oldest first.
  const std::vector<std::string>& Triggers() const { return triggers_; }

  void Update() override;

 private:
  bool HolderRolls() const;

  std::vector<std::string> triggers_;
  bool applyRootMotion_ = false;
};

}  // namespace game
