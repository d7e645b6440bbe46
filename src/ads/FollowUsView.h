#pragma once

namespace game {


// The publisher's follow-us view: an invitation whose button opens the publisher's page.
class FollowUsView {
 public:
  static void Show();
};

}  // namespace game
