#pragma once
#include "ads/TBButton.h"

namespace game {

// Opens this game's page in the store, for a review.
class FeedbackButton : public TBButton {
 public:
  void OnClick() override;
};

}  // namespace game
