#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UISprite.h"

namespace game {

// Flips the sprite on its object through the frames Min+1 .. Max, one every Rate seconds, naming
// each by NameFormat with the frame number in its "{0}". A looping one goes on from Min again; one
// that does not loop stops on Max.
class CustomSpriteAnimation : public engine::Component {
 public:
  void Visit(engine::FieldVisitor& visitor) override;
  void Start() override;

  std::string FrameName(int frame) const;

  std::string NameFormat = "{0}";
  float Rate = 0.1f;
  int Min = 0;
  int Max = 0;
  bool Loop = false;

  engine::Ref<engine::UISprite> _sprite;
  int _idx = 0;

 private:
  engine::Routine Animate();
  // Moves to the next frame; false once a one-shot animation has shown its last.
  bool UpdateSprite();
};

}  // namespace game
