#pragma once
#include <deque>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

enum class H5AudioActionType { Play = 1, Stop = 2, Pause = 3, Seek = 4 };

struct H5AudioActionData {
  H5AudioActionType ActionType;
  float Param = 0.0f;  // the time, for Seek
};

// One url's player, on a child object of the local service. Until its clip arrives it queues the
// transport actions asked of it and runs them in order once bound. Volume and looping live on the
// audio source, so they hold from the start.
class H5AudioInstance : public engine::Component {
 public:
  static constexpr const char* kObjectPrefix = "H5AudioInstance-";

  static H5AudioInstance& Create(engine::Transform& parent, const std::string& url);

  bool Ready() const { return source_ && source_->Clip() != nullptr; }
  engine::AudioSource& Source() const { return *source_; }

  void Play();
  void Stop();
  void Pause();
  void Seek(float seconds);
  // Seconds, or -1 until the clip is bound.
  float GetCurrentTime() const;
  float GetClipLength() const;
  void BindClip(std::shared_ptr<const engine::AudioClip> clip);
  void DestroyInstance();

 private:
  void Run(const H5AudioActionData& action);

  engine::Ref<engine::AudioSource> source_;
  std::deque<H5AudioActionData> acQueue_;
  bool isPause_ = false;
};

}  // namespace game
