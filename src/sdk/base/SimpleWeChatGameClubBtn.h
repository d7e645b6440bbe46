#pragma once
#include <string>

#include "sdk/base/IWeChatGameClubBtn.h"

namespace game {

// The stand-in button of channels without a game club: every call does nothing.
class SimpleWeChatGameClubBtn : public IWeChatGameClubBtn {
 public:
  void Hide() override {}
  void Show() override {}
  void Destroy() override {}
  void SetShareStyle(const std::string& /*title*/, const std::string& /*imageUrl*/,
                     const std::string& /*imageUrlId*/) {}
};

}  // namespace game
