#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace game {

// A 3D text in the course (the multiplier plates' labels); the renderer draws its text.
class TextMeshLabel : public engine::Component {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  void Visit(engine::FieldVisitor& visitor) override;

 private:
  std::string text_;
};

}  // namespace game
