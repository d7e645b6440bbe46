#pragma once
#include <glm/vec3.hpp>
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace game {

// Where a skin's model stands inside a UI holder: the screens differ only in offset and size.
struct SkinModelPlacement {
  glm::vec3 localPosition{0.0f};
  float scale = 1.0f;
};

// A skin's character model shown inside the screens' UI (shop slots and preview, the special-skin
// bar and offer, the chest room's prizes). The model faces the viewer (half a turn about the
// vertical axis) and sits on the UI_3_D layer with all its descendants, so the UI camera draws
// it and the world camera does not.
class SkinModel {
 public:
  // Creates the skin's model under holder. A missing model or a bad index logs one warning
  // naming the resource and returns null, leaving the holder empty; the caller carries on.
  static engine::Ref<engine::Object> Show(engine::Object& holder, int skinIdx, const SkinModelPlacement& placement);
};

}  // namespace game
