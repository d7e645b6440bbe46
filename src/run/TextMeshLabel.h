#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace game {

// A 3D text in the course (the multiplier plates' labels). It keeps the text and hands it to the
// model's TextMesh below it, which draws it.
class TextMeshLabel : public engine::Component {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string text);

  void Visit(engine::FieldVisitor& visitor) override;
  void Start() override { ShowText(); }

 private:
  void ShowText();

  std::string text_;
};

}  // namespace game
