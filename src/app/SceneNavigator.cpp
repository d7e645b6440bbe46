/*
 * Loads scenes by name and passes each finished load on to OnLoadedScene, from a subscription made
 * in Init and dropped in OnDestroy.
 */
#include "app/SceneNavigator.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(SceneNavigator);

void SceneNavigator::Init() {
  SingletonComponentV2::Init();
  sceneLoadedToken_ = engine::SceneManager::SceneLoaded().Add(
      [this](const engine::Scene& scene) { OnSceneLoaded(scene.buildIndex); });
}

void SceneNavigator::OnDestroy() {
  // A zero token means Init never subscribed, so there is nothing to remove.
  if (sceneLoadedToken_ != 0) engine::SceneManager::SceneLoaded().Remove(sceneLoadedToken_);
}

void SceneNavigator::LoadScene(const std::string& sceneName) { engine::SceneManager::LoadScene(sceneName); }

void SceneNavigator::ReturnToTitle() {
  // Set before the navigator is looked up, so normal speed returns even when there is none.
  engine::Time::SetTimeScale(1.0f);
  if (SceneNavigator* navigator = Instance()) navigator->LoadScene("Game");
}

int SceneNavigator::CurrentSceneNo() const { return engine::SceneManager::GetActiveScene().buildIndex; }

void SceneNavigator::OnSceneLoaded(int buildIndex) {
  if (OnLoadedScene.HasSubscribers()) OnLoadedScene.Raise(buildIndex);
}

}  // namespace game
