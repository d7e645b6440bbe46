/*
 * A click only shows the view; TBButton::OnClick is not called.
 */
#include "meta/FollowUsButton.h"

#include "ads/FollowUsView.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(FollowUsButton);

void FollowUsButton::OnClick() { FollowUsView::Show(); }

}  // namespace game
