/*
 * Leaves the start-up scene for "Game" on Start, provided a SceneNavigator instance is found.
 */
#include "app/StartupLoader.h"

#include "app/SceneNavigator.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(StartupLoader);

void StartupLoader::Start() {
  if (SceneNavigator* navigator = SceneNavigator::Instance()) navigator->LoadScene("Game");
}

}  // namespace game
