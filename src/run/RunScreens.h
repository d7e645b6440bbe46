#pragma once
#include <string>

#include <glm/glm.hpp>

namespace game {

// What the run asks of the screens around it. The screen components implement these; the run
// finds them on the objects its scene references name, and skips a call when none is there.

class TitleScreen {
 public:
  virtual ~TitleScreen() = default;
  virtual void HideTitle() = 0;
};

class ItemGauge {
 public:
  virtual ~ItemGauge() = default;
  // type 0 rampage, 1 magnet.
  virtual void CountDown(float duration, int type) = 0;
  virtual void ForceStop() = 0;
};

class KeyBar {
 public:
  virtual ~KeyBar() = default;
  // Where the next key lands, local to the bar.
  virtual glm::vec3 EmptyPos() const = 0;
  // Adds count keys to the profile and redraws the bar.
  virtual void UpdateKey(int count, bool animate) = 0;
};

class CounterLabel {
 public:
  virtual ~CounterLabel() = default;
  virtual void SetText(const std::string& text) = 0;
};

}  // namespace game
