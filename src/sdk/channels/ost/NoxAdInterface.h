#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sdk/channels/ost/NoxAdType.h"

namespace game {

// One advert slot of the Ost channel's advert control: it rotates through the slot's advert
// ids, retries loading every 5 seconds, and stops after ten load failures in a row until a show
// or a close resets the count.
class NoxAdInterface {
 public:
  static constexpr const char* TAG = "OSTSDK-Mini-AD:";
  static constexpr int kReloadSeconds = 5;
  static constexpr int kMaxFailures = 9;

  virtual ~NoxAdInterface() = default;

  void Init(NoxAdType type);
  void loadAD(NoxAdType type);
  // Raises the interface object's result event for the channel's advert type (1 to 7).
  void AdCallback(const std::string& id, std::int32_t adStatus, std::int32_t adType);
  void RewardCallBack(std::int32_t code);

  virtual void OnLoad(bool loads, const std::string& msg);
  virtual void OnShow(bool show, const std::string& msg);
  virtual void OnClose();
  virtual void OnClick() {}
  virtual bool isLoad() { return isload; }
  virtual void load(const std::string& adid) = 0;
  virtual void show() {}
  virtual void show(const std::string& /*msg*/) {}
  virtual void show(float /*posx*/, float /*posy*/) {}
  virtual void hide() = 0;

  std::vector<std::string> bannerAdvertId;
  std::vector<std::string> intersAdvertId;
  std::vector<std::string> incentiveVideoAdvertId;
  std::vector<std::string> nativeBannerAdvertId;
  std::vector<std::string> nativeIntersAdvertId;
  std::vector<std::string> nativeBigPictureAdvertId;
  std::vector<std::string> floatIconAdvertId;
  bool isload = false;
  bool isShow = false;
  std::string adid;
  std::int32_t nextnum = 0;
  std::int32_t failnum = 0;
  NoxAdType adtype = NoxAdType::Splash;

 private:
  const std::vector<std::string>* IdsOf(NoxAdType type) const;

  // The repeating reload holds it weakly, so a slot gone stops its reloads.
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace game
