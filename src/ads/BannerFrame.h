#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UISprite.h"

namespace game {

// The frame around the channel's banner. On screens of 2:1 and taller the banner sits further
// in, so the frame leaves its anchor and moves by shiftY units.
class BannerFrame : public engine::Component {
 public:
  static constexpr float kTallScreenRatio = 2.0f;

  void Visit(engine::FieldVisitor& visitor) override;
  void Start() override;

  engine::Ref<engine::UISprite> _sprite;

 protected:
  explicit BannerFrame(float shiftY) : shiftY_(shiftY) {}

 private:
  float shiftY_;
};

}  // namespace game
