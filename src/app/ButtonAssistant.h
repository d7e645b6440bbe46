#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"

namespace game {

// Base of every small button of the game: it takes the UIButton and UISprite of its own object
// and turns each tap into OnClick, which subclasses extend (usually calling this one first).
class ButtonAssistant : public engine::Component {
 public:
  engine::Event<> onClick;

  void Awake() override;
  void OnDestroy() override;
  virtual void OnClick();

 protected:
  engine::Ref<engine::UIButton> _button;
  engine::Ref<engine::UISprite> _sprite;

 private:
  engine::Event<>::Token tapToken_ = 0;
};

}  // namespace game
