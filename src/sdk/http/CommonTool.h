#pragma once
#include <functional>

#include "sdk/config/ChannelName.h"

namespace game {

class CommonTool {
 public:
  using ChannelNameSource = std::function<ChannelName()>;

  // Overseas builds: Google, IOSOverseas, RexaGoogle and IOS_Vrug_Sea always; Ost and
  // Android_Light only when the channel SDK reports the HuaWei_Sea sub-channel. Throws
  // std::runtime_error without the configuration asset.
  static bool IsSeaApp();

  // Where the run-time sub-channel comes from: the facade's bound channel SDK. Until one is set
  // (or after an empty one) the sub-channel is ChannelName::Unknown.
  static void SetChannelNameSource(ChannelNameSource source);
};

}  // namespace game
