#include "ModelCatalog.h"

namespace models {
namespace {

// The sky and the fog share their low colour, so fogged building bases melt into the horizon.
const Rgb kSkyTop = Hex("8fd3ff");
const Rgb kSkyLow = Hex("ffe8f3");

constexpr float kFogMinHeight = -2.0f;
constexpr float kFogFade = 14.0f;

constexpr float kWidth = 6.0f;
constexpr float kHeight = 24.0f;
// The towers reach this far below their origin, so even the lowest one rises out of the fog
// instead of floating over the void.
constexpr float kDepth = 22.0f;

Json Fogged(const Shape& shape) {
  Json node = ShapeNode(shape);
  Json& material = node["components"][0]["material"];
  material["_FogMinHeight"] = kFogMinHeight;
  material["_FogFade"] = kFogFade;
  return node;
}

// A tower whose roof is 24 above its origin and whose foot is lost in the fog 22 below it,
// 6 x 6 across. The orthographic run camera never sees the faces along x, so only the face
// towards the camera (-z) has windows; the roof and a band under it in the trim colour mark the
// skyline (seen from above, a white roof reads as a hole in the picture).
Json Building(std::string_view name, const Rgb& wall, const Rgb& trim) {
  Json root = Node(name);
  const float tall = kHeight + kDepth;
  AddChild(root, Fogged(Part("Tower", "Box", wall, {0, kHeight - tall / 2, 0}, {kWidth, tall, kWidth})));
  AddChild(root, Fogged(Part("Band", "Box", trim, {0, kHeight - 0.6f, 0}, {kWidth + 0.1f, 1.2f, kWidth + 0.1f})));
  AddChild(root, Fogged(Part("Roof", "Box", trim, {0, kHeight + 0.15f, 0}, {kWidth + 0.3f, 0.3f, kWidth + 0.3f})));
  const Rgb glass = Hex("e3f6ff");
  for (int row = 0; row < 14; ++row) {
    const float y = kHeight - 3.0f - 2.2f * static_cast<float>(row);
    for (int column = 0; column < 3; ++column) {
      const float across = -1.8f + 1.8f * static_cast<float>(column);
      AddChild(root, Fogged(Part("Window", "Box", glass, {across, y, -kWidth / 2}, {1.0f, 1.3f, 0.1f}, {}, 0.9f)));
    }
  }
  return root;
}

// The rig is what follows the ball; the camera sits above and behind it, looking down the course.
Json CameraRig() {
  Json rig = Node("CameraRig");
  Json camera = Node("Main Camera", {.at = {0, 6.0f, -3.0f}, .turn = {32, 0, 0}});
  camera["tag"] = "MainCamera";
  AddComponent(camera, {{"type", "Camera"},
                        {"orthographic", false},
                        {"fieldOfView", 60.0},
                        {"nearClipPlane", 0.3},
                        {"farClipPlane", 400.0},
                        {"clearFlags", 1},
                        {"backgroundColor", ColorJson(kSkyLow)},
                        {"skyTopColor", ColorJson(kSkyTop)},
                        {"skyBottomColor", ColorJson(kSkyLow)}});
  AddChild(rig, std::move(camera));
  return rig;
}

Json Lighting() {
  Json root = Node("Lighting");
  Json sun = Node("Directional Light", {.turn = {50, -30, 0}});
  AddComponent(sun, {{"type", "Light"},
                     {"intensity", 1.05},
                     {"color", ColorJson(Hex("fff6e8"))},
                     {"ambientColor", ColorJson(Hex("8c94ad"))},
                     {"fogColor", ColorJson(kSkyLow)}});
  AddChild(root, std::move(sun));
  return root;
}

}  // namespace

ModelList SceneryModels() {
  return {{"Prefabs/Models/Scenery/BaseBuilding", Building("BaseBuilding", Hex("9fa8da"), Hex("7986cb"))},
          {"Prefabs/Models/Scenery/BaseBuildingLeft", Building("BaseBuildingLeft", Hex("f8bbd0"), Hex("f06292"))},
          {"Prefabs/Models/Scenery/CameraRig", CameraRig()},
          {"Prefabs/Models/Scenery/Lighting", Lighting()}};
}

}  // namespace models
