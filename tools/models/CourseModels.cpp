#include "ModelCatalog.h"

namespace models {
namespace {

using Shapes = std::vector<Shape>;

const Rgb kWhite = Hex("ffffff");
const Rgb kYellow = Hex("ffd600");
const Rgb kInk = Hex("212121");

Shapes Bar(const Rgb& color) {
  return {Part("Bar", "Box", color, {0, 0, 0}, glm::vec3(1.0f), {}, 0.5f),
          Part("Stripe", "Box", kWhite, {0, 0.5f, 0}, {0.5f, 0.02f, 1.0f}, {}, 0.5f)};
}

Shapes Floor() {
  return {Part("Top", "Box", Hex("ffcf8a"), {0, 0.4f, 0}, {1.0f, 0.2f, 1.0f}, {}, 0.2f),
          Part("Base", "Box", Hex("f4b860"), {0, -0.1f, 0}, {0.98f, 0.8f, 0.98f})};
}

Shapes Fence() {
  const Rgb red = Hex("ff5252");
  return {Part("Post", "Box", kWhite, {0, 0, 0.43f}, {0.16f, 1.0f, 0.14f}), Part("Post", "Box", kWhite, {0, 0, -0.43f}, {0.16f, 1.0f, 0.14f}),
          Part("Bar", "Box", red, {0, 0.3f, 0}, {0.1f, 0.16f, 1.0f}, {}, 0.4f), Part("Bar", "Box", red, {0, -0.15f, 0}, {0.1f, 0.16f, 1.0f}, {}, 0.4f)};
}

Shapes Wall() {
  const Rgb mortar = Hex("e64a19");
  return {Part("Wall", "Box", Hex("ff7043"), {0, 0, 0}, glm::vec3(1.0f)),
          Part("Course", "Box", mortar, {0, 0.25f, 0}, {1.01f, 0.04f, 1.01f}), Part("Course", "Box", mortar, {0, -0.25f, 0}, {1.01f, 0.04f, 1.01f})};
}

Shapes Stamp() {
  return {Part("Head", "RoundedBox", Hex("e53935"), {0, -0.25f, 0}, {1.0f, 0.5f, 1.0f}, {}, 0.4f),
          Part("Hazard", "Box", kYellow, {0, -0.1f, 0}, {1.01f, 0.08f, 1.01f}),
          Part("Hazard", "Box", kInk, {0, -0.18f, 0}, {1.01f, 0.04f, 1.01f}),
          Part("Piston", "Cylinder", Hex("b0bec5"), {0, 0.25f, 0}, {0.34f, 0.25f, 0.34f}, {}, 0.9f)};
}

Shapes Gate() {
  const Rgb post = Hex("7e57c2");
  return {Part("Post", "Box", post, {0.42f, 0, 0}, {0.16f, 1.0f, 0.16f}, {}, 0.4f), Part("Post", "Box", post, {-0.42f, 0, 0}, {0.16f, 1.0f, 0.16f}, {}, 0.4f),
          Part("Lintel", "Box", Hex("ffca28"), {0, 0.42f, 0}, {1.0f, 0.16f, 0.2f}, {}, 0.4f)};
}

// The door that hangs in a gate and drops onto the course: bars with a hazard rail along its foot.
Shapes Portcullis() {
  const Rgb iron = Hex("5e35b1");
  Shapes shapes = {Part("Rail", "Box", kYellow, {0, -0.42f, 0}, {1.0f, 0.16f, 1.0f}, {}, 0.4f),
                   Part("Rail", "Box", iron, {0, 0.42f, 0}, {1.0f, 0.16f, 1.0f}, {}, 0.4f)};
  for (float x : {-0.4f, -0.2f, 0.0f, 0.2f, 0.4f}) shapes.push_back(Part("Bar", "Box", iron, {x, 0, 0}, {0.08f, 1.0f, 0.6f}, {}, 0.6f));
  return shapes;
}

// A strip that speeds the ball on: stripes along the course, so it reads as a track at any length.
Shapes SpeedStrip() {
  Shapes shapes = {Part("Pad", "Box", Hex("00e676"), {0, 0, 0}, glm::vec3(1.0f), {}, 0.5f)};
  for (float x : {-0.3f, 0.0f, 0.3f}) shapes.push_back(Part("Stripe", "Box", kWhite, {x, 0.02f, 0}, {0.06f, 1.0f, 1.0f}, {}, 0.5f));
  return shapes;
}

// The gantry a row of stamps hangs from: two posts at the course's sides and a beam over it.
Shapes StampFrame() {
  const Rgb steel = Hex("546e7a");
  return {Part("Post", "Box", steel, {0.48f, 0, 0}, {0.04f, 1.0f, 0.5f}, {}, 0.7f), Part("Post", "Box", steel, {-0.48f, 0, 0}, {0.04f, 1.0f, 0.5f}, {}, 0.7f),
          Part("Beam", "Box", steel, {0, 0.46f, 0}, {1.0f, 0.08f, 0.6f}, {}, 0.7f),
          Part("Hazard", "Box", kYellow, {0, 0.46f, -0.31f}, {0.9f, 0.04f, 0.02f})};
}

// A floor that folds away: a cool colour apart from the fixed floors, with seams across it so
// its folding reads as panels sliding together.
Shapes FoldingFloor() {
  Shapes shapes = {Part("Top", "Box", Hex("80deea"), {0, 0.4f, 0}, {1.0f, 0.2f, 1.0f}, {}, 0.3f),
                   Part("Base", "Box", Hex("26a69a"), {0, -0.1f, 0}, {0.98f, 0.8f, 0.98f})};
  for (float x : {-0.25f, 0.0f, 0.25f}) shapes.push_back(Part("Seam", "Box", Hex("00838f"), {x, 0.5f, 0}, {0.02f, 0.02f, 1.0f}));
  return shapes;
}

// A trapdoor over a pit: dark boards inside a hazard border, so it reads as a hole before it opens.
Shapes Trapdoor() {
  Shapes shapes = {Part("Boards", "Box", Hex("5d4037"), {0, 0, 0}, {0.9f, 1.0f, 0.96f}, {}, 0.1f)};
  for (float x : {-0.47f, 0.47f}) shapes.push_back(Part("Border", "Box", kYellow, {x, 0.02f, 0}, {0.06f, 1.0f, 1.0f}));
  for (float z : {-0.3f, 0.0f, 0.3f}) shapes.push_back(Part("Gap", "Box", kInk, {0, 0.5f, z}, {0.9f, 0.02f, 0.02f}));
  return shapes;
}

Shapes Hole() {
  return {Part("Pit", "Box", Hex("1b1b2f"), {0, -0.45f, 0}, {1.0f, 0.1f, 1.0f}),
          Part("Rim", "Box", kYellow, {0.47f, -0.42f, 0}, {0.06f, 0.06f, 1.0f}), Part("Rim", "Box", kYellow, {-0.47f, -0.42f, 0}, {0.06f, 0.06f, 1.0f}),
          Part("Rim", "Box", kYellow, {0, -0.42f, 0.47f}, {1.0f, 0.06f, 0.06f}), Part("Rim", "Box", kYellow, {0, -0.42f, -0.47f}, {1.0f, 0.06f, 0.06f})};
}

Shapes Tunnel() {
  const Rgb blue = Hex("29b6f6");
  return {Part("Side", "Box", blue, {0.45f, 0, 0}, {0.1f, 1.0f, 1.0f}, {}, 0.4f), Part("Side", "Box", blue, {-0.45f, 0, 0}, {0.1f, 1.0f, 1.0f}, {}, 0.4f),
          Part("Roof", "Box", blue, {0, 0.45f, 0}, {1.0f, 0.1f, 1.0f}, {}, 0.4f),
          Part("Trim", "Box", kWhite, {0.45f, 0, -0.48f}, {0.12f, 1.0f, 0.06f}), Part("Trim", "Box", kWhite, {-0.45f, 0, -0.48f}, {0.12f, 1.0f, 0.06f}),
          Part("Trim", "Box", kWhite, {0, 0.45f, -0.48f}, {1.0f, 0.12f, 0.06f})};
}

Shapes GoalLine() {
  Shapes shapes;
  for (int column = 0; column < 8; ++column) {
    for (int row = 0; row < 2; ++row) {
      const glm::vec3 at{-0.4375f + 0.125f * static_cast<float>(column), 0, row == 0 ? -0.25f : 0.25f};
      shapes.push_back(Part("Check", "Box", (column + row) % 2 == 0 ? kWhite : kInk, at, {0.125f, 1.0f, 0.5f}));
    }
  }
  return shapes;
}

Shapes JumpPlatform() {
  Shapes shapes = {Part("Ramp", "Box", Hex("ff4081"), {0, 0, 0}, {1.0f, 0.08f, 1.414f}, {-45, 0, 0}, 0.4f),
                   Part("Support", "Box", Hex("c2185b"), {0, -0.25f, 0.25f}, {0.98f, 0.5f, 0.5f})};
  for (float t : {-0.35f, 0.0f, 0.35f}) {
    const glm::vec3 at = t * glm::vec3(0, 0.707f, 0.707f) + 0.045f * glm::vec3(0, 0.707f, -0.707f);
    shapes.push_back(Part("Arrow", "Box", kYellow, at, {0.6f, 0.02f, 0.1f}, {-45, 0, 0}));
  }
  return shapes;
}

// A multiplier plate: a deep top under the white multiplier, which the sun and the haze lighten
// a good deal, framed by a brighter rim that parts the plates of the row.
Shapes Plate() {
  return {Part("Plate", "Box", Hex("b388ff"), {0, 0, 0}, glm::vec3(1.0f), {}, 0.4f),
          Part("Top", "Box", Hex("4527a0"), {0, 0.5f, 0}, {0.9f, 0.02f, 0.9f}, {}, 0.4f)};
}

// The text of a multiplier plate, lying flat and read from behind; the plate's Metter clones it
// and writes the plate's own multiplier into it.
Json PlateLabel() {
  Json root = Node("PlateLabel");
  Json label = Node("Label", {.turn = {90, 0, 0}});
  AddComponent(label, {{"type", "TextMesh"}, {"text", ""}, {"characterSize", 4.0}, {"color", ColorJson(kWhite)}, {"alignment", 1}});
  AddChild(root, std::move(label));
  return root;
}

}  // namespace

ModelList CourseModels() {
  const std::vector<std::pair<std::string, Shapes>> pieces = {
      {"Rail", Bar(Hex("4fc3f7"))}, {"Floor", Floor()},   {"Fence", Fence()},       {"Wall", Wall()},
      {"Stamp", Stamp()},           {"StampFrame", StampFrame()}, {"Gate", Gate()},   {"Portcullis", Portcullis()},
      {"SpeedStrip", SpeedStrip()}, {"Hole", Hole()},
      {"Trapdoor", Trapdoor()},     {"FoldingFloor", FoldingFloor()}, {"Tunnel", Tunnel()},
      {"GoalLine", GoalLine()},     {"GoalRail", Bar(Hex("ffd600"))}, {"JumpPlatform", JumpPlatform()},
      {"Plate", Plate()}};
  ModelList list;
  for (const auto& [name, shapes] : pieces) list.push_back({"Prefabs/Models/Course/" + name, ShapesPrefab(name, shapes)});
  list.push_back({"Prefabs/Models/Course/PlateLabel", PlateLabel()});
  return list;
}

}  // namespace models
