/*
 * Brings up the publisher's services when its object awakes. Awake sets the log switch before the
 * adapter starts, so the adapter's TumblyLog lines are not dropped, and asks for the banner last.
 */
#include "ads/TumblyManager.h"

#include "ads/TumblyAdManager.h"
#include "ads/TumblyAnalyticsManager.h"
#include "ads/TumblyFpsDisplay.h"
#include "ads/TumblyLog.h"
#include "app/MainManager.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/SceneObjects.h"

namespace game {

REGISTER_COMPONENT(TumblyManager);

void TumblyManager::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("showFps", showFps);
  visitor.Field("isLog", isLog);
}

void TumblyManager::Awake() {
  engine::Log::Info("tumbly manager init");
  isLog = true;
  // Adds no second display when the object already carries one.
  if (showFps && GetComponent<TumblyFpsDisplay>() == nullptr) GetObject().AddComponent<TumblyFpsDisplay>();
  TumblyLog::Start(isLog);
  TumblyAdManager::Instance().Init();
  SendPreStartOnce();
  engine::DontDestroyOnLoad(&GetObject());
  TumblyAdManager::Instance().ShowBanner();
}

// The flag lives on the application manager, so it holds for the whole process.
void TumblyManager::SendPreStartOnce() {
  MainManager* main = MainManager::Instance();
  // Without a MainManager there is nowhere to keep the flag, so the event goes out on each call.
  if (main != nullptr && main->prestart) return;
  TumblyAnalyticsManager::DesignEvent(TumblyLogType::TumblySdk, "Basic", "pre_start", "pre_start");
  if (main != nullptr) main->prestart = true;
}

}  // namespace game
