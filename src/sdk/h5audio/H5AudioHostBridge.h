#pragma once
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "sdk/h5audio/IH5AudioToJs.h"
#include "sdk/h5audio/IZeltoH5Audio.h"

namespace game {

// Forwards every operation to the mini-game host's audio functions as a named method with a JSON
// argument. The host's replies carry no identifier of the waiting call, so they are read and
// logged but reach no callback. Lives on the persistent object "_ZELTO_H5_AUDIO".
class H5AudioHostBridge : public engine::Component, public IZeltoH5Audio {
 public:
  static constexpr const char* kObjectName = "_ZELTO_H5_AUDIO";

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

  // The host's answer to a pre-download: "call_back_id" and "success" (and "error" on failure).
  void OnPreDownloadAudioFilesCallBack(const std::string& json);

 protected:
  // Whether the host answers the cache size at once (JS_GetCacheSize) or later, by a reply.
  enum class CacheSizeAnswer { AtOnce, ByReply };

  template <typename Bridge>
  static Bridge& Create(std::shared_ptr<IH5AudioToJs> toJs) {
    auto* bridge = engine::Object::Create(kObjectName)->template AddComponent<Bridge>();
    bridge->Bind(std::move(toJs));
    return *bridge;
  }
  virtual CacheSizeAnswer CacheSizeAnswerKind() const { return CacheSizeAnswer::AtOnce; }
  void Send(const std::string& method, const std::string& json);
  static void LogReply(const std::string& method, const std::string& json);

 private:
  void Bind(std::shared_ptr<IH5AudioToJs> toJs);
  void SendForUrl(const std::string& method, const std::string& url);

  std::shared_ptr<IH5AudioToJs> toJs_;
};

}  // namespace game
