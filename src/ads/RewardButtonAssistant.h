#pragma once
#include <functional>
#include <string>

#include "app/ButtonAssistant.h"
#include "engine/core/Event.h"

namespace game {

// Base of every reward-video button: white while it can be pressed, grey while a video is being
// asked for. A subclass asks for the video with RequestRewardVideo and pays in OnVideoSuccess.
class RewardButtonAssistant : public ButtonAssistant {
 public:
  static constexpr const char* kEnabledColor = "#FFFFFF";
  static constexpr const char* kDisabledColor = "#808080";

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnVideoSuccess(bool /*isSuccess*/) {}

  void OnVideoLoaded();
  void EnableMe(bool isEnable);
  // Runs the game's own reward call; its answer reaches OnVideoSuccess before this returns.
  void ShowAdVideo();

 protected:
  // A rewarded video for the placement through the publisher's adapter. onSuccess runs once per
  // successful video, onFailure (when given) once per failed one, and either only while this
  // button still exists (a scene reload in between drops it). False when another video is still
  // running.
  bool RequestRewardVideo(const std::string& placement, std::function<void()> onSuccess,
                          std::function<void()> onFailure = nullptr);

 private:
  void OnVideoComplete(bool isSuccess);
  void StopListeningForCompletion();

  engine::Event<bool>::Token completeToken_ = 0;
  engine::Event<>::Token loadedToken_ = 0;
};

}  // namespace game
