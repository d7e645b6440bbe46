#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace testing_support {

// Boots the engine headless for one test and shuts it down after: a temporary data folder, an
// in-memory preference store, silent audio, random seed 1, the stepping clock (exactly 1/60 s per
// frame), no scene loaded. Derive a test class from it (or use it directly with TEST_F), build
// objects or call LoadScene, then move time on with AdvanceFrames(n) or Advance(seconds), or
// with AdvanceUntil while the network answers.
class EngineFixture : public ::testing::Test {
 protected:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  void SetUp() override;
  void TearDown() override;

  void AdvanceFrames(int frames);
  // Whole frames covering the seconds (rounded to the nearest frame).
  void Advance(double seconds);
  // Frames of the real loop, a millisecond of wall time apart (web requests move in wall time),
  // until done() holds or limit passes; returns done(). Each frame still steps 1/60 s of game
  // time.
  bool AdvanceUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5));
  // Points Resources (and scenes) at an assets folder of the test's own.
  void UseAssets(const std::filesystem::path& root);
  // Loads the scene at once, then runs one frame so its components have started.
  void LoadScene(const std::string& name);

  const std::filesystem::path& DataDir() const { return dataDir_.Path(); }

 private:
  TempDir dataDir_;
};

}  // namespace testing_support
