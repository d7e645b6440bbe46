#pragma once

namespace game {

// The host's game-club button, as a channel creates it.
class IWeChatGameClubBtn {
 public:
  virtual ~IWeChatGameClubBtn() = default;
  virtual void Hide() = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
};

}  // namespace game
