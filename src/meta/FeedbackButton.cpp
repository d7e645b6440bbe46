/*
 * A click goes straight to the review helper, without calling TBButton::OnClick.
 */
#include "meta/FeedbackButton.h"

#include "ads/TumblyUtils.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(FeedbackButton);

void FeedbackButton::OnClick() { TumblyUtils::OpenReviewURL(); }

}  // namespace game
