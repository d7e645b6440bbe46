#pragma once
#include "engine/scene/Component.h"

namespace game {

// The publisher's button base: on start it owns the UIButton of its object (adding one when
// missing), replacing every other listener with its own OnClick.
class TBButton : public engine::Component {
 public:
  void Start() override;
  virtual void OnClick() {}
};

}  // namespace game
