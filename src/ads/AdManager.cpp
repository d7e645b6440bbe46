/*
 * Turns advert outcomes into static events and hands sound pauses on to GameAudio. Listeners
 * subscribe to the events without needing the instance. A builder registered with MainManager
 * during static initialisation creates "NativeManager" and puts CommonNativeManager and then this
 * component on it.
 */
#include "ads/AdManager.h"

#include "ads/CommonNativeManager.h"
#include "app/MainManager.h"
#include "app/SceneObjectExtension.h"
#include "audio/GameAudio.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(AdManager);

void AdManager::ShowRewardVideo() {
  engine::Log::Error("直接给广告成功回调");
  // Listeners must be subscribed before the call, because the answer is raised inside it.
  RewardVideoComplete.Raise(true);
}

// Only the exact text "true" counts as success; "True", "1" or an empty text raise false.
void AdManager::FinishedPlayingMovieAd(const std::string& isSuccess) { RewardVideoComplete.Raise(isSuccess == "true"); }

bool AdManager::CheckCanShowVideo() {
  engine::Log::Error("直接返回不能展示Video");
  return false;
}

void AdManager::FinishInterstial() { InterAdClose.Raise(); }
// Listeners cannot tell this from FinishInterstial: both raise the same event without arguments.
void AdManager::CheatInter() { InterAdClose.Raise(); }
void AdManager::FinishLoadRewardVideo() { RewardVideoLoaded.Raise(); }
void AdManager::CheatReward() { RewardVideoComplete.Raise(true); }
void AdManager::PauseSound() { GameAudio::PauseMusic(); }
void AdManager::ResumeSound() { GameAudio::ResumeMusic(); }

namespace {

// Last under the application manager: the native bridge and the adverts.
[[maybe_unused]] const bool kUnderMainManager = MainManager::AddChildBuilder(2, [](engine::Object& manager) {
  engine::Object* native = SceneObjectExtension::CreateChild(manager, "NativeManager");
  native->AddComponent<CommonNativeManager>();
  native->AddComponent<AdManager>();
});

}  // namespace

}  // namespace game
