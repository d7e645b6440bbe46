#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "sdk/h5audio/IH5AudioToJs.h"
#include "sdk/h5audio/IZeltoH5Audio.h"

namespace game {

// The one way into the mini-game audio service. On first use it picks the implementation from
// the build's channel: a host bridge on the WeChat, Vivo and Oppo mini-game channels, the local
// downloading player on every other. Every operation forwards to it unchanged. Its host
// functions reach the mini-game host, which this build has none of, so each fails with the
// function's name. Lives on the persistent object "ZeltoH5Audio".
class ZeltoH5Audio : public engine::Component, public IZeltoH5Audio, public IH5AudioToJs {
 public:
  static constexpr const char* kObjectName = "ZeltoH5Audio";

  static inline bool LOG_MODE = false;
  static void Log(std::string_view content);

  // Created and initialised on first use, under a lock.
  static ZeltoH5Audio& Instance();

  void PreDownloadAudioFiles(const std::vector<std::string>& urls, Success success, Fail fail) override;
  void GetCacheSizeAsync(CacheSize callback) override;
  void ClearCacheAudioFiles(const std::vector<std::string>& ignores) override;
  float GetVolume(const std::string& url) override;
  float GetCurrentTime(const std::string& url) override;
  float GetClipLength(const std::string& url) override;
  void SetVolume(const std::string& url, float volume) override;
  void SetLoop(const std::string& url, bool loop) override;
  void Play(const std::string& url) override;
  void Pause(const std::string& url) override;
  void Stop(const std::string& url) override;
  void Seek(const std::string& url, float position) override;
  void Destroy(const std::string& url) override;
  void PlayBgm(const std::string& url) override;
  void StopBgm() override;

  float JS_GetVolume(const std::string& url) override;
  float JS_GetCurrentTime(const std::string& url) override;
  float JS_GetClipLength(const std::string& url) override;
  std::int32_t JS_GetCacheSize() override;
  void JS_CallMethod(const std::string& method, const std::string& json) override;

  // The chosen implementation's component (a host bridge or ZeltoH5AudioLocal).
  engine::Component& Implementation() const { return *implementation_; }

 private:
  void Init();
  IZeltoH5Audio& H5Audio() const;

  std::shared_ptr<IH5AudioToJs> host_;
  engine::Ref<engine::Component> implementation_;
};

}  // namespace game
