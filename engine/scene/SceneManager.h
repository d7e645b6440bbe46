#pragma once
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

struct Scene {
  std::string name;
  int buildIndex = -1;
  bool IsValid() const { return buildIndex >= 0; }
};

// Scenes are listed in <assets>/scenes/scenes.json ([{"name": "Boot", "index": 0}, ...]); each is
// <assets>/scenes/<name>.json. LoadScene takes effect at the end of the frame: every object that
// is not persistent is destroyed (OnDisable, OnDestroy), the scene's objects are made and woken,
// then SceneLoaded fires. A scene that cannot be read is reported and the current one stays.
class SceneManager {
 public:
  static void LoadScene(std::string_view name);
  static void LoadScene(int buildIndex);
  // Loads at once (boot, tools, tests); false when the scene cannot be loaded.
  static bool LoadSceneNow(std::string_view name);
  static bool LoadSceneNow(int buildIndex);
  static const Scene& GetActiveScene();
  static Event<const Scene&>& SceneLoaded();
  // A load that could not happen (unknown scene, unreadable file), with the name asked for. Without
  // a listener the game would wait in the old scene for ever.
  static Event<std::string_view>& SceneLoadFailed();
  static int SceneCountInBuildSettings();

  // The frame loop's end-of-frame step.
  static void ApplyPendingLoad();
  // Forgets the active scene, the scene table, the pending load and the load event handlers.
  static void Reset();
};

}  // namespace engine
