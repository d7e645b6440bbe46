#pragma once
#include "app/ButtonAssistant.h"

namespace game {

// A switch of the settings panel: a press flips one profile flag and the sprite shows
// "btn_on" or "btn_off".
class TitleToggleButton : public ButtonAssistant {
 public:
  void Start() override;
  void OnClick() override;

 protected:
  virtual void Flip() const = 0;
  virtual bool ShowsOn() const = 0;

 private:
  void ShowState();
};

// Sound effects: "btn_off" while muted.
class TitleButtonSound : public TitleToggleButton {
 protected:
  void Flip() const override;
  bool ShowsOn() const override;
};

// Music: "btn_off" while muted.
class TitleButtonBGM : public TitleToggleButton {
 protected:
  void Flip() const override;
  bool ShowsOn() const override;
};

// Vibration: "btn_on" while on; turning it on buzzes once.
class TitleButtonVibrate : public TitleToggleButton {
 protected:
  void Flip() const override;
  bool ShowsOn() const override;
};

}  // namespace game
