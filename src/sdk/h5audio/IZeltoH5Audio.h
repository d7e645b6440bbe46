/*
 * Declares the audio operations shared by the facade, the host bridges and the local player, so
 * callers need not know which of them does the work.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

// The URL-addressed audio service for mini-game code: a URL names one sound everywhere.
class IZeltoH5Audio {
 public:
  using Success = std::function<void()>;
  using Fail = std::function<void(const std::string& error)>;
  using CacheSize = std::function<void(std::int64_t bytes)>;

  virtual ~IZeltoH5Audio() = default;

  // The local player may run either callback before this returns: success when all urls are
  // cached, fail when an address is refused.
  virtual void PreDownloadAudioFiles(const std::vector<std::string>& urls, Success success, Fail fail) = 0;
  virtual void GetCacheSizeAsync(CacheSize callback) = 0;
  // No ignores (or an empty list) clears everything.
  virtual void ClearCacheAudioFiles(const std::vector<std::string>& ignores) = 0;
  virtual float GetVolume(const std::string& url) = 0;
  // The local player answers -1 for time and length until the clip is bound.
  virtual float GetCurrentTime(const std::string& url) = 0;
  virtual float GetClipLength(const std::string& url) = 0;
  virtual void SetVolume(const std::string& url, float volume) = 0;
  virtual void SetLoop(const std::string& url, bool loop) = 0;
  virtual void Play(const std::string& url) = 0;
  virtual void Pause(const std::string& url) = 0;
  virtual void Stop(const std::string& url) = 0;
  virtual void Seek(const std::string& url, float position) = 0;
  // Locally, a later call with the same url builds a new player.
  virtual void Destroy(const std::string& url) = 0;
  virtual void PlayBgm(const std::string& url) = 0;
  virtual void StopBgm() = 0;
};

}  // namespace game
