/*
 * Runs the start-up sequence from Awake: Init, then Login, then the game scene. A failure of
 * either step goes to Rertry, which starts again from Init after a delay, and a missing
 * implementation goes to PlayWithoutChannel.
 */
#include "sdk/facade/ZeltoManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/RoutineWaits.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "sdk/facade/ZeltoSdk.h"

namespace game {

REGISTER_COMPONENT(ZeltoManager);

namespace {

// The facade's implementation, or null when its binding failed (the reason is logged).
BaseSdk* BoundSdk() {
  try {
    return ZeltoSdk::Instance().Sdk();
  } catch (const std::exception& error) {
    engine::Log::Error("[ZeltoSdk] {}", error.what());
    return nullptr;
  }
}

}  // namespace

void ZeltoManager::Awake() { Init(); }

void ZeltoManager::Init() {
  BaseSdk* sdk = BoundSdk();
  if (sdk == nullptr) {
    PlayWithoutChannel();
    return;
  }
  // The callbacks may run after this component is gone, so they hold a Ref and test it before
  // using the component.
  const engine::Ref<ZeltoManager> self(this);
  sdk->InitSdk(
      [self] {
        engine::Log::Info("zeltosdk初始化成功");
        if (self) self->Login();
      },
      [self] {
        engine::Log::Info("zeltosdk初始化失败，尝试重新初始化");
        if (self) self->Rertry();
      });
}

void ZeltoManager::Login() {
  BaseSdk* sdk = BoundSdk();
  if (sdk == nullptr) {
    PlayWithoutChannel();
    return;
  }
  const engine::Ref<ZeltoManager> self(this);
  sdk->Login(
      [] {
        engine::Log::Info("登录成功");
        IsLogin = true;
        engine::SceneManager::LoadScene(kGameScene);
      },
      [self] {
        engine::Log::Info("登录失败，尝试重新登录");
        if (self) self->Rertry();
      });
}

void ZeltoManager::PlayWithoutChannel() {
  engine::Log::Error("[ZeltoManager] no channel SDK is bound; the game starts without its channel");
  engine::SceneManager::LoadScene(kGameScene);
}

void ZeltoManager::Rertry() {
  // Two failures close together would otherwise leave two routines waiting, each calling Init.
  if (retryCo_) StopRoutine(*retryCo_);
  retryCo_ = StartRoutine(DelayRetry());
}

engine::Routine ZeltoManager::DelayRetry() {
  co_await engine::WaitForSeconds(kRetrySeconds);
  // Cleared before Init, because an Init that fails at once calls Rertry, which would otherwise
  // stop this routine while it is still running.
  retryCo_.reset();
  Init();
}

}  // namespace game
