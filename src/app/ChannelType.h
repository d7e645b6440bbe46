#pragma once

namespace game {

// The store or host the build is made for; the scene's GameSetting names it.
enum class ChannelType { Android = 0, Ios = 1, WeiXin = 2, TiKTok = 3, NoAd = 4 };

}  // namespace game
