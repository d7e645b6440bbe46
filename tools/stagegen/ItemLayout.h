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

}  // namespace stagegen
