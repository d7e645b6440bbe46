#pragma once
#include "ads/TBButton.h"

namespace game {

// Shows the publisher's invitation to follow them.
class FollowUsButton : public TBButton {
 public:
  void OnClick() override;
};

}  // namespace game
