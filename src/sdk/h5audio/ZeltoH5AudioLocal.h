#pragma once
#include <map>
#include <set>
#include <string>

#include "engine/platform/WebRequest.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "sdk/h5audio/H5AudioDownloadTask.h"
#include "sdk/h5audio/H5AudioInstance.h"
#include "sdk/h5audio/IZeltoH5Audio.h"

namespace game {

// The service on builds without a mini-game host: each url is downloaded once through the
// engine's web requests into the audio cache and played by its own H5AudioInstance. Any use of
// a new url, even a query, starts its download. Lives on its own persistent object.
class ZeltoH5AudioLocal : public engine::Component, public IZeltoH5Audio {
 public:
  static constexpr const char* kObjectName = "ZeltoH5AudioLocal";
  static constexpr const char* kUnsupportedFormat = "只支持格式：mp3,wav,aac";

  static ZeltoH5AudioLocal& CreateInstance();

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

  bool IsPlaying(const std::string& url) const;
  std::size_t DownloadsRunning() const { return downloadTask_.size(); }

  void OnDestroy() override;

 private:
  H5AudioInstance& CreateOrGetAudio(const std::string& url);
  void LoadCachedClip(const std::string& url);
  // Joins the url's running download, or starts one; the handlers may run before this returns
  // when the download cannot start at all.
  void Download(const std::string& url, H5AudioDownloadTask::Succeeded success, H5AudioDownloadTask::Failed fail);
  void StartDownload(const std::string& url);
  void OnResponse(const std::string& url, const engine::WebResponse& response);
  void Keep(const std::string& url, const std::filesystem::path& downloaded);
  void OnDownloadTaskComplete(const std::string& url, const std::shared_ptr<const engine::AudioClip>& clip,
                              const std::string& error);
  void FailTask(const std::string& url, const std::string& error);
  void BindWhenAlive(const std::string& url, const std::shared_ptr<const engine::AudioClip>& clip);

  std::map<std::string, engine::Ref<H5AudioInstance>> Audios;
  std::map<std::string, H5AudioDownloadTask> downloadTask_;
  std::map<std::string, engine::WebRequestId> requests_;
  std::set<std::string> Bgms;
};

}  // namespace game
