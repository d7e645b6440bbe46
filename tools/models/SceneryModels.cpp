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

Json Fogged(const Shape& shape) {
  Json node = ShapeNode(shape);
  Json& material = node["components"][0]["material"];
  material["_FogMinHeight"] = kFogMinHeight;
  material["_FogFade"] = kFogFade;
  return node;
}

// A tower standing on its origin, 6 x 24 x 6, windowed on the faces towards the course (the
// face along `sideX`) and towards the camera (-z). The camera looks down +z, so the screen's left
// is +x: the left building stands there and shows its -x face.
Json Building(std::string_view name, float sideX, const Rgb& wall) {
  Json root = Node(name);
  AddChild(root, Fogged(Part("Tower", "Box", wall, {0, kHeight / 2, 0}, {kWidth, kHeight, kWidth})));
  AddChild(root, Fogged(Part("Roof", "Box", Hex("ffffff"), {0, kHeight + 0.15f, 0}, {kWidth + 0.3f, 0.3f, kWidth + 0.3f})));
  const Rgb glass = Hex("e3f6ff");
  for (int row = 0; row < 10; ++row) {
    const float y = 2.0f + 2.2f * static_cast<float>(row);
    for (int column = 0; column < 4; ++column) {
      const float across = -2.1f + 1.4f * static_cast<float>(column);
      AddChild(root, Fogged(Part("Window", "Box", glass, {sideX * kWidth / 2, y, across}, {0.1f, 1.3f, 0.8f}, {}, 0.9f)));
      AddChild(root, Fogged(Part("Window", "Box", glass, {across, y, -kWidth / 2}, {0.8f, 1.3f, 0.1f}, {}, 0.9f)));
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
  return {{"Prefabs/Models/Scenery/BaseBuilding", Building("BaseBuilding", 1.0f, Hex("9fa8da"))},
          {"Prefabs/Models/Scenery/BaseBuildingLeft", Building("BaseBuildingLeft", -1.0f, Hex("f8bbd0"))},
          {"Prefabs/Models/Scenery/CameraRig", CameraRig()},
          {"Prefabs/Models/Scenery/Lighting", Lighting()}};
}

}  // namespace models
