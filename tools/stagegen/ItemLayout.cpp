/*
 * Works out where the copies of an item stand and how much room surfaces and pieces take. Spacing
 * and reach depend on the piece's entry in PieceTable, while the surface widths come from the
 * surface's kind.
 */
#include "ItemLayout.h"

#include <cmath>
#include <numbers>

#include "PieceTable.h"

namespace stagegen {
namespace {

bool IsObstacle(ItemKind kind) { return PieceTable::Of(kind).role == PieceRole::Obstacle; }

// Obstacles in a row leave half a unit between them, so a row reads as one wall with gaps to find.
float RowSpacing(ItemKind kind) { return IsObstacle(kind) ? 2.5f : 2.0f; }
// Obstacles in a line leave room to steer around each in turn.
float LineSpacing(ItemKind kind) { return IsObstacle(kind) ? 8.0f : 3.0f; }
constexpr float kArcAmplitude = 3.0f;

}  // namespace

std::vector<Spot> LayOut(const Item& item) {
  std::vector<Spot> spots;
  const int n = item.count;
  // A count of zero or less gives no spots.
  for (int i = 0; i < n; ++i) {
    Spot spot{item.x, item.at};
    switch (item.shape) {
      case Shape::Single:
        break;
      case Shape::Row:
        // Centres the row on the item's x: three obstacles land at -2.5, 0 and 2.5 from it, two
        // pickups at -1 and 1.
        spot.x += (static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f) * RowSpacing(item.kind);
        break;
      case Shape::Line:
        spot.z += static_cast<float>(i) * LineSpacing(item.kind);
        break;
      case Shape::Arc: {
        // Runs from 0 at the first copy to 1 at the last, so the arc starts and ends on the item's
        // x and bulges 3 towards +x between. Three pickups get x offsets 0, 3, 0 and z offsets 0,
        // 3, 6. A lone copy would divide by zero, so it takes the peak instead.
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

bool IsCoursePiece(ItemKind kind) { return PieceTable::Of(kind).role == PieceRole::Course; }

Reach ItemReach(const Item& item) {
  const Footprint& footprint = PieceTable::Of(item.kind).footprint;
  // A stretching piece reaches as far as the item's own length; the others use the fixed figure
  // from the table.
  return {footprint.stretches ? item.length : footprint.along, footprint.halfWidth, footprint.spansCourse};
}

float SideRoom(const Surface& surface) {
  switch (surface.kind) {
    case SurfaceKind::Floor:
      // Items keep half a unit from the slab's edge: a floor 8 wide allows 3.5 to each side, and a
      // wide surface 9.5 of its 10.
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
