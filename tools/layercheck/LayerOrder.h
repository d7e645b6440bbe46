#pragma once
#include <optional>
#include <string>

namespace layercheck {

// Where a file or an include sits: its area (engine, src, apps, tools), the folder inside it that
// is a layer, and that layer's height. A file may include only its own folder and lower layers.
struct Place {
  std::string area;
  std::string folder;
  int height = 0;
};

// The layers, bottom first. The engine knows nothing of the game, the game nothing of the
// programs; the tools stand on the engine alone.
class LayerOrder {
 public:
  // A file's place from its path below the source root ("src/run/Player.cpp"); nothing for a
  // folder the order does not name.
  static std::optional<Place> OfFile(const std::string& path);
  // What an #include "..." line of a file at `from` names; nothing for an engine folder the
  // order does not name.
  static std::optional<Place> OfInclude(const Place& from, const std::string& include);
  // Empty when `from` may include `to`; otherwise the rule it breaks.
  static std::string Verdict(const Place& from, const Place& to);
  // The order as the README writes it.
  static std::string Describe();
};

}  // namespace layercheck
