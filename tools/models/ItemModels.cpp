/*
 * Builds the prefabs for the collectable items out of tables of coloured primitives. Each builder
 * returns a plain list of shapes, without touching JSON; ItemModels passes that list to
 * ShapesPrefab and pairs the result with its asset path.
 */
#include <cmath>

#include "ModelCatalog.h"

namespace models {
namespace {

// Parsed during static initialisation, so a malformed code here would throw before main starts.
const Rgb kGold = Hex("ffc400");

std::vector<Shape> Gem() {
  const Rgb cyan = Hex("26e0ff");
  // The half turn about x sets the lower cone tip to tip opposite the upper one.
  return {Part("Crown", "Cone", cyan, {0, 0.2f, 0}, {0.8f, 0.3f, 0.8f}, {}, 0.9f),
          Part("Girdle", "Cylinder", Hex("80f0ff"), {0, 0.02f, 0}, {0.8f, 0.03f, 0.8f}, {}, 0.9f),
          Part("Pavilion", "Cone", Hex("00b8e6"), {0, -0.25f, 0}, {0.8f, 0.5f, 0.8f}, {180, 0, 0}, 0.9f)};
}

std::vector<Shape> Key() {
  return {Part("Bow", "Torus", kGold, {0, 0.25f, 0}, glm::vec3(0.45f), {90, 0, 0}, 0.9f),
          Part("Shaft", "Box", kGold, {0, -0.12f, 0}, {0.08f, 0.55f, 0.08f}, {}, 0.9f),
          Part("Tooth", "Box", kGold, {0.08f, -0.34f, 0}, {0.12f, 0.07f, 0.07f}, {}, 0.9f),
          Part("Tooth", "Box", kGold, {0.07f, -0.2f, 0}, {0.1f, 0.07f, 0.07f}, {}, 0.9f)};
}

std::vector<Shape> Magnet() {
  const Rgb red = Hex("ff1744");
  const Rgb steel = Hex("cfd8dc");
  // The bend is as wide as both arms together: 2 x 0.22 + 0.18 = 0.62. Move or widen the arms and
  // it must follow. The poles start where the arms end, at 0.05 + 0.25 = 0.37 - 0.07 = 0.3.
  return {Part("Arm", "Box", red, {0.22f, 0.05f, 0}, {0.18f, 0.5f, 0.18f}, {}, 0.6f),
          Part("Arm", "Box", red, {-0.22f, 0.05f, 0}, {0.18f, 0.5f, 0.18f}, {}, 0.6f),
          Part("Bend", "Box", red, {0, -0.27f, 0}, {0.62f, 0.18f, 0.18f}, {}, 0.6f),
          Part("Pole", "Box", steel, {0.22f, 0.37f, 0}, {0.185f, 0.14f, 0.185f}, {}, 0.9f),
          Part("Pole", "Box", steel, {-0.22f, 0.37f, 0}, {0.185f, 0.14f, 0.185f}, {}, 0.9f)};
}

// A blazing star: the power that lets the ball smash through blocks.
std::vector<Shape> Rampage() {
  std::vector<Shape> shapes = {Part("Core", "Sphere", Hex("ff6d00"), {0, 0, 0}, glm::vec3(0.5f), {}, 0.7f),
                               Part("Glow", "Sphere", Hex("ffea00"), {0, 0, 0.12f}, glm::vec3(0.3f), {}, 0.7f)};
  for (int i = 0; i < 8; ++i) {
    // Part takes its turn in degrees while sin and cos need radians, so both are kept.
    const float degrees = 45.0f * static_cast<float>(i);
    const float radians = glm::radians(degrees);
    // The minus on the sine matches the direction of a turn about z. For i = 2 the spot is (-0.32,
    // 0, 0) and the 90 degree turn carries +y to -x, so the spike's own y axis points away from
    // the centre.
    const glm::vec3 at{-0.32f * std::sin(radians), 0.32f * std::cos(radians), 0};
    shapes.push_back(Part("Spike", "Cone", i % 2 == 0 ? Hex("ff3d00") : Hex("ffc400"), at, {0.18f, 0.26f, 0.18f}, {0, 0, degrees}, 0.6f));
  }
  return shapes;
}

}  // namespace

ModelList ItemModels() {
  return {{"Prefabs/Models/Items/Gem", ShapesPrefab("Gem", Gem())},
          {"Prefabs/Models/Items/Key", ShapesPrefab("Key", Key())},
          {"Prefabs/Models/Items/Magnet", ShapesPrefab("Magnet", Magnet())},
          {"Prefabs/Models/Items/Rampage", ShapesPrefab("Rampage", Rampage())}};
}

}  // namespace models
