#pragma once
#include "engine/scene/Component.h"

namespace game {

// A scene component whose Init runs once, on first need, whoever asks first.
class ComponentWithInit : public engine::Component {
 public:
  virtual void Init() {}

  void InitIfNeeded() {
    if (_isInitialized) return;
    Init();
    _isInitialized = true;
  }

  bool IsInitialized() const { return _isInitialized; }

 private:
  bool _isInitialized = false;
};

}  // namespace game
