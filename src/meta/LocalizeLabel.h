#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace game {

// Sets the label on its object to JapanText on a Japanese device, else EnglishText. Scene data
// cannot hold a line break, so the two characters "\n" in a text stand for one.
class LocalizeLabel : public engine::Component {
 public:
  void Visit(engine::FieldVisitor& visitor) override;
  void Awake() override;

  static std::string WithLineBreaks(std::string text);

  std::string JapanText;
  std::string EnglishText;
};

}  // namespace game
