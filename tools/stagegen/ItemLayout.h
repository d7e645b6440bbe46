#pragma once
#include <vector>

#include "StageDescription.h"

namespace stagegen {

struct Spot {
  float x = 0.0f;
  float z = 0.0f;  // from the surface's start
};

// Where each copy of an item stands, relative to its surface.
std::vector<Spot> LayOut(const Item& item);

// The largest |x| from a surface's centre line that an item may use.
float SideRoom(const Surface& surface);

// Half the width of what the ball can stand on: the slab, not the room left for items.
float SurfaceHalfWidth(const Surface& surface);

// The course pieces (moving ones, walls, fast zones) stand alone on a floor and reach past their
// spot: this many units along the course, with this half width across.
struct Reach {
  float along = 0.0f;
  float halfWidth = 0.0f;
  bool spansCourse = false;  // stretched across the whole surface, so it takes no x
};
bool IsCoursePiece(ItemKind kind);
Reach ItemReach(const Item& item);

}  // namespace stagegen
