/*
 * Blends all four colour channels, alpha included, into the widget on the same object, so it fades
 * on top of the widget's separate alpha; with no widget, writes do nothing and Current reads
 * white.
 */
#pragma once
#include "engine/ui/UIWidget.h"
#include "engine/ui/UIValueTween.h"

namespace engine {

// Tweens the colour of the object's widget.
class UITweenColor : public UIValueTween<Color> {
 public:
  Color Current() const override { return Widget() != nullptr ? Widget()->GetColor() : Color::White(); }

 protected:
  void Write(const Color& value) override { if (UIWidget* widget = Widget()) widget->SetColor(value); }

 private:
  UIWidget* Widget() const { return GetComponent<UIWidget>(); }
};

}  // namespace engine
