#pragma once
#include <string>

#include "app/SingletonComponentV2.h"

namespace game {

// The game's own report sink and native services. In this build nothing leaves the device: a
// report is a log line, and the store page and review prompt have no host to open them.
class CommonNativeManager : public SingletonComponentV2<CommonNativeManager> {
 public:
  void ReportAnalytic(const std::string& key);
  void ShowAppStoreInApp(const std::string& id);
  void ShowReviewPopUp();
};

}  // namespace game
