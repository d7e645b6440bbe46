#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "run/TextMeshLabel.h"

namespace game {

// A goal multiplier plate. Its label shows the multiplier with the goal upgrade added, to one
// decimal; the plate itself keeps the full value the reward uses.
class Metter : public engine::Component {
 public:
  engine::Ref<TextMeshLabel> textMeshBase;
  float XTime = 1.0f;
  engine::Ref<TextMeshLabel> tm;

  void UpdateText();
  static std::string LabelText(float xTime);

  void Visit(engine::FieldVisitor& visitor) override;
  void Awake() override;
};

}  // namespace game
