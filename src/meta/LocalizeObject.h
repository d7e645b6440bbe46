#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// Shows one of two variants of a view: Popup[0] on a Japanese device, Popup[1] on any other.
// Chosen on waking, so a panel that opens under a full-screen advert never shows both.
class LocalizeObject : public engine::Component {
 public:
  void Visit(engine::FieldVisitor& visitor) override;
  void Awake() override;

  std::vector<engine::Ref<engine::Object>> Popup;
};

}  // namespace game
