#pragma once
#include <string>

#include "app/SingletonComponentV2.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneManager.h"

namespace game {

// The scene loader every screen change goes through.
class SceneNavigator : public SingletonComponentV2<SceneNavigator> {
 public:
  // Raised with the build index of a scene that has just finished loading.
  engine::Event<int> OnLoadedScene;

  void Init() override;
  void OnDestroy() override;

  // Replaces every loaded scene; the load completes at the end of the frame, so code after the
  // call still runs in the old scene.
  void LoadScene(const std::string& sceneName);
  int CurrentSceneNo() const;
  // Back to the title at normal speed, whatever slowed the run down; nothing without a navigator.
  static void ReturnToTitle();

 private:
  void OnSceneLoaded(int buildIndex);

  engine::Event<const engine::Scene&>::Token sceneLoadedToken_ = 0;
};

}  // namespace game
