/*
 * Plays sounds by url from a cache on disk and downloads those it lacks. CreateOrGetAudio finds or
 * builds the player in Audios, then loads the cached file or calls Download. Requests for one url
 * share one entry in downloadTask_, while requests_ holds the running transfer. A response passes
 * through OnResponse and Keep, or through FailTask, and both ways end in OnDownloadTaskComplete,
 * which hands the result to the waiting handlers. Bgms remembers which urls were started as
 * background music, so that one track can replace another.
 */
#include "sdk/h5audio/ZeltoH5AudioLocal.h"

#include <fmt/format.h>

#include <span>

#include "engine/audio/AudioDecoder.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObjects.h"
#include "sdk/h5audio/H5AudioCache.h"
#include "sdk/h5audio/H5AudioPreDownloadInstance.h"

namespace game {

REGISTER_COMPONENT(ZeltoH5AudioLocal);

namespace {

// Long enough for a few megabytes on a slow phone line; no download may wait forever.
constexpr std::chrono::milliseconds kDownloadTimeout{120000};

// Null tells both callers that the file gave no clip, whether it could not be read or could not be
// decoded.
std::shared_ptr<const engine::AudioClip> Decode(const std::filesystem::path& file, const std::string& url) {
  const auto bytes = engine::Files::ReadAll(file);
  if (!bytes) return nullptr;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
  return engine::AudioDecoder::DecodeBytes(std::span(data, bytes->size()), url);
}

std::string DownloadFailure(const std::string& url, const std::string& error) {
  return "下载失败：url:" + url + "  error:" + error;
}

// The error_code overload does not throw, so an absent or locked file cannot interrupt the failure
// handling around it.
void RemoveQuietly(const std::filesystem::path& file) {
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
}

// The name depends on the url alone, so two transfers of one url would write to the same file. The
// single task per url prevents that, and the file is renamed or removed before its task ends.
std::filesystem::path DownloadingFileOf(const std::string& url) {
  return H5AudioCache::DownloadFolder() / (H5AudioCache::FileName(url) + ".part");
}

}  // namespace

ZeltoH5AudioLocal& ZeltoH5AudioLocal::CreateInstance() {
  // An empty string means success. A failure is only logged, because StartDownload tries to create
  // the folders again for each download.
  if (const std::string error = H5AudioCache::EnsureFolders(); !error.empty()) {
    engine::Log::Error("ZeltoH5Audio: cannot create the audio cache folder {}: {}", H5AudioCache::Folder().string(),
                       error);
  }
  engine::Object* object = engine::Object::Create(kObjectName);
  engine::DontDestroyOnLoad(object);
  return *object->AddComponent<ZeltoH5AudioLocal>();
}

void ZeltoH5AudioLocal::OnDestroy() {
  // Stops transfers that are still running. Their callbacks also test a Ref to this component
  // before using it.
  for (const auto& [url, request] : requests_) engine::WebRequests::Cancel(request);
  requests_.clear();
}

H5AudioInstance& ZeltoH5AudioLocal::CreateOrGetAudio(const std::string& url) {
  // An entry whose object has since been destroyed counts as absent and is overwritten below.
  if (const auto found = Audios.find(url); found != Audios.end() && found->second) return *found->second;
  H5AudioInstance& instance = H5AudioInstance::Create(GetTransform(), url);
  // Must come before loading: a cached clip is bound during this very call, and BindWhenAlive
  // finds the player through Audios. Without the entry the clip would be dropped.
  Audios[url] = &instance;
  if (std::filesystem::exists(H5AudioCache::FileOf(url))) {
    LoadCachedClip(url);
  } else {
    engine::Ref<ZeltoH5AudioLocal> self(this);
    Download(
        url, [self, url](const auto& clip) { if (self) self->BindWhenAlive(url, clip); }, [](const std::string&) {});
  }
  return instance;
}

// A cached file that no longer decodes (damaged on disk) is dropped and fetched afresh.
void ZeltoH5AudioLocal::LoadCachedClip(const std::string& url) {
  const std::filesystem::path file = H5AudioCache::FileOf(url);
  if (auto clip = Decode(file, url)) {
    BindWhenAlive(url, clip);
    return;
  }
  engine::Log::Error("音频加载失败...{} error:the cached file does not decode; downloading it again", url);
  // With the bad file gone, the url counts as not cached again, also for PreDownloadAudioFiles,
  // even if the new download fails.
  RemoveQuietly(file);
  engine::Ref<ZeltoH5AudioLocal> self(this);
  Download(url, [self, url](const auto& clip) { if (self) self->BindWhenAlive(url, clip); }, [](const std::string&) {});
}

// Looks the player up again by url, because Destroy may have removed it while the file was
// loading; the clip is then simply not used.
void ZeltoH5AudioLocal::BindWhenAlive(const std::string& url, const std::shared_ptr<const engine::AudioClip>& clip) {
  const auto found = Audios.find(url);
  if (found != Audios.end() && found->second) found->second->BindClip(clip);
}

void ZeltoH5AudioLocal::Download(const std::string& url, H5AudioDownloadTask::Succeeded success,
                                 H5AudioDownloadTask::Failed fail) {
  // Only the first request for a url inserts an entry. If Play follows a pre-download that is
  // still running, its handlers join that task and no second transfer starts.
  auto [entry, fresh] = downloadTask_.try_emplace(url);
  H5AudioDownloadTask& task = entry->second;
  task.Url = url;
  task.OnSuccessEvent.push_back(std::move(success));
  task.OnFailEvent.push_back(std::move(fail));
  // Comes after both handlers are stored, because StartDownload can fail at once and complete the
  // task. That removes the entry, so task must not be used after this line.
  if (fresh) StartDownload(url);
}

// The checks run from the address to the folders, and each failure ends the task before a request
// is made, so the fail handlers run inside the caller's Download.
void ZeltoH5AudioLocal::StartDownload(const std::string& url) {
  if (!H5AudioCache::IsWebAddress(url)) {
    FailTask(url, DownloadFailure(url, "only http and https addresses are downloaded"));
    return;
  }
  if (!H5AudioCache::SupportedExtension(url)) {
    FailTask(url, kUnsupportedFormat);
    return;
  }
  if (const std::string error = H5AudioCache::EnsureFolders(); !error.empty()) {
    FailTask(url, DownloadFailure(url, "缓存到本地失败：" + H5AudioCache::Folder().string()));
    return;
  }
  engine::WebRequest request;
  request.url = url;
  request.downloadTo = DownloadingFileOf(url);
  request.timeout = kDownloadTimeout;
  engine::Ref<ZeltoH5AudioLocal> self(this);
  requests_[url] = engine::WebRequests::Send(std::move(request), [self, url](const engine::WebResponse& response) {
    if (self) self->OnResponse(url, response);
  });
}

void ZeltoH5AudioLocal::OnResponse(const std::string& url, const engine::WebResponse& response) {
  requests_.erase(url);
  const std::filesystem::path downloaded = DownloadingFileOf(url);
  // Both tests are needed: a transfer can break off after status 200, and an answer such as 404
  // may still arrive completely.
  if (response.statusCode == 200 && response.Succeeded()) {
    Keep(url, downloaded);
    return;
  }
  RemoveQuietly(downloaded);
  // A 404 is reported by its code. Status 0, or a 200 that did not succeed, has no telling code,
  // so the request's own error text is used.
  if (response.statusCode != 200 && response.statusCode != 0) {
    FailTask(url, fmt::format("下载失败：url:{0}  responseCode：{1}", url, response.statusCode));
  } else {
    FailTask(url, DownloadFailure(url, response.error));
  }
}

// Only a whole, playable file enters the cache, and it enters by a rename, so a reader never
// sees it half written.
void ZeltoH5AudioLocal::Keep(const std::string& url, const std::filesystem::path& downloaded) {
  auto clip = Decode(downloaded, url);
  if (!clip) {
    RemoveQuietly(downloaded);
    FailTask(url, DownloadFailure(url, "the answer is not a playable audio file"));
    return;
  }
  const std::filesystem::path file = H5AudioCache::FileOf(url);
  std::error_code error;
  // The folder may have disappeared during the download. The result can be ignored here because
  // the rename below reports the failure.
  H5AudioCache::EnsureFolders();
  std::filesystem::rename(downloaded, file, error);
  if (error) {
    RemoveQuietly(downloaded);
    FailTask(url, DownloadFailure(url, "缓存到本地失败：" + file.string()));
    return;
  }
  // Passes on the clip decoded above, so the waiting players need not read the file again.
  OnDownloadTaskComplete(url, clip, "");
}

void ZeltoH5AudioLocal::FailTask(const std::string& url, const std::string& error) {
  engine::Log::Error("ZeltoH5Audio: {}", error);
  OnDownloadTaskComplete(url, nullptr, error);
}

void ZeltoH5AudioLocal::OnDownloadTaskComplete(const std::string& url,
                                               const std::shared_ptr<const engine::AudioClip>& clip,
                                               const std::string& error) {
  // Takes the task out of the map before its handlers run. A handler that asks for the same url
  // again then starts a new task instead of joining a finished one, and the node stays valid while
  // the map changes.
  auto node = downloadTask_.extract(url);
  if (!node) return;
  node.mapped().InvokeComplete(clip, error);
}

void ZeltoH5AudioLocal::PreDownloadAudioFiles(const std::vector<std::string>& urls, Success success, Fail fail) {
  std::vector<std::string> missing;
  for (const std::string& url : urls) {
    // Keeps each uncached url once, in the order given: for a, b, a with b cached, only a single a
    // remains. A duplicate would add a needless second pair of handlers.
    if (!std::filesystem::exists(H5AudioCache::FileOf(url)) && std::ranges::find(missing, url) == missing.end()) {
      missing.push_back(url);
    }
  }
  if (missing.empty()) {
    if (success) success();
    return;
  }
  // Receives the full set before the first download starts. With two urls, the first arrival
  // leaves one waiting and the second calls success. The handlers share ownership, so the tracker
  // lives as long as one of them does. A failure reports at once but does not stop the other
  // downloads, whose files still enter the cache.
  auto tracker = std::make_shared<H5AudioPreDownloadInstance>(std::set<std::string>(missing.begin(), missing.end()),
                                                              std::move(success), std::move(fail));
  for (const std::string& url : missing) {
    Download(
        url, [tracker, url](const auto&) { tracker->OnDownloaded(url); },
        [tracker](const std::string& error) { tracker->OnFailed(error); });
  }
}

void ZeltoH5AudioLocal::GetCacheSizeAsync(CacheSize callback) {
  if (callback) callback(H5AudioCache::Size());
}

void ZeltoH5AudioLocal::ClearCacheAudioFiles(const std::vector<std::string>& ignores) { H5AudioCache::Clear(ignores); }

// Getters also go through CreateOrGetAudio, so asking about an unknown url creates its player and
// starts loading the sound.
float ZeltoH5AudioLocal::GetVolume(const std::string& url) { return CreateOrGetAudio(url).Source().Volume(); }
float ZeltoH5AudioLocal::GetCurrentTime(const std::string& url) { return CreateOrGetAudio(url).GetCurrentTime(); }
float ZeltoH5AudioLocal::GetClipLength(const std::string& url) { return CreateOrGetAudio(url).GetClipLength(); }
void ZeltoH5AudioLocal::SetVolume(const std::string& url, float volume) {
  CreateOrGetAudio(url).Source().SetVolume(volume);
}
void ZeltoH5AudioLocal::SetLoop(const std::string& url, bool loop) { CreateOrGetAudio(url).Source().SetLoop(loop); }
void ZeltoH5AudioLocal::Play(const std::string& url) { CreateOrGetAudio(url).Play(); }
void ZeltoH5AudioLocal::Pause(const std::string& url) { CreateOrGetAudio(url).Pause(); }
void ZeltoH5AudioLocal::Stop(const std::string& url) { CreateOrGetAudio(url).Stop(); }
void ZeltoH5AudioLocal::Seek(const std::string& url, float position) { CreateOrGetAudio(url).Seek(position); }

void ZeltoH5AudioLocal::Destroy(const std::string& url) {
  // Forgotten here as well, so a later PlayBgm treats the url as new and turns looping on again. A
  // running download is not cancelled; its file can still be cached for the next use.
  Bgms.erase(url);
  const auto found = Audios.find(url);
  if (found == Audios.end()) return;
  if (found->second) found->second->DestroyInstance();
  Audios.erase(found);
}

// Only looks and does not create a player, unlike the operations above. A sound that is still
// loading counts as not playing.
bool ZeltoH5AudioLocal::IsPlaying(const std::string& url) const {
  const auto found = Audios.find(url);
  return found != Audios.end() && found->second && found->second->Ready() && found->second->Source().IsPlaying();
}

// Every other track is stopped even while it still loads, so it cannot start when its clip
// arrives and sound alongside this one.
void ZeltoH5AudioLocal::PlayBgm(const std::string& url) {
  // insert reports true only for a new url, so looping is switched on once and a later
  // SetLoop(url, false) survives further PlayBgm calls.
  if (Bgms.insert(url).second) CreateOrGetAudio(url).Source().SetLoop(true);
  for (const std::string& bgm : Bgms) {
    // Stop would otherwise create a player, and start a download, for a track that has none.
    if (!Audios.contains(bgm)) continue;
    if (bgm != url) {
      Stop(bgm);
    } else if (!IsPlaying(bgm)) {
      // Reached only when the track is silent: a paused one resumes and a stopped one starts over.
      // A track already sounding is left alone, since Play would take it back to zero.
      Play(bgm);
    }
  }
}

void ZeltoH5AudioLocal::StopBgm() {
  // The urls stay in Bgms. For a track still loading, the stop is queued behind its play, so it is
  // stopped again as soon as the clip is bound.
  for (const std::string& bgm : Bgms) Stop(bgm);
}

}  // namespace game
