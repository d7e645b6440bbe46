/*
 * Keeps a sprite's colour and name in step with the button's state. The pointer callbacks and
 * setters only store a value and then call ApplyLook, which derives the state from the three flags
 * and pushes the matching look to the target.
 */
#include "engine/ui/UIButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {

REGISTER_COMPONENT(UIButton);

void UIButton::Visit(FieldVisitor& visitor) {
  visitor.Field("target", target_);
  visitor.Field("defaultColor", defaultColor_);
  visitor.Field("hoverColor", hoverColor_);
  visitor.Field("pressedColor", pressedColor_);
  visitor.Field("disabledColor", disabledColor_);
  visitor.Field("normalSprite", normalSprite_);
  visitor.Field("hoverSprite", hoverSprite_);
  visitor.Field("pressedSprite", pressedSprite_);
  visitor.Field("disabledSprite", disabledSprite_);
  visitor.Field("isEnabled", isEnabled_);
}

void UIButton::Awake() {
  if (!target_) target_ = GetComponent<UISprite>();
  if (UIWidget* own = GetComponent<UIWidget>()) own->SetTakesInput(true);
  // The sprite's own name is taken before the first ApplyLook, so the button can return to it
  // after a hover or press has swapped it.
  if (normalSprite_.empty() && target_) normalSprite_ = target_->SpriteName();
  ApplyLook();
}

void UIButton::SetIsEnabled(bool enabled) {
  isEnabled_ = enabled;
  ApplyLook();
}

// Disabled hides pressed, and pressed hides hover. The hidden flags are still kept, so enabling a
// button under the pointer shows Hover at once.
UIButtonState UIButton::State() const {
  if (!isEnabled_) return UIButtonState::Disabled;
  if (pressed_) return UIButtonState::Pressed;
  if (hovered_) return UIButtonState::Hover;
  return UIButtonState::Normal;
}

Color UIButton::ColorFor(UIButtonState state) const {
  switch (state) {
    case UIButtonState::Hover: return hoverColor_;
    case UIButtonState::Pressed: return pressedColor_;
    case UIButtonState::Disabled: return disabledColor_;
    case UIButtonState::Normal: break;
  }
  return defaultColor_;
}

// A state without a sprite of its own falls back to the normal one, which may itself be empty.
const std::string& UIButton::SpriteFor(UIButtonState state) const {
  const std::string* name = &normalSprite_;
  if (state == UIButtonState::Hover) name = &hoverSprite_;
  if (state == UIButtonState::Pressed) name = &pressedSprite_;
  if (state == UIButtonState::Disabled) name = &disabledSprite_;
  return name->empty() ? normalSprite_ : *name;
}

void UIButton::ApplyLook() {
  UISprite* target = target_.Get();
  // Without a target the values are merely stored, to be shown by a later call.
  if (target == nullptr) return;
  target->SetColor(ColorFor(State()));
  if (const std::string& sprite = SpriteFor(State()); !sprite.empty()) target->SetSpriteName(sprite);
}

void UIButton::OnHover(bool over) {
  hovered_ = over;
  ApplyLook();
}

void UIButton::OnPress(bool pressed) {
  pressed_ = pressed;
  ApplyLook();
}

void UIButton::OnTap() { OnClick.Raise(); }

}  // namespace engine
