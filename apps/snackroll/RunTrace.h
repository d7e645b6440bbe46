#pragma once
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/scene/Ref.h"

namespace game {
class GameManager;
class Player;
}  // namespace game

namespace app {

// --trace FILE.jsonl: at the end of every frame of a run being played (state Playing or Ending)
// one JSON line with the ball's place in the world and on the screen:
//   {"frame": 312, "t": 5.200, "state": "Playing", "pos": [x, y, z], "size": 2.5, "screen": [sx, sy]}
// frame counts from the program's start, t is game seconds, size the ball's scale, and screen the
// main camera's pixels with the origin at the bottom left (as --script takes them). Each line is
// flushed, so a trace read after a crash ends at the last whole frame.
class RunTrace final : public engine::EngineSystem {
 public:
  // Null, with the reason in `error`, when the file cannot be made.
  static std::unique_ptr<RunTrace> Open(const std::string& path, std::string& error);

  void OnFrameEnd() override;

 private:
  explicit RunTrace(std::ofstream out) : out_(std::move(out)) {}
  bool FindRun();

  std::ofstream out_;
  engine::Ref<game::GameManager> manager_;
  engine::Ref<game::Player> player_;
};

}  // namespace app
