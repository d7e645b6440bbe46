/*
 * Draws an atlas sprite as one or more quads: whole, nine-sliced or partly filled. AppendQuads
 * gets the entry through Info and picks the drawing mode; each mode passes shapes in local units
 * to Emit, which transforms the corners and asks UvAt for matching texture coordinates. Info has
 * to succeed first, because Emit and UvAt use loaded_ without checking it.
 */
#include "engine/ui/UISprite.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {

REGISTER_COMPONENT(UISprite);

namespace {

constexpr float kPi = 3.14159265358979f;

UISprite::Piece RectPiece(float left, float bottom, float right, float top) {
  return {{glm::vec2{left, bottom}, {left, top}, {right, top}, {right, bottom}}};
}

// Where a ray from the centre at this angle (clockwise from straight up) leaves the rectangle.
glm::vec2 EdgeAt(const UIRect& rect, float angle) {
  const glm::vec2 direction{std::sin(angle), std::cos(angle)};
  const glm::vec2 half{rect.width * 0.5f, rect.height * 0.5f};
  // Distance along the ray to a side; a ray nearly parallel to that side gets a huge distance, so
  // the other axis decides. In a 100 by 40 rectangle, 45 degrees gives about 70.7 and 28.3, so the
  // ray leaves through the top at offset (20, 20).
  const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e30f;
  const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e30f;
  return rect.Center() + direction * std::min(tx, ty);
}

}  // namespace

void UISprite::Visit(FieldVisitor& visitor) {
  UIWidget::Visit(visitor);
  visitor.Field("spriteName", spriteName_);
  visitor.Field("atlas", atlas_);
  visitor.Field("spriteType", type_);  // "type" names the component in prefab JSON
  visitor.Field("fillDirection", fillDirection_);
  visitor.Field("fillAmount", fillAmount_);
}

void UISprite::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

// Looked up once per atlas path: an atlas that cannot be loaded is reported once, not per frame.
const UISpriteInfo* UISprite::Info() {
  if (!loadedPath_ || *loadedPath_ != atlas_) {
    loaded_ = UIAtlas::Load(atlas_);
    loadedPath_ = atlas_;
  }
  if (!loaded_) return nullptr;
  const UISpriteInfo* info = loaded_->Find(spriteName_);
  // Only the last missing name is remembered, so going to another missing name and back warns
  // again.
  if (info == nullptr && reportedMissing_ != spriteName_) {
    reportedMissing_ = spriteName_;
    Log::Warning("UISprite {}: sprite \"{}\" is not in the atlas {}", GetObject().Name(), spriteName_, atlas_);
  }
  return info;
}

void UISprite::MakePixelPerfect() {
  if (const UISpriteInfo* info = Info()) {
    SetSize({static_cast<float>(info->width), static_cast<float>(info->height)});
  }
}

glm::vec2 UISprite::UvAt(const UISpriteInfo& info, const UIRect& rect, glm::vec2 local) const {
  const glm::vec2 image{std::max(loaded_->ImageSize().x, 1), std::max(loaded_->ImageSize().y, 1)};
  const float fx = rect.width > 0.0f ? (local.x - rect.x) / rect.width : 0.0f;
  const float fy = rect.height > 0.0f ? (local.y - rect.y) / rect.height : 0.0f;
  const float px = static_cast<float>(info.x) + fx * static_cast<float>(info.width);
  // Local y grows upwards and image y downwards, hence 1 - fy: a sprite at y 10, 20 high, in an
  // image 100 high has its top edge at 0.1 and its bottom edge at 0.3.
  const float py = static_cast<float>(info.y) + (1.0f - fy) * static_cast<float>(info.height);
  return {px / image.x, py / image.y};
}

void UISprite::Emit(const UIWidgetFrame& frame, const UISpriteInfo& info, const UIRect& uvRect,
                    const Piece& piece, UIDrawList& drawList) const {
  UIQuad quad;
  quad.texture = loaded_->TextureName();
  quad.color = frame.color;
  quad.clip = frame.clip;
  for (int c = 0; c < 4; ++c) {
    quad.corners[c] = glm::vec2(frame.localToScreen * glm::vec4(piece.points[c], 0.0f, 1.0f));
    quad.uvs[c] = UvAt(info, uvRect, piece.points[c]);
  }
  drawList.Add(quad);
}

