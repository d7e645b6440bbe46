/*
 * Blends a float between the two ends held by the base template and sets it as the alpha of the
 * widget on the same object; with no widget there, writes do nothing and Current reads 1.
 */
#pragma once
#include "engine/ui/UIWidget.h"
#include "engine/ui/UIValueTween.h"

namespace engine {

// Tweens the alpha of the object's widget.
class UITweenAlpha : public UIValueTween<float> {
 public:
  float Current() const override { return Widget() != nullptr ? Widget()->Alpha() : 1.0f; }

 protected:
  void Write(const float& value) override { if (UIWidget* widget = Widget()) widget->SetAlpha(value); }

 private:
  UIWidget* Widget() const { return GetComponent<UIWidget>(); }
};

}  // namespace engine
