/*
 * Turns a checked StageDescription into the JSON of a stage prefab. WriteStage walks the surfaces
 * with a running z and hands each to a Builder, which appends the surface's pieces, any kill
 * volume and then its items to one flat list of children. The Builder remembers the latest rail on
 * the way, because Finish writes its name and the distance from its end to the goal into the
 * StageConfig. Names carry the number of children so far, so a piece has to be added before the
 * next one is named.
 */
#include "StageWriter.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "ItemLayout.h"
#include "PieceTable.h"

namespace stagegen {
namespace {

using Json = nlohmann::ordered_json;

constexpr float kStandardFloorWidth = 12.0f;
constexpr float kKillVolumeLength = 200.0f;
constexpr float kKillVolumeY = -15.0f;
// Falls are caught this far before and after the span they guard, as a floor's own volume does.
constexpr float kKillVolumeReach = 60.0f;

// Rounded to a thousandth, so the JSON never carries float noise such as 2.9999998.
double Tidy(float value) { return std::round(static_cast<double>(value) * 1000.0) / 1000.0; }

// An ordered_json keeps keys in the order they are inserted, so the order of the initializers in
// this file is the order in the output.
Json Vec(float x, float y, float z) { return Json::array({Tidy(x), Tidy(y), Tidy(z)}); }

std::string PiecePrefab(ItemKind kind) { return std::string(PieceTable::Of(kind).prefab); }

class Builder {
 public:
  explicit Builder(int number) { root_["name"] = fmt::format("stage_{}", number); }

  void AddSurface(const Surface& surface, float z) {
    switch (surface.kind) {
      case SurfaceKind::Floor: AddFloor(surface, z); break;
      case SurfaceKind::Wide: AddWide(surface, z); break;
      case SurfaceKind::Rail: AddRail(surface, z); break;
      // A gap is written as nothing but its kill volume; there is no piece for the empty stretch
      // itself.
      case SurfaceKind::Gap: AddKillVolume(surface.x, z, surface.length); break;
      case SurfaceKind::Jump: Add(Piece("JumpPlatform", surface.x, z)); break;
      case SurfaceKind::Fold: AddFold(surface, z); break;
      case SurfaceKind::Hole:
        Add(Piece("Hole", surface.x, z));
        AddKillVolume(surface.x, z, surface.length);
        break;
    }
    for (const Item& item : surface.items) AddItem(item, surface, z);
  }

  // Call it once and last, since it moves the children and the root out of the builder. If the
  // last rail ends at z 90 and the goal is at 130, the space is 40; if the rail is the final
  // surface, it is 0.
  Json Finish(float goalZ) {
    const float space = goalZ - lastRailEnd_;
    root_["components"] = Json::array({Json{{"type", "StageConfig"},
                                            {"LastRail", lastRail_},
                                            {"GoalZ", Tidy(goalZ)},
                                            {"DefaultSpaceAfterLastRail", Tidy(space)}}});
    root_["children"] = std::move(children_);
    return std::move(root_);
  }

 private:
  // The number is the index the piece will have once added: "000 Floor", then "001 KillVolume".
  // Naming two pieces before adding either would give both the same number.
  std::string NextName(const std::string& kind) { return fmt::format("{:03} {}", children_.size(), kind); }

  Json Piece(const std::string& prefab, float x, float z) {
    return Json{{"prefab", "Prefabs/Pieces/" + prefab}, {"name", NextName(prefab)}, {"position", Vec(x, 0.0f, z)}};
  }

  void Add(Json piece) { children_.push_back(std::move(piece)); }

  void AddFloor(const Surface& surface, float z) {
    Json floor = Piece("Floor", surface.x, z);
    // The scale is left out at the standard width; a floor 6 wide gets an x scale of 0.5. The
    // length goes into the component, not into the scale.
    if (surface.width != kStandardFloorWidth) floor["scale"] = Vec(surface.width / kStandardFloorWidth, 1.0f, 1.0f);
    floor["components"] = Json::array({Json{{"type", "Floor"}, {"Lenght", Tidy(surface.length)}}});
    Add(std::move(floor));
  }

  void AddWide(const Surface& surface, float z) {
    Json wide = Piece("WideFloor", surface.x, z);
    // The length is used directly as the z scale, and the surface's width is not written at all.
    wide["scale"] = Vec(1.0f, 1.0f, surface.length);
    Add(std::move(wide));
    AddKillVolume(surface.x, z, surface.length);
  }

  void AddRail(const Surface& surface, float z) {
    Json rail = Piece("Rail", surface.x, z);
    // Each rail overwrites the one before, so after the walk these two fields describe the last.
    // The name is read here because rail is moved away below.
    lastRail_ = rail["name"].get<std::string>();
    lastRailEnd_ = z + surface.length;
    rail["components"] = Json::array(
        {Json{{"type", "Rail"}, {"Lenght", Tidy(surface.length)}, {"WidthIndex", static_cast<int>(surface.width)}}});
    Add(std::move(rail));
  }

