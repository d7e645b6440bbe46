#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// Authoring switch of a hole: whether its floor part is there to fall away. Stage tools call
// UpdateFallGroup after changing NeedFall; a run leaves it as saved.
class HoleManager : public engine::Component {
 public:
  bool NeedFall = false;
  engine::Ref<engine::Object> FallGroup;

  void UpdateFallGroup();

  void Visit(engine::FieldVisitor& visitor) override;
};

}  // namespace game
