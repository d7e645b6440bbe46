#pragma once
#include "app/ButtonAssistant.h"
#include "engine/scene/Ref.h"

namespace game {

class TitleManager;

// The play button: hides the title. The run itself starts from the touch in the play area.
class TitleButtonPlay : public ButtonAssistant {
 public:
  void Start() override;
  void OnClick() override;

 private:
  engine::Ref<TitleManager> titleManager_;
};

}  // namespace game
