#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace game {

// Reports that the advert offer it sits on was seen, each time it is shown.
class Impression : public engine::Component {
 public:
  void Visit(engine::FieldVisitor& visitor) override;
  void OnEnable() override;

  std::string sort;
  std::string position;
};

}  // namespace game
