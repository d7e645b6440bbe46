#pragma once
#include "engine/scene/Component.h"

namespace game {

// The start-up object of the Ost channel: hears the channel's account events and shows the
// splash advert while no account is logged in. One per process; a second copy removes itself
// (at the end of the frame, as the engine destroys objects).
class FirstIn : public engine::Component {
 public:
  static FirstIn* Instance();

  void Awake() override;
  void Init();
};

}  // namespace game
