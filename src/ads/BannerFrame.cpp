/*
 * Shifts the frame's sprite once at Start when the screen is tall enough, and otherwise leaves it
 * as laid out.
 */
#include "ads/BannerFrame.h"

#include "engine/platform/Screen.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

void BannerFrame::Visit(engine::FieldVisitor& visitor) { visitor.Field("_sprite", _sprite); }

void BannerFrame::Start() {
  engine::UISprite* sprite = _sprite.Get();
  if (sprite == nullptr) return;
  // The casts keep the fraction: 1920 / 1080 gives 1.78 and stays, 2160 / 1080 gives exactly 2 and
  // moves.
  const float ratio = static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
  if (ratio < kTallScreenRatio) return;
  sprite->ClearAnchors();
  glm::vec3 position = sprite->GetTransform().LocalPosition();
  position.y += shiftY_;
  sprite->GetTransform().SetLocalPosition(position);
}

}  // namespace game
