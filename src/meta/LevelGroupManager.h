#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace game {

// The title's strip of the current group of five stages: passed ones marked, the current one
// highlighted. Hidden on a bonus stage and once the run starts.
class LevelGroupManager : public engine::Component {
 public:
  static constexpr int kSlots = 5;
  static constexpr const char* kCurrentColor = "ff6cea";
  static constexpr const char* kPassedSprite = "icon_stage_on";

  void Visit(engine::FieldVisitor& visitor) override;
  void Start() override;
  void GameStart();

  // The slot (0 to 4) of a stage within its group of five.
  static int SlotOf(int stage);

  std::vector<engine::Ref<engine::UILabel>> LevelList;
  std::vector<engine::Ref<engine::UISprite>> LevelFrameList;
};

}  // namespace game
