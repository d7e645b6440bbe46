#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "sdk/channels/ost/NoxAdType.h"
#include "sdk/channels/ost/standin/SimulatedAdSlot.h"

namespace game {

// The Ost channel SDK's advert control (stand-in): the advert ids of each kind and one slot per
// advert kind, created and started on first use.
class NoxControl : public engine::Component {
 public:
  static NoxControl& Instance();

  // The slot of the kind, created (and Init run) on first use.
  SimulatedAdSlot& Slot(NoxAdType type);

  std::vector<std::string> bannerAdvertId = {"ost_banner_1", "ost_banner_2"};
  std::vector<std::string> intersAdvertId = {"ost_inters_1", "ost_inters_2"};
  std::vector<std::string> incentiveVideoAdvertId = {"ost_video_1", "ost_video_2", "ost_video_3"};
  std::vector<std::string> nativeBannerAdvertId = {"ost_native_banner_1"};
  std::vector<std::string> nativeIntersAdvertId = {"ost_native_inters_1"};
  std::vector<std::string> nativeBigPictureAdvertId = {"ost_native_big_1"};
  std::vector<std::string> floatIconAdvertId = {"ost_float_icon_1"};
  std::int32_t bannerCloseNum = 0;

 private:
  std::map<NoxAdType, std::unique_ptr<SimulatedAdSlot>> slots_;
};

}  // namespace game
