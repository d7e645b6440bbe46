#include "LayerOrder.h"

#include <array>
#include <string_view>
#include <vector>

namespace layercheck {
namespace {

struct Area {
  std::string_view name;
  int base;
  std::vector<std::string_view> layers;  // bottom first; empty: every folder is a program of its own
};

// Heights leave room between the areas: the tools (9) stand on the engine but not on the game.
const std::array<Area, 4>& Areas() {
  static const std::array<Area, 4> areas = {{
      {"engine", 0, {"core", "platform", "scene", "physics", "audio", "ui", "render"}},
      {"tools", 9, {}},
      {"src", 10, {"profile", "app", "sdk", "audio", "ads", "run", "meta", "debug"}},
      {"apps", 20, {}},
  }};
  return areas;
}

const Area* FindArea(std::string_view name) {
  for (const Area& area : Areas()) {
    if (area.name == name) return &area;
  }
  return nullptr;
}

std::optional<Place> InArea(const Area& area, const std::string& folder) {
  if (area.layers.empty()) return Place{std::string(area.name), folder, area.base};
  for (std::size_t i = 0; i < area.layers.size(); ++i) {
    if (area.layers[i] == folder) return Place{std::string(area.name), folder, area.base + static_cast<int>(i)};
  }
  return std::nullopt;
}

std::string FirstSegment(const std::string& path) { return path.substr(0, path.find('/')); }

std::string AfterFirst(const std::string& path) {
  const std::size_t slash = path.find('/');
  return slash == std::string::npos ? "" : path.substr(slash + 1);
}

std::string Name(const Place& place) { return place.area + "/" + place.folder; }

}  // namespace

std::optional<Place> LayerOrder::OfFile(const std::string& path) {
  const Area* area = FindArea(FirstSegment(path));
  const std::string rest = AfterFirst(path);
  if (area == nullptr || rest.find('/') == std::string::npos) return std::nullopt;
  return InArea(*area, FirstSegment(rest));
}

std::optional<Place> LayerOrder::OfInclude(const Place& from, const std::string& include) {
  if (include.find('/') == std::string::npos) return from;  // beside the including file
  const std::string first = FirstSegment(include);
  if (first == "engine") return InArea(*FindArea("engine"), FirstSegment(AfterFirst(include)));
  // The game's folders are on the include path by their own names, and so are the programs'.
  if (std::optional<Place> game = InArea(*FindArea("src"), first)) return game;
  // Beyond those a tool sees only its own folder, and anyone else a program's.
  return InArea(*FindArea(from.area == "tools" ? "tools" : "apps"), first);
}

std::string LayerOrder::Verdict(const Place& from, const Place& to) {
  if (from.area == to.area && from.folder == to.folder) return "";
  if (to.height > from.height) return Name(from) + " may not include " + Name(to) + ", which stands above it";
  if (to.height == from.height) return Name(from) + " may not include " + Name(to) + ", a program of its own";
  return "";
}

std::string LayerOrder::Describe() {
  std::string text;
  for (const Area& area : Areas()) {
    text += std::string(area.name) + ":";
    if (area.layers.empty()) text += " each folder on its own";
    for (const std::string_view layer : area.layers) text += " " + std::string(layer);
    text += "\n";
  }
  return text;
}

}  // namespace layercheck
