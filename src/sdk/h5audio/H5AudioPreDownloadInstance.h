#pragma once
#include <set>
#include <string>
#include <utility>

#include "sdk/h5audio/IZeltoH5Audio.h"

namespace game {

// Waits for a set of urls: success once all are in, or fail at the first error; after either,
// later answers change nothing.
class H5AudioPreDownloadInstance {
 public:
  H5AudioPreDownloadInstance(std::set<std::string> urls, IZeltoH5Audio::Success success, IZeltoH5Audio::Fail fail)
      : downloading_(std::move(urls)), success_(std::move(success)), fail_(std::move(fail)) {}

  void OnDownloaded(const std::string& url) {
    if (downloading_.erase(url) == 0 || !downloading_.empty()) return;
    const auto success = std::exchange(success_, nullptr);
    fail_ = nullptr;
    if (success) success();
  }

  void OnFailed(const std::string& error) {
    if (downloading_.empty()) return;
    downloading_.clear();
    const auto fail = std::exchange(fail_, nullptr);
    success_ = nullptr;
    if (fail) fail(error);
  }

 private:
  std::set<std::string> downloading_;
  IZeltoH5Audio::Success success_;
  IZeltoH5Audio::Fail fail_;
};

}  // namespace game
