#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIPointerHandler.h"
#include "engine/ui/UISprite.h"

namespace engine {

enum class UIButtonState { Normal, Hover, Pressed, Disabled };

// A tappable sprite: it tints its target sprite (its own UISprite unless set) and swaps its
// sprite name by state. IsEnabled is only a look: a button that looks disabled still raises
// OnClick, once per tap (press and release over it without dragging).
class UIButton : public Component, public UIPointerHandler {
 public:
  void Visit(FieldVisitor& visitor) override;
  void Awake() override;

  Event<> OnClick;

  bool IsEnabled() const { return isEnabled_; }
  void SetIsEnabled(bool enabled);
  UIButtonState State() const;

  void SetDefaultColor(Color color) { SetLook(defaultColor_, color); }
  void SetHoverColor(Color color) { SetLook(hoverColor_, color); }
  void SetPressedColor(Color color) { SetLook(pressedColor_, color); }
  void SetDisabledColor(Color color) { SetLook(disabledColor_, color); }
  void SetNormalSprite(std::string name) { SetLook(normalSprite_, std::move(name)); }
  void SetHoverSprite(std::string name) { SetLook(hoverSprite_, std::move(name)); }
  void SetPressedSprite(std::string name) { SetLook(pressedSprite_, std::move(name)); }
  void SetDisabledSprite(std::string name) { SetLook(disabledSprite_, std::move(name)); }
  UISprite* Target() const { return target_.Get(); }

  void OnHover(bool over) override;
  void OnPress(bool pressed) override;
  void OnTap() override;

 private:
  template <typename T>
  void SetLook(T& slot, T value) {
    slot = std::move(value);
    ApplyLook();
  }
  void ApplyLook();
  Color ColorFor(UIButtonState state) const;
  const std::string& SpriteFor(UIButtonState state) const;

  Ref<UISprite> target_;
  Color defaultColor_ = Color::White();
  Color hoverColor_{0.88f, 0.78f, 0.59f, 1.0f};
  Color pressedColor_{0.72f, 0.64f, 0.48f, 1.0f};
  Color disabledColor_{0.5f, 0.5f, 0.5f, 1.0f};
  std::string normalSprite_;
  std::string hoverSprite_;
  std::string pressedSprite_;
  std::string disabledSprite_;
  bool isEnabled_ = true;
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace engine
