#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIWidget.h"

namespace engine {

// Simple stretches the whole sprite; Sliced keeps its 9-slice borders at their pixel size;
// Filled draws the part given by the fill amount.
enum class UISpriteType { Simple = 0, Sliced = 1, Filled = 2 };

// Horizontal fills from the left, Vertical from the bottom, Radial360 clockwise from the top.
enum class UIFillDirection { Horizontal = 0, Vertical = 1, Radial360 = 2 };

// A sprite of an atlas by name. A name the atlas does not have draws nothing and is reported
// once (one warning naming it) until the name changes.
class UISprite : public UIWidget {
 public:
  static constexpr const char* kDefaultAtlas = "UI/atlas";

  void Visit(FieldVisitor& visitor) override;

  const std::string& SpriteName() const { return spriteName_; }
  void SetSpriteName(std::string name) { spriteName_ = std::move(name); }
  const std::string& AtlasPath() const { return atlas_; }
  void SetAtlasPath(std::string path) { atlas_ = std::move(path); }
  UISpriteType Type() const { return type_; }
  void SetType(UISpriteType type) { type_ = type; }
  UIFillDirection FillDirection() const { return fillDirection_; }
  void SetFillDirection(UIFillDirection direction) { fillDirection_ = direction; }
  float FillAmount() const { return fillAmount_; }
  // Kept within 0..1.
  void SetFillAmount(float amount);

  // The sprite's entry, or null (with the one warning) when the atlas lacks it.
  const UISpriteInfo* Info();
  // The widget takes the sprite's pixel size.
  void MakePixelPerfect();

  void AppendQuads(const UIWidgetFrame& frame, UIDrawList& drawList) override;

  // Up to four points in local units, in order around the shape.
  struct Piece {
    std::array<glm::vec2, 4> points;
  };

 private:
  void Emit(const UIWidgetFrame& frame, const UISpriteInfo& info, const UIRect& uvRect, const Piece& piece,
            UIDrawList& drawList) const;
  void EmitSliced(const UIWidgetFrame& frame, const UISpriteInfo& info, UIDrawList& drawList) const;
  void EmitRadial(const UIWidgetFrame& frame, const UISpriteInfo& info, UIDrawList& drawList) const;
  glm::vec2 UvAt(const UISpriteInfo& info, const UIRect& rect, glm::vec2 local) const;

  std::string spriteName_;
  std::string atlas_ = kDefaultAtlas;
  UISpriteType type_ = UISpriteType::Simple;
  UIFillDirection fillDirection_ = UIFillDirection::Horizontal;
  float fillAmount_ = 1.0f;
  std::shared_ptr<UIAtlas> loaded_;
  std::optional<std::string> loadedPath_;
  std::string reportedMissing_;
};

}  // namespace engine
