#pragma once
#include "app/ComponentWithInit.h"
#include "app/GameTypeName.h"
#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObjects.h"

namespace game {

// A manager found in the loaded scenes on first use and initialised then. It never creates
// itself: the instance must be placed in a scene (or built by the application manager).
template <typename T>
class SingletonComponentV2 : public ComponentWithInit {
 public:
  // The single instance, or null (with an error line) when none exists. A reference to an object
  // destroyed by a scene reload counts as unset, so the next scene's instance is found afresh.
  static T* Instance() {
    if (T* known = _instance.Get()) return known;
    T* found = engine::FindObjectOfType<T>();
    _instance = found;
    if (found == nullptr) {
      engine::Log::Error("{} is nothing", GameTypeName<T>());
      return nullptr;
    }
    found->InitIfNeeded();
    return found;
  }

  // A duplicate stays alive but is reported; Instance keeps answering the first.
  void Awake() override {
    if (Instance() != static_cast<T*>(this)) engine::Log::Error("{} is duplicated", GameTypeName<T>());
  }

 private:
  static inline engine::Ref<T> _instance;
};

}  // namespace game