void UISprite::AppendQuads(const UIWidgetFrame& frame, UIDrawList& drawList) {
  const UISpriteInfo* info = Info();
  if (info == nullptr) return;
  const UIRect rect = LocalRect();
  // Without borders there is nothing to slice, and the sprite falls through to the single
  // stretched quad.
  if (type_ == UISpriteType::Sliced && info->border != glm::ivec4(0)) return EmitSliced(frame, *info, drawList);
  if (type_ == UISpriteType::Filled && fillDirection_ == UIFillDirection::Radial360) {
    return EmitRadial(frame, *info, drawList);
  }
  if (type_ == UISpriteType::Filled) {
    if (fillAmount_ <= 0.0f) return;
    const float right = fillDirection_ == UIFillDirection::Horizontal ? rect.x + rect.width * fillAmount_ : rect.Right();
    const float top = fillDirection_ == UIFillDirection::Vertical ? rect.y + rect.height * fillAmount_ : rect.Top();
    // The uvs are worked out against the whole rectangle, so a partial fill crops the picture
    // instead of squeezing it: amount 0.25 shows its left or bottom quarter.
    return Emit(frame, *info, rect, RectPiece(rect.x, rect.y, right, top), drawList);
  }
  Emit(frame, *info, rect, RectPiece(rect.x, rect.y, rect.Right(), rect.Top()), drawList);
}

// Nine pieces; the borders keep their pixel size (shrunk evenly when the widget is smaller).
void UISprite::EmitSliced(const UIWidgetFrame& frame, const UISpriteInfo& info, UIDrawList& drawList) const {
  const UIRect rect = LocalRect();
  const glm::vec4 border(info.border);
  // border holds left, bottom, right and top in x, y, z and w. Borders of 20 and 40 in a widget 30
  // wide are halved to 10 and 20, which leaves the middle column no width, and the loop skips it.
  const float shrinkX = std::min(1.0f, rect.width / std::max(border.x + border.z, 1e-6f));
  const float shrinkY = std::min(1.0f, rect.height / std::max(border.y + border.w, 1e-6f));
  const float xs[4] = {rect.x, rect.x + border.x * shrinkX, rect.Right() - border.z * shrinkX, rect.Right()};
  const float ys[4] = {rect.y, rect.y + border.y * shrinkY, rect.Top() - border.w * shrinkY, rect.Top()};
  const float us[4] = {0.0f, border.x, static_cast<float>(info.width) - border.z, static_cast<float>(info.width)};
  const float vs[4] = {0.0f, border.y, static_cast<float>(info.height) - border.w, static_cast<float>(info.height)};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
      // The piece's own part of the sprite, so its uvs come from the matching slice.
      UISpriteInfo slice = info;
      slice.x = info.x + static_cast<int>(us[column]);
      slice.width = static_cast<int>(us[column + 1] - us[column]);
      // vs counts from the sprite's bottom but slice.y from the image's top: for a sprite at y
      // 100, 64 high, with a bottom border of 16, the bottom row starts at 100 + 64 - 16 = 148.
      slice.y = info.y + info.height - static_cast<int>(vs[row + 1]);
      slice.height = static_cast<int>(vs[row + 1] - vs[row]);
      const UIRect pieceRect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
      Emit(frame, slice, pieceRect, RectPiece(xs[column], ys[row], xs[column + 1], ys[row + 1]), drawList);
    }
  }
}

// One piece per quarter swept, each a fan from the centre to the edge.
void UISprite::EmitRadial(const UIWidgetFrame& frame, const UISpriteInfo& info, UIDrawList& drawList) const {
  const UIRect rect = LocalRect();
  const float sweep = fillAmount_ * 2.0f * kPi;
  const glm::vec2 centre = rect.Center();
  const glm::vec2 corners[4] = {{rect.Right(), rect.Top()}, {rect.Right(), rect.y}, {rect.x, rect.y}, {rect.x, rect.Top()}};
  for (int quarter = 0; quarter < 4; ++quarter) {
    const float from = static_cast<float>(quarter) * kPi * 0.5f;
    if (sweep <= from) break;
    const float to = std::min(sweep, from + kPi * 0.5f);
    const glm::vec2 cornerOffset = corners[quarter] - centre;
    // atan2(x, y) measures clockwise from the top but is negative on the left side, so the last
    // two corners gain a full turn: in a square the bottom-left one goes from -135 to 225 degrees.
    const float cornerAngle = std::atan2(cornerOffset.x, cornerOffset.y) + (quarter >= 2 ? 2.0f * kPi : 0.0f);
    const glm::vec2 start = EdgeAt(rect, from);
    const glm::vec2 end = EdgeAt(rect, to);
    // Past the corner the piece needs it as a fourth point; before it, middle repeats end and the
    // quad collapses to a triangle. In a square, amount 0.1 (36 degrees) stops short of the first
    // corner at 45, and 0.2 (72 degrees) goes round it.
    const glm::vec2 middle = to > cornerAngle ? corners[quarter] : end;
    Emit(frame, info, rect, Piece{{centre, start, middle, end}}, drawList);
  }
}

}  // namespace engine
