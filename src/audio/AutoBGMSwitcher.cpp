#include "audio/AutoBGMSwitcher.h"

#include <functional>

#include "app/ComponentExtension.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {
namespace {

// Lets the scene that is starting settle before its number is read.
constexpr float kFirstReadDelay = 0.01f;

}  // namespace

REGISTER_COMPONENT(AutoBGMSwitcher);

void AutoBGMSwitcher::Start() {
  StartRoutine(ComponentExtension::DelayMethod(*this, kFirstReadDelay, std::function<void()>([this] { ReadCurrentScene(); })));
  navigator_ = SceneNavigator::Instance();
  if (navigator_) sceneLoadedToken_ = navigator_->OnLoadedScene.Add([this](int sceneNo) { ChangeBGM(sceneNo); });
}

void AutoBGMSwitcher::OnDestroy() {
  if (navigator_) navigator_->OnLoadedScene.Remove(sceneLoadedToken_);
}

void AutoBGMSwitcher::ReadCurrentScene() {
  if (SceneNavigator* navigator = SceneNavigator::Instance()) ChangeBGM(navigator->CurrentSceneNo());
}

// One piece of music for every scene: nothing to switch.
void AutoBGMSwitcher::ChangeBGM(int /*sceneNo*/) {}

}  // namespace game
