#pragma once
#include "app/GameTypeName.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObjects.h"

namespace game {

// The publisher side's singleton: the one already known, else one found in the scene, else a
// new persistent object named after the type.
template <typename T>
class TumblySingleton : public engine::Component {
 public:
  static T& Instance() {
    if (T* known = instance_.Get()) return *known;
    T* found = engine::FindObjectOfType<T>();
    if (found == nullptr) {
      engine::Object* holder = engine::Object::Create(GameTypeName<T>());
      engine::DontDestroyOnLoad(holder);
      found = holder->AddComponent<T>();
    }
    instance_ = found;
    return *found;
  }

 private:
  static inline engine::Ref<T> instance_;
};

}  // namespace game
