#pragma once
#include "app/GameTypeName.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObjects.h"

namespace game {

// A singleton that makes itself when none exists and removes any duplicate.
template <typename T>
class SingletonComponent : public engine::Component {
 public:
  static T* Instance() {
    if (T* known = instance.Get()) return known;
    T* found = engine::FindObjectOfType<T>();
    if (found == nullptr) {
      engine::Log::Error("{}is nothing", GameTypeName<T>());
      engine::Object* holder = engine::Object::Create(GameTypeName<T>());
      found = holder->AddComponent<T>();
    }
    instance = found;
    return found;
  }

  void Awake() override { CheckInstance(); }

 protected:
  // True when this is the instance; a duplicate destroys itself.
  bool CheckInstance() {
    if (Instance() == static_cast<T*>(this)) return true;
    engine::Destroy(this);
    return false;
  }

 private:
  static inline engine::Ref<T> instance;
};

}  // namespace game
