/*
 * Turns shapes into the JSON tree of a prefab. ShapesPrefab makes a root with Node and hangs one
 * ShapeNode under it per shape, in table order. Placements, colours and gloss all pass through
 * Rounded on the way.
 */
#include "Prefab.h"

#include <cmath>
#include <stdexcept>

namespace models {
namespace {

// Three decimals keep the files short and identical on every machine.
double Rounded(float value) {
  const double rounded = std::round(static_cast<double>(value) * 1000.0) / 1000.0;
  // For example, -0.0004 rounds to -0.0, which compares equal to 0.0 and is replaced by the
  // positive zero.
  return rounded == 0.0 ? 0.0 : rounded;  // no "-0.0"
}

float Channel(std::string_view hex, std::size_t at) {
  // Two hex digits map to 0 to 1: "ff" gives 255 / 255 = 1, "88" gives 136 / 255, about 0.533.
  return static_cast<float>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16)) / 255.0f;
}

}  // namespace

Rgb Hex(std::string_view hex) {
  if (hex.size() != 6) throw std::invalid_argument("colour needs six hex digits: " + std::string(hex));
  return {Channel(hex, 0), Channel(hex, 2), Channel(hex, 4)};
}

Json Vec(const glm::vec3& value) { return Json::array({Rounded(value.x), Rounded(value.y), Rounded(value.z)}); }

Json ColorJson(const Rgb& color, float alpha) {
  Json json = Json::array({Rounded(color.r), Rounded(color.g), Rounded(color.b)});
  // An opaque colour stays at three numbers; a fourth appears when alpha is below 1.
  if (alpha < 1.0f) json.push_back(Rounded(alpha));
  return json;
}

Json LitMaterial(const Rgb& color, float gloss) {
  return {{"shader", "Lit"}, {"_Color", ColorJson(color)}, {"_Glossiness", Rounded(gloss)}};
}

Json Node(std::string_view name, const Placement& place) {
  Json node = {{"name", name}};
  if (place.at != glm::vec3(0.0f)) node["position"] = Vec(place.at);
  if (place.turn != glm::vec3(0.0f)) node["rotation"] = Vec(place.turn);
  if (place.size != glm::vec3(1.0f)) node["scale"] = Vec(place.size);
  return node;
}

Json ShapeNode(const Shape& shape) {
  Json node = Node(shape.name, shape.place);
  // The renderer must stay the first component: the scenery code adds its fog settings through
  // components[0].
  AddComponent(node, {{"type", "MeshRenderer"}, {"mesh", shape.mesh}, {"material", LitMaterial(shape.color, shape.gloss)}});
  return node;
}

Shape Part(std::string name, std::string mesh, Rgb color, glm::vec3 at, glm::vec3 size, glm::vec3 turn, float gloss) {
  return {std::move(name), std::move(mesh), color, {at, size, turn}, gloss};
}

Json ShapesPrefab(std::string_view name, const std::vector<Shape>& shapes) {
  Json root = Node(name);
  for (const Shape& shape : shapes) AddChild(root, ShapeNode(shape));
  return root;
}

// Indexing a missing key creates a null, which push_back turns into an array, so a node without
// children has no "children" key.
void AddChild(Json& parent, Json child) { parent["children"].push_back(std::move(child)); }

void AddComponent(Json& node, Json component) { node["components"].push_back(std::move(component)); }

}  // namespace models
