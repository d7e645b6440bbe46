#pragma once
#include <functional>
#include <optional>

#include "app/RunStatus.h"
#include "app/SingletonComponentV2.h"

namespace game {

// The persistent application manager: built once at start-up, before the first scene, with the
// child "SceneNavigator" and then the children the subsystems above this folder add (the audio's
// "AudioManager", the adverts' "NativeManager"); it saves the profile when the application is
// paused or quits.
class MainManager : public SingletonComponentV2<MainManager> {
 public:
  // Answers the run in progress, or nothing while no run controller exists.
  using RunStatusQuery = std::function<std::optional<RunStatus>()>;

  int PlayerModelIdx = 0;
  int PlayerSpeedPatternIdx = 1;
  int DebugLevelIndex = -1;
  bool prestart = false;

  // Registers CreateSelf to run when the application boots (once, however often it is called).
  // The program calls it; test programs that never ask for it keep an empty world.
  static void RegisterCreateSelf();
  static void CreateSelf();
  // The run controller installs its answer here; an empty query means "no run controller".
  static void SetRunStatusQuery(RunStatusQuery query);
  // Builds one persistent child under the manager; builders run in order of `order` after
  // "SceneNavigator". A subsystem adds its own from a static initialiser, as components register.
  using ChildBuilder = void (*)(engine::Object& manager);
  static bool AddChildBuilder(int order, ChildBuilder build);

  void Init() override;
  void Visit(engine::FieldVisitor& visitor) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void CreateManagerChildren();
  static void TakeBackAbandonedKey();
};

}  // namespace game
