#pragma once
#include <string>
#include <vector>

#include "engine/render/DrawItem.h"
#include "engine/render/TextMeshBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

// Text in the world, in the object's xy plane, read by a camera looking along the object's +z. Prefab fields: "text",
// "characterSize" (line height in world units), "color", "alignment" (0 left, 1 centre,
// 2 right of the object's origin).
class TextMesh : public Component {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  float CharacterSize() const { return characterSize_; }
  void SetCharacterSize(float size) { characterSize_ = size; }
  Color GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  TextAlignment Alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }

  // Appends the text's draw (nothing for empty text or without a font), rebuilt when changed.
  void Gather(std::vector<DrawItem>& items);

  void Visit(FieldVisitor& visitor) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Built {
    std::string text;
    float characterSize = 0.0f;
    Color color;
    TextAlignment alignment = TextAlignment::Center;
    friend bool operator==(const Built&, const Built&) = default;
  };
  void Rebuild();

  std::string text_;
  float characterSize_ = 1.0f;
  Color color_ = Color::White();
  TextAlignment alignment_ = TextAlignment::Center;
  Built built_;
  MeshPtr mesh_;
  MaterialPtr material_;
};

}  // namespace engine
