#pragma once
#include <string>
#include <vector>

namespace stagegen {

// What a stage description says, in course units: +z forward, x sideways, the ball starts at z 0.

// The first surface starts this far behind the ball, so the ball starts 10 into it.
constexpr float kCourseStartZ = -10.0f;

enum class SurfaceKind { Floor, Wide, Rail, Gap, Jump, Fold, Hole };

enum class ItemKind {
  Block, Toge, TogeRed, TogeSilver, TogeBaby, Food, Gem, Key, Magnet, OniMode, Tunnel, Hint,
  Stamps, WallUp, WallScale, Wall, Gate, FastZone
};

enum class Shape { Single, Row, Line, Arc };

// Something standing on a surface, `at` units from the surface's start, `x` from its centre line.
struct Item {
  ItemKind kind = ItemKind::Block;
  int count = 1;
  Shape shape = Shape::Single;
  float at = 0.0f;
  float x = 0.0f;
  int wallType = 1;       // walls: 1 to 3, where the gap is
  float length = 0.0f;    // fast zones: how far they run along the course
  float speed = 0.0f;     // fast zones: the forward speed they drive at
  int line = 0;
};

struct Surface {
  SurfaceKind kind = SurfaceKind::Floor;
  float length = 0.0f;
  float width = 0.0f;  // floors: slab width; rails: the width index
  float x = 0.0f;
  int folds = 1;  // folding floors: 1 folds one side out and back, 2 both halves out at once
  std::vector<Item> items;
  int line = 0;
};

struct StageDescription {
  std::vector<Surface> surfaces;  // laid end to end from the start; the goal follows the last
};

}  // namespace stagegen
