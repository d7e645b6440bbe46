#include <gtest/gtest.h>

#include <cstdlib>

#include "app/GameIdentity.h"
#include "support/TempDir.h"

// Every test process, and every game program it starts, keeps its files (device id, host-call
// log, profile) in a folder of its own that goes with it, never in the tester's real data folder.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The tests drive the game in process, so the engine is told the game's name as the program does.
  engine::AppIdentity::Use(game::GameIdentity());
  const testing_support::TempDir dataHome;
  setenv("XDG_DATA_HOME", dataHome.Path().c_str(), 1);
  return RUN_ALL_TESTS();
}
