/*
 * Shows a popup with the translated invitation and gives it a callback that opens the page.
 */
#include "ads/FollowUsView.h"

#include "ads/PopupView.h"
#include "ads/TumblyUtils.h"
#include "app/Localization.h"

namespace game {

void FollowUsView::Show() {
  PopupView::Show([] { TumblyUtils::OpenURL(TumblyUtils::kFollowUsUrl); }, true,
                         Localization::Translate("Tumbly/FollowUs"), true);
}

}  // namespace game
