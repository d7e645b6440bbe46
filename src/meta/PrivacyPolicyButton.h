#pragma once
#include "ads/TBButton.h"

namespace game {

// The privacy policy's place on the settings screen; this build has no page to open.
class PrivacyPolicyButton : public TBButton {
 public:
  void OnClick() override;
};

}  // namespace game
