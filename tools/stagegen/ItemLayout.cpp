#include "ItemLayout.h"

#include <cmath>
#include <numbers>

namespace stagegen {
namespace {

bool IsObstacle(ItemKind kind) {
  return kind == ItemKind::Block || kind == ItemKind::Toge || kind == ItemKind::TogeRed ||
         kind == ItemKind::TogeSilver || kind == ItemKind::TogeBaby;
}

// Obstacles in a row leave half a unit between them, so a row reads as one wall with gaps to find.
float RowSpacing(ItemKind kind) { return IsObstacle(kind) ? 2.5f : 2.0f; }
// Obstacles in a line leave room to steer around each in turn.
float LineSpacing(ItemKind kind) { return IsObstacle(kind) ? 8.0f : 3.0f; }
constexpr float kArcAmplitude = 3.0f;

}  // namespace

std::vector<Spot> LayOut(const Item& item) {
  std::vector<Spot> spots;
  const int n = item.count;
  for (int i = 0; i < n; ++i) {
    Spot spot{item.x, item.at};
    switch (item.shape) {
      case Shape::Single:
        break;
      case Shape::Row:
        spot.x += (static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f) * RowSpacing(item.kind);
        break;
      case Shape::Line:
        spot.z += static_cast<float>(i) * LineSpacing(item.kind);
        break;
      case Shape::Arc: {
        const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.5f;
        spot.x += kArcAmplitude * std::sin(std::numbers::pi_v<float> * t);
        spot.z += static_cast<float>(i) * LineSpacing(item.kind);
        break;
      }
    }
    spots.push_back(spot);
  }
  return spots;
}

float SurfaceHalfWidth(const Surface& surface) {
  switch (surface.kind) {
    case SurfaceKind::Floor:
      return surface.width / 2.0f;
    case SurfaceKind::Wide:
      return 10.0f;
    default:
      return 0.0f;
  }
}

bool IsCoursePiece(ItemKind kind) {
  switch (kind) {
    case ItemKind::Stamps:
    case ItemKind::WallUp:
    case ItemKind::WallScale:
    case ItemKind::Wall:
    case ItemKind::Gate:
    case ItemKind::FastZone: return true;
    default: return false;
  }
}

// The distances match the prefabs: the stamps' heads are 3 deep, the rising walls stand 24 past
// their trigger, the growing wall and the gate's door 20 past their own and 6 wide, a wall is
// 1 deep and a fast zone as long as it is made.
Reach ItemReach(const Item& item) {
  switch (item.kind) {
    case ItemKind::Stamps: return {1.5f, 0.0f, true};
    case ItemKind::WallUp: return {24.5f, 0.0f, true};
    case ItemKind::WallScale:
    case ItemKind::Gate: return {20.5f, 3.0f, false};
    case ItemKind::Wall: return {0.5f, 0.0f, true};
    case ItemKind::FastZone: return {item.length, 0.0f, true};
    default: return {};
  }
}

float SideRoom(const Surface& surface) {
  switch (surface.kind) {
    case SurfaceKind::Floor:
      return surface.width / 2.0f - 0.5f;
    case SurfaceKind::Wide:
      return 9.5f;
    case SurfaceKind::Rail:
      return 2.0f;
    default:
      return 0.0f;
  }
}

}  // namespace stagegen
