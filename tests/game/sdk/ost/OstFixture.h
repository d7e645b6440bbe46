#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Screen.h"
#include "engine/ui/ImmediateGui.h"
#include "sdk/channels/ost/standin/AdSimulation.h"
#include "sdk/channels/ost/standin/HostCallLog.h"
#include "sdk/channels/ost/standin/OstSDKManager.h"
#include "support/EngineFixture.h"

namespace testing_support {

// The engine with the stand-in Ost channel at its defaults, the host call log in the test's
// data folder, and a pointer that taps like a player.
class OstFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::DataFolder::Set(DataDir());
    std::filesystem::remove(game::HostCallLog::Path());
    engine::ImmediateGui::Reset();
    game::AdSimulation::SetOutcome(game::SimulatedAdOutcome::Success);
    game::AdSimulation::SetAdvertSeconds(5.0f);
    game::OstSDKManager::SubChannel = -1;
    game::OstSDKManager::SupportsExit = false;
  }
  void TearDown() override {
    EngineFixture::TearDown();
    engine::DataFolder::Set("");
  }

  // One JSON object per recorded host call, in order.
  std::vector<nlohmann::json> HostCalls() const {
    std::vector<nlohmann::json> calls;
    std::ifstream file(game::HostCallLog::Path());
    for (std::string line; std::getline(file, line);) calls.push_back(nlohmann::json::parse(line));
    return calls;
  }
  int CountHostCalls(const std::string& method) const {
    int count = 0;
    for (const auto& call : HostCalls()) count += call["method"] == method ? 1 : 0;
    return count;
  }

  // Presses and releases at a GUI point (origin top left), one frame each.
  void Tap(float x, float y) {
    const float engineY = static_cast<float>(engine::Screen::Height()) - y;
    engine::ImmediateGui::SetPointer(x, engineY, true);
    AdvanceFrames(1);
    engine::ImmediateGui::SetPointer(x, engineY, false);
    AdvanceFrames(1);
  }
};

}  // namespace testing_support
