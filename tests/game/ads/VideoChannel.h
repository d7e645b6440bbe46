/*
 * Stands in for the advert channel so that tests can decide its answers. ScopedVideoChannel
 * registers a factory under the channel's class name, the facade creates a VideoChannelSdk from
 * it, and each instance works on one static state that tests read and write directly. That state
 * is reset when a ScopedVideoChannel is constructed, not when an instance is created.
 */
#pragma once
#include <string>

#include "sdk/base/BaseSdk.h"
#include "sdk/facade/SdkClassRegistry.h"

namespace testing_support {

// A channel whose adverts the test decides: a video answers at once (success or failure) or is
// held until the test answers it through heldSuccess / heldFail.
struct VideoChannelState {
  enum class Answer { Success, Fail, Hold };
  bool hasVideo = true;
  bool hasInters = false;
  Answer answer = Answer::Success;
  int videosShown = 0;
  int intersShown = 0;
  int bannersShown = 0;
  // Means something only once bannersShown is above 0.
  game::BannerType lastBanner = game::BannerType::Top;
  game::SdkAction heldSuccess;
  game::SdkAction heldFail;
};

class VideoChannelSdk : public game::BaseSdk {
 public:
  static inline VideoChannelState state;

  void OnCreate() override {}
  // Initialisation succeeds before the call returns, so tests need not wait for it.
  void InitSdk(game::SdkAction success, game::SdkAction) override { success(); }
  bool HasVideo() override { return state.hasVideo; }
  bool HasInters() override { return state.hasInters; }
  // Counts the call but never runs the action it was given.
  void ShowInters(const std::string&, game::SdkAction) override { ++state.intersShown; }
  void ShowBanner(game::BannerType type) override {
    ++state.bannersShown;
    state.lastBanner = type;
  }
  void ShowVideo(const std::string&, game::SdkAction success, game::SdkAction fail) override {
    ++state.videosShown;
    // Success and Fail run the action inside this call, so the caller gets its answer before
    // ShowVideo returns. With Hold both actions are stored, replacing any held from an earlier
    // video.
    if (state.answer == VideoChannelState::Answer::Success) return success();
    if (state.answer == VideoChannelState::Answer::Fail) return fail();
    state.heldSuccess = std::move(success);
    state.heldFail = std::move(fail);
  }
};

// Binds VideoChannelSdk as the build's channel class while it lives.
class ScopedVideoChannel {
 public:
  static constexpr const char* kClass = "Zelto.OstSdk";
  // The previous factory is saved before Register replaces it.
  ScopedVideoChannel() : previous_(game::SdkClassRegistry::Find(kClass)) {
    VideoChannelSdk::state = VideoChannelState{};
    game::SdkClassRegistry::Register(kClass, [] { return std::make_unique<VideoChannelSdk>(); });
  }
  ~ScopedVideoChannel() {
    // An empty factory means the name was free before, so the entry is removed instead of
    // restored.
    if (previous_) {
      game::SdkClassRegistry::Register(kClass, previous_);
    } else {
      game::SdkClassRegistry::Unregister(kClass);
    }
  }
  // A copy would restore the registry a second time when destroyed.
  ScopedVideoChannel(const ScopedVideoChannel&) = delete;
  ScopedVideoChannel& operator=(const ScopedVideoChannel&) = delete;

 private:
  game::SdkClassRegistry::Factory previous_;
};

}  // namespace testing_support
