#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "StageDescription.h"

namespace stagegen {

// How a piece stands on its surface, which decides its spacing, its counts and its checks.
enum class PieceRole {
  Pickup,    // copies in rows, lines and arcs, 2 apart across and 3 along
  Obstacle,  // the same, further apart so the ball can steer round: 2.5 across, 8 along
  Alone,     // one at a spot, no count
  Drawing,   // one, drawn over the course rather than met, so it may stand behind the start
  Course,    // one, standing on a floor with parts that reach past its spot (Footprint)
};

// What a course piece's parts take or sweep beyond its spot.
struct Footprint {
  float along = 0.0f;       // units along the course (for a piece that stretches: its length)
  float halfWidth = 0.0f;   // across
  bool spansCourse = false;  // stretched across the whole surface, so it takes no x
  bool stretches = false;    // its `length` option is how far it runs
};

// One line of a stage description's items: the words that name it, the prefab it places, how
// it stands and the options it takes beyond `at` and `x`. Adding a piece is one entry here.
struct PieceKind {
  ItemKind kind;
  std::vector<std::string_view> words;  // the first word of its line ("block", "blocks")
  std::string_view variant;            // a second word that picks it ("toge red"), or none
  std::string_view prefab;             // Prefabs/Pieces/NAME
  PieceRole role;
  Footprint footprint{};
  std::vector<std::string_view> options{};
};

class PieceTable {
 public:
  static const std::vector<PieceKind>& All();
  static const PieceKind& Of(ItemKind kind);
  // The piece a line's first word names, and the variant its second word picks when it does;
  // null when no piece has that word.
  static const PieceKind* Named(std::string_view word, std::string_view next);
  // Every item word, for an error listing them: "block, toge, ... or fastzone".
  static std::string Words();
};

}  // namespace stagegen
