/*
 * Gives the program one audio facade and sends its operations on to an implementation chosen by
 * channel. Instance() creates the component and runs Init, which makes the host object, builds the
 * implementation around it and stores the result. Service calls then pass through H5Audio(), which
 * throws if no implementation was stored. The JS_ functions take another path: they go straight to
 * host_ and do not need an implementation.
 */
#include "sdk/h5audio/ZeltoH5Audio.h"

#include <mutex>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObjects.h"
#include "sdk/config/AppConfig.h"
#include "sdk/h5audio/AbsentH5AudioHost.h"
#include "sdk/h5audio/H5AudioHostBridges.h"
#include "sdk/h5audio/ZeltoH5AudioLocal.h"

namespace game {

REGISTER_COMPONENT(ZeltoH5Audio);

namespace {

// A function-local static is built on first call, so it does not depend on the order in which
// static objects of other source files are initialised.
engine::Ref<ZeltoH5Audio>& Singleton() {
  static engine::Ref<ZeltoH5Audio> instance;
  return instance;
}

std::mutex& SingletonLock() {
  static std::mutex lock;
  return lock;
}

// Only the bridges take the host; the local player, used for each channel not named here, does
// without it.
engine::Component& CreateImplementation(AppChannel channel, const std::shared_ptr<IH5AudioToJs>& host) {
  switch (channel) {
    case AppChannel::WeChat:
    case AppChannel::WeChat_Elm:
    case AppChannel::WeChat_KSDK: return WechatH5Audio::CreateInstance(host);
    case AppChannel::VivoMini:
    case AppChannel::Vivo_Elm:
    case AppChannel::Vivo_KSDK: return VivoH5Audio::CreateInstance(host);
    case AppChannel::OppoMini:
    case AppChannel::Oppo_Elm:
    case AppChannel::Oppo_KSDK: return OppoH5Audio::CreateInstance(host);
    default: return ZeltoH5AudioLocal::CreateInstance();
  }
}

}  // namespace

void ZeltoH5Audio::Log(std::string_view content) {
  if (LOG_MODE) engine::Log::Info("##ZeltoH5Audio:{}", content);
}

ZeltoH5Audio& ZeltoH5Audio::Instance() {
  if (ZeltoH5Audio* known = Singleton().Get()) return *known;
  const std::lock_guard guard(SingletonLock());
  // A thread that had to wait for the lock finds here the instance that another one created
  // meanwhile, and does not create a second.
  if (ZeltoH5Audio* known = Singleton().Get()) return *known;
  ZeltoH5Audio* created = engine::Object::Create(kObjectName)->AddComponent<ZeltoH5Audio>();
  // Stored before Init runs. If Init throws, later calls get this same facade, and its operations
  // report the absent implementation. A call to Instance() from within Init also returns at the
  // first check instead of locking the mutex a second time.
  Singleton() = created;
  created->Init();
  return *created;
}

void ZeltoH5Audio::Init() {
  engine::DontDestroyOnLoad(&GetObject());
  // Has to exist before the implementation is created, because a bridge sends INIT to it during
  // its own creation.
  host_ = std::make_shared<AbsentH5AudioHost>();
  engine::Component& implementation = CreateImplementation(AppConfig::CHANNEL(), host_);
  engine::DontDestroyOnLoad(&implementation.GetObject());
  // Assigned last, so an exception from the creation above leaves it empty, which is what
  // H5Audio() tests.
  implementation_ = &implementation;
}

// A host bridge whose host is missing fails while it starts, leaving the facade without one.
IZeltoH5Audio& ZeltoH5Audio::H5Audio() const {
  if (!implementation_) throw std::runtime_error("ZeltoH5Audio has no implementation: its host bridge did not start");
  // Component and IZeltoH5Audio are unrelated bases of the same object, so only a dynamic_cast can
  // go from one to the other. It throws std::bad_cast if the component does not implement the
  // service.
  return dynamic_cast<IZeltoH5Audio&>(*implementation_);
}

void ZeltoH5Audio::PreDownloadAudioFiles(const std::vector<std::string>& urls, Success success, Fail fail) {
  H5Audio().PreDownloadAudioFiles(urls, std::move(success), std::move(fail));
}
void ZeltoH5Audio::GetCacheSizeAsync(CacheSize callback) { H5Audio().GetCacheSizeAsync(std::move(callback)); }
void ZeltoH5Audio::ClearCacheAudioFiles(const std::vector<std::string>& ignores) {
  H5Audio().ClearCacheAudioFiles(ignores);
}
float ZeltoH5Audio::GetVolume(const std::string& url) { return H5Audio().GetVolume(url); }
float ZeltoH5Audio::GetCurrentTime(const std::string& url) { return H5Audio().GetCurrentTime(url); }
float ZeltoH5Audio::GetClipLength(const std::string& url) { return H5Audio().GetClipLength(url); }
void ZeltoH5Audio::SetVolume(const std::string& url, float volume) { H5Audio().SetVolume(url, volume); }
void ZeltoH5Audio::SetLoop(const std::string& url, bool loop) { H5Audio().SetLoop(url, loop); }
void ZeltoH5Audio::Play(const std::string& url) { H5Audio().Play(url); }
void ZeltoH5Audio::Pause(const std::string& url) { H5Audio().Pause(url); }
void ZeltoH5Audio::Stop(const std::string& url) { H5Audio().Stop(url); }
void ZeltoH5Audio::Seek(const std::string& url, float position) { H5Audio().Seek(url, position); }
void ZeltoH5Audio::Destroy(const std::string& url) { H5Audio().Destroy(url); }
void ZeltoH5Audio::PlayBgm(const std::string& url) { H5Audio().PlayBgm(url); }
void ZeltoH5Audio::StopBgm() { H5Audio().StopBgm(); }

float ZeltoH5Audio::JS_GetVolume(const std::string& url) { return host_->JS_GetVolume(url); }
float ZeltoH5Audio::JS_GetCurrentTime(const std::string& url) { return host_->JS_GetCurrentTime(url); }
float ZeltoH5Audio::JS_GetClipLength(const std::string& url) { return host_->JS_GetClipLength(url); }
std::int32_t ZeltoH5Audio::JS_GetCacheSize() { return host_->JS_GetCacheSize(); }
void ZeltoH5Audio::JS_CallMethod(const std::string& method, const std::string& json) {
  // Logged before the call, so with LOG_MODE on the message is recorded even when the host throws.
  Log(method + " " + json);
  host_->JS_CallMethod(method, json);
}

}  // namespace game
