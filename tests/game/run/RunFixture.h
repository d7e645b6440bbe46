#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Object.h"
#include "run/GameManager.h"
#include "run/Player.h"
#include "support/EngineFixture.h"

namespace game {

// A run without a scene file: the persistent managers, a run controller that builds no stage,
// the ball from its prefab and whatever course pieces the test places. Sounds are recorded.
class RunFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The run controller; with a stage number it builds that stage as the game would.
  GameManager* MakeManager(bool buildsStage = false);
  Player* MakePlayer(glm::vec3 at = {0.0f, 2.35f, 0.0f}, float scale = 2.5f);
  // A course piece from "Prefabs/Pieces/<name>".
  engine::Object* Place(const std::string& piece, glm::vec3 at);
  // Starts the run and waits out the start hold, so the ball rolls on its own.
  void StartRun();

  // Frames with pointer input: the press and release flags last one frame each.
  void InputFrames(int frames);
  // Runs frames until the condition holds (or the seconds run out); false when it never did.
  bool AdvanceUntil(const std::function<bool()>& condition, double seconds);

  int Played(const std::string& sound) const;

  GameManager* manager_ = nullptr;
  Player* player_ = nullptr;
  std::vector<std::string> played_;
  std::vector<std::string> stopped_;
};

}  // namespace game
