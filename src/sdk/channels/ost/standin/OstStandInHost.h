#pragma once
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObjects.h"

namespace game {

// The stand-in of the Ost channel SDK lives on one persistent object; each of its managers is a
// component there, created on first use.
template <typename T>
T& OstStandInComponent() {
  static engine::Ref<engine::Object> host;
  if (!host) {
    engine::Object* created = engine::Object::Create("OstSDK");
    engine::DontDestroyOnLoad(created);
    host = created;
  }
  if (T* existing = host.Get()->GetComponent<T>()) return *existing;
  return *host.Get()->AddComponent<T>();
}

}  // namespace game