  // The folding floor's length is its z scale; what it folds away from leaves nothing below.
  void AddFold(const Surface& surface, float z) {
    Json fold = Piece(surface.folds == 2 ? "FloorScaleDouble" : "FloorScale", surface.x, z);
    fold["scale"] = Vec(1.0f, 1.0f, surface.length);
    Add(std::move(fold));
    AddKillVolume(surface.x, z, surface.length);
  }

  void AddKillVolume(float x, float z, float length) {
    // Centred on the span it guards and stretched past both ends. A gap of 20 covers 20 + 2 * 60 =
    // 140, which is a z scale of 0.7. Piece sets y to 0, so the position is replaced to put the
    // volume below the course.
    Json volume = Piece("KillVolume", x, z + length / 2.0f);
    volume["position"] = Vec(x, kKillVolumeY, z + length / 2.0f);
    volume["scale"] = Vec(1.0f, 1.0f, (length + 2.0f * kKillVolumeReach) / kKillVolumeLength);
    Add(std::move(volume));
  }

  void AddItem(const Item& item, const Surface& surface, float z) {
    // A hint has no prefab of its own here and is built from plain objects, so it must be taken
    // out before the paths that look one up.
    if (item.kind == ItemKind::Hint) {
      AddHint(surface.x + item.x, z + item.at);
      return;
    }
    if (ItemReach(item).spansCourse) {
      AddAcrossCourse(item, surface, z + item.at);
      return;
    }
    // Each copy becomes a separate child. Spots are relative to the surface, so its x and z are
    // added.
    for (const Spot& spot : LayOut(item)) Add(Piece(PiecePrefab(item.kind), surface.x + spot.x, z + spot.z));
  }

  // Pieces built for the standard floor stretch sideways to the floor they stand on; a fast zone's
  // length is its z scale.
  void AddAcrossCourse(const Item& item, const Surface& surface, float z) {
    Json piece = Piece(PiecePrefab(item.kind), surface.x, z);
    const float width = 2.0f * SurfaceHalfWidth(surface);
    const float length = item.kind == ItemKind::FastZone ? item.length : 1.0f;
    // On a floor 8 wide the x scale is 8 / 12, written as 0.667. A fast zone of length 20 on a
    // standard floor gets (1, 1, 20), while a wall there needs no scale.
    if (width != kStandardFloorWidth || length != 1.0f) piece["scale"] = Vec(width / kStandardFloorWidth, 1.0f, length);
    if (item.kind == ItemKind::Wall) {
      // The description counts wall types from 1 to 3, the component from 0 to 2.
      piece["components"] = Json::array({Json{{"type", "Wall"}, {"wallType", item.wallType - 1}}});
    }
    if (item.kind == ItemKind::FastZone) {
      piece["components"] = Json::array({Json{{"type", "FastZone"}, {"ForceDirection", Vec(0.0f, 0.0f, item.speed)}}});
    }
    Add(std::move(piece));
  }

  // The tutorial hand sweeps left and right above the course, showing the drag.
  void AddHint(float x, float z) {
    // Named once and reused, because the paths to the hand and its points start with this name, as
    // in "004 Hint/P0", and must match the object added at the end.
    const std::string name = NextName("Hint");
    Json points = Json::array();
    Json children = Json::array({Json{{"name", "Hand"}}});
    const float sweep[] = {-3.0f, 0.0f, 3.0f, 0.0f};
    for (int i = 0; i < 4; ++i) {
      const std::string point = fmt::format("P{}", i);
      children.push_back(Json{{"name", point}, {"position", Vec(sweep[i], 3.0f, 6.0f)}});
      points.push_back(name + "/" + point);
    }
    Add(Json{{"name", name},
             {"position", Vec(x, 0.0f, z)},
             {"components", Json::array({Json{{"type", "HintObject"}, {"handObject", name + "/Hand"}, {"PathList", points}}})},
             {"children", std::move(children)}});
  }

  Json root_ = Json::object();
  Json children_ = Json::array();
  std::string lastRail_;
  float lastRailEnd_ = 0.0f;
};

}  // namespace

nlohmann::ordered_json WriteStage(const StageDescription& stage, int number) {
  Builder builder(number);
  // Starts where LastSurfaceStartZ starts in the parser. After the loop z is the end of the last
  // surface, which is where the goal goes.
  float z = kCourseStartZ;
  for (const Surface& surface : stage.surfaces) {
    builder.AddSurface(surface, z);
    z += surface.length;
  }
  return builder.Finish(z);
}

}  // namespace stagegen
