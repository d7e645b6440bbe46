#pragma once
#include "app/SceneNavigator.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// Hears of every scene change so the music could follow the scene. This game keeps one piece of
// music throughout, so ChangeBGM leaves it alone.
class AutoBGMSwitcher : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;

  void ChangeBGM(int sceneNo);

 private:
  void ReadCurrentScene();

  engine::Ref<SceneNavigator> navigator_;
  engine::Event<int>::Token sceneLoadedToken_ = 0;
};

}  // namespace game
