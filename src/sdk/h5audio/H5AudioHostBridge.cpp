/*
 * Turns calls of the audio service into named messages with a JSON text and passes them to the
 * host object held in toJs_. Operations without a result go through Send, while volume, time and
 * length are direct calls whose value is returned at once. Bind has to store toJs_ before anything
 * else runs, since it is used without a null check. Replies come back as JSON strings to the
 * OnXxxCallBack methods, which end in LogReply and change no state here.
 */
#include "sdk/h5audio/H5AudioHostBridge.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObjects.h"
#include "sdk/h5audio/H5AudioHostBridges.h"
#include "sdk/h5audio/H5AudioStrings.h"
#include "sdk/http/XJsonObject.h"

namespace game {

REGISTER_COMPONENT(WechatH5Audio);
REGISTER_COMPONENT(VivoH5Audio);
REGISTER_COMPONENT(OppoH5Audio);

namespace {

// Returned by value so that a caller can add its own key: SetVolume puts the volume beside the
// url, and both travel in one JSON object.
XJsonObject UrlArgument(const std::string& url) {
  XJsonObject json;
  json.Set(H5AudioStrings::url, url);
  return json;
}

}  // namespace

// Create calls this right after adding the component. toJs_ has to be stored before INIT is sent,
// because Send calls through it. An exception from the host during INIT leaves through Create, so
// the caller gets no bridge.
void H5AudioHostBridge::Bind(std::shared_ptr<IH5AudioToJs> toJs) {
  engine::DontDestroyOnLoad(&GetObject());
  toJs_ = std::move(toJs);
  Send(H5AudioStrings::INIT, "");
}

void H5AudioHostBridge::Send(const std::string& method, const std::string& json) { toJs_->JS_CallMethod(method, json); }

void H5AudioHostBridge::SendForUrl(const std::string& method, const std::string& url) {
  Send(method, UrlArgument(url).ToJson());
}

// The host gets no callback identifier, so it has nothing to answer these callbacks by.
void H5AudioHostBridge::PreDownloadAudioFiles(const std::vector<std::string>& urls, Success, Fail) {
  XJsonObject json;
  json.Set(H5AudioStrings::urls, urls);
  Send(H5AudioStrings::PRE_DOWNLOAD_AUDIO_FILES, json.ToJson());
}

void H5AudioHostBridge::GetCacheSizeAsync(CacheSize callback) {
  // On this path only the request goes out and the callback is not called; the answer arrives
  // later as a separate reply.
  if (CacheSizeAnswerKind() == CacheSizeAnswer::ByReply) {
    Send(H5AudioStrings::GET_CACHE_SIZE, XJsonObject().ToJson());
    return;
  }
  // Runs the callback before returning. With an empty callback the host is not asked at all. The
  // host's 32-bit count is widened to the 64 bits the callback takes.
  if (callback) callback(static_cast<std::int64_t>(toJs_->JS_GetCacheSize()));
}

void H5AudioHostBridge::ClearCacheAudioFiles(const std::vector<std::string>& ignores) {
  XJsonObject json;
  json.Set(H5AudioStrings::ignores, ignores);
  Send(H5AudioStrings::CLEAR_CACHE_AUDIO, json.ToJson());
}

float H5AudioHostBridge::GetVolume(const std::string& url) { return toJs_->JS_GetVolume(url); }
float H5AudioHostBridge::GetCurrentTime(const std::string& url) { return toJs_->JS_GetCurrentTime(url); }
float H5AudioHostBridge::GetClipLength(const std::string& url) { return toJs_->JS_GetClipLength(url); }

void H5AudioHostBridge::SetVolume(const std::string& url, float volume) {
  XJsonObject json = UrlArgument(url);
  // Widening float to double keeps the float's exact value: 0.5f stays 0.5, but 0.1f becomes about
  // 0.1000000015.
  json.Set(H5AudioStrings::volume, static_cast<double>(volume));
  Send(H5AudioStrings::SET_VOLUME, json.ToJson());
}

void H5AudioHostBridge::SetLoop(const std::string& url, bool loop) {
  XJsonObject json = UrlArgument(url);
  json.Set(H5AudioStrings::loop, loop);
  Send(H5AudioStrings::SET_LOOP, json.ToJson());
}

void H5AudioHostBridge::Play(const std::string& url) { SendForUrl(H5AudioStrings::PLAY, url); }
void H5AudioHostBridge::Pause(const std::string& url) { SendForUrl(H5AudioStrings::PAUSE, url); }
void H5AudioHostBridge::Stop(const std::string& url) { SendForUrl(H5AudioStrings::STOP, url); }

void H5AudioHostBridge::Seek(const std::string& url, float position) {
  XJsonObject json = UrlArgument(url);
  json.Set(H5AudioStrings::position, static_cast<double>(position));
  Send(H5AudioStrings::SEEK, json.ToJson());
}

void H5AudioHostBridge::Destroy(const std::string& url) { SendForUrl(H5AudioStrings::DESTROY, url); }
void H5AudioHostBridge::PlayBgm(const std::string& url) { SendForUrl(H5AudioStrings::PLAY_BGM, url); }
void H5AudioHostBridge::StopBgm() { Send(H5AudioStrings::STOP_BGM, ""); }

void H5AudioHostBridge::OnPreDownloadAudioFilesCallBack(const std::string& json) {
  LogReply(H5AudioStrings::PRE_DOWNLOAD_AUDIO_FILES, json);
}

void H5AudioHostBridge::LogReply(const std::string& method, const std::string& json) {
  // The false argument turns parse exceptions off: malformed text yields a discarded value, which
  // is_object() then rejects together with arrays and plain values.
  const nlohmann::json reply = nlohmann::json::parse(json, nullptr, false);
  // The key must be known to exist before the read below, because operator[] on a const JSON
  // object has no defined result for an absent key.
  if (!reply.is_object() || !reply.contains(H5AudioStrings::call_back_id)) {
    engine::Log::Warning("ZeltoH5Audio: the host's {} reply is unreadable: {}", method, json);
    return;
  }
  // dump() turns an identifier of whatever JSON type into text: the number 7 prints as 7, the
  // string 7 with its quotes.
  engine::Log::Info("ZeltoH5Audio: the host answered {} (call {}); no call waits for it", method,
                    reply[H5AudioStrings::call_back_id].dump());
}

void VivoH5Audio::OnGetCacheSizeCallBack(const std::string& json) { LogReply(H5AudioStrings::GET_CACHE_SIZE, json); }

}  // namespace game
