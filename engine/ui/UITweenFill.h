#pragma once
#include "engine/ui/UISprite.h"
#include "engine/ui/UIValueTween.h"

namespace engine {

// Tweens the fill amount of the object's sprite.
class UITweenFill : public UIValueTween<float> {
 public:
  float Current() const override { return Sprite() != nullptr ? Sprite()->FillAmount() : 1.0f; }

 protected:
  void Write(const float& value) override { if (UISprite* sprite = Sprite()) sprite->SetFillAmount(value); }

 private:
  UISprite* Sprite() const { return GetComponent<UISprite>(); }
};

}  // namespace engine
