#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "app/ButtonAssistant.h"
#include "meta/LevelButton.h"

namespace game {

// The developer grid of every stage, five to a row, built once when the panel first starts.
class LevelSelect : public engine::Component {
 public:
  static constexpr int kPerRow = 5;
  static constexpr float kColumnStep = 130.0f;
  static constexpr float kRowStep = 130.0f;

  void Visit(engine::FieldVisitor& visitor) override;
  void Start() override;

  void OnOpenLevelClicked();
  void OnCloseLevelClicked();

  engine::Ref<LevelButton> BaseBtn;
  // The grid's own close button.
  engine::Ref<ButtonAssistant> CloseButton;
  engine::Ref<engine::Object> Row1;
  std::vector<engine::Ref<LevelButton>> BaseRow;
};

}  // namespace game
