/*
 * Answers the channel's calls locally: account calls are logged, and adverts are passed to the
 * slot of their kind in NoxControl. Show and hide calls are recorded before the slot acts, while
 * the flag queries leave no record. Login answers later through the main thread queue and the
 * event slots in _ostSDKInterface, so those must be assigned before the queue is pumped. The
 * sub-channel and the switches are static, so they can be set before the component exists.
 */
#include "sdk/channels/ost/standin/OstSDKManager.h"

#include <utility>

#include "engine/core/MainThreadQueue.h"
#include "engine/scene/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "sdk/channels/ost/standin/HostCallLog.h"
#include "sdk/channels/ost/standin/NoxControl.h"
#include "sdk/channels/ost/standin/OstStandInHost.h"

namespace game {

REGISTER_COMPONENT(OstSDKManager);

namespace {

void Record(std::string_view method, const nlohmann::json& args = nlohmann::json::array()) {
  HostCallLog::Record("OstSDKManager", method, args);
}

SimulatedAdSlot& Slot(NoxAdType type) { return NoxControl::Instance().Slot(type); }

}  // namespace

OstSDKManager& OstSDKManager::Instance() { return OstStandInComponent<OstSDKManager>(); }

// Asking for a slot creates and initializes it, so these five kinds are started before the game
// first asks for them. The splash is left out and gets its slot at the first ShowSplash.
void OstSDKManager::Start() {
  for (const NoxAdType type :
       {NoxAdType::Banner, NoxAdType::Interst, NoxAdType::Reward, NoxAdType::NativeBig, NoxAdType::FloatIcon}) {
    Slot(type);
  }
}

void OstSDKManager::Login() {
  Record("Login");
  const engine::Ref<OstSDKManager> self(this);
  // The answer is posted, so Login returns before OnLoginSuccess runs. The Ref lets the posted
  // task find out that the manager has been destroyed meanwhile and do nothing.
  engine::MainThreadQueue::Post([self] {
    OstSDKManager* manager = self.Get();
    if (manager == nullptr) return;
    // Set before the event, so a handler that reads IsLogin already sees true.
    manager->IsLogin = true;
    if (manager->_ostSDKInterface.OnLoginSuccess) manager->_ostSDKInterface.OnLoginSuccess("{}");
  });
}

void OstSDKManager::submitExtraData(const OSTUserExtraData& record) {
  Record("submitExtraData", nlohmann::json::array({record}));
}

void OstSDKManager::Exit() {
  Record("Exit");
  engine::Application::Quit();
}

void OstSDKManager::ShowSplash(Action showSuccess, Action showFail, Action clicked, Action closed) {
  Record("ShowSplash");
  // The splash has a slot of its own: borrowing the interstitial's put a full-screen advert over
  // the title before the first run and spent the advert the first result screen asks for.
  Slot(NoxAdType::Splash).Present({std::move(showSuccess), std::move(showFail), std::move(clicked),
                                   std::move(closed), nullptr, nullptr});
}

// The argument is only recorded; it does not change which banner is shown.
void OstSDKManager::ShowBanner(const std::string& arg, AdShowCallbacks callbacks) {
  Record("ShowBanner", nlohmann::json::array({arg}));
  Slot(NoxAdType::Banner).Present(std::move(callbacks));
}

void OstSDKManager::HidenBanner() {
  Record("HidenBanner");
  Slot(NoxAdType::Banner).hide();
}

// Asks for the slot's load state now. With the NoFill outcome nothing loads, so callers must
// expect false.
bool OstSDKManager::IsInterFlag() { return Slot(NoxAdType::Interst).isLoad(); }

void OstSDKManager::ShowInters(AdShowCallbacks callbacks) {
  Record("ShowInters");
  Slot(NoxAdType::Interst).Present(std::move(callbacks));
}

bool OstSDKManager::IsBigNativeFlag() { return Slot(NoxAdType::NativeBig).isLoad(); }

void OstSDKManager::ShowBigNative(AdShowCallbacks callbacks) {
  Record("ShowBigNative");
  Slot(NoxAdType::NativeBig).Present(std::move(callbacks));
}

void OstSDKManager::HidenBigNative() {
  Record("HidenBigNative");
  Slot(NoxAdType::NativeBig).hide();
}

// The two reward callbacks overwrite whatever the given set held in those fields; its other four
// entries pass through unchanged.
void OstSDKManager::ShowReward(Action success, Action fail, AdShowCallbacks callbacks) {
  Record("ShowReward");
  callbacks.rewarded = std::move(success);
  callbacks.notRewarded = std::move(fail);
  Slot(NoxAdType::Reward).Present(std::move(callbacks));
}

bool OstSDKManager::IsVideoFlag() { return Slot(NoxAdType::Reward).isLoad(); }

// The position goes into the log only, and the slot is presented without it.
void OstSDKManager::ShowFloatIcon(float posX, float posY, AdShowCallbacks callbacks) {
  Record("ShowFloatIcon", nlohmann::json::array({posX, posY}));
  Slot(NoxAdType::FloatIcon).Present(std::move(callbacks));
}

void OstSDKManager::HidenFloatIcon() {
  Record("HidenFloatIcon");
  Slot(NoxAdType::FloatIcon).hide();
}

bool OstSDKManager::isSupportExit() { return SupportsExit; }

void OstSDKManager::OpenMoreGame() { Record("OpenMoreGame"); }

bool OstSDKManager::getCustomSwitch() { return CustomSwitch; }

// The default of -1 is passed on as it is, so callers must cope with a number outside their
// enumeration.
std::int32_t OstSDKManager::RequestChannelValue() { return SubChannel; }

}  // namespace game
