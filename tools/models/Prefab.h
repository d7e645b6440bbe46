#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace models {

// Ordered, so the files read name first and regenerate byte for byte.
using Json = nlohmann::ordered_json;

struct Rgb {
  float r = 1.0f, g = 1.0f, b = 1.0f;
};

// "ff8800" as a colour.
Rgb Hex(std::string_view hex);

struct Placement {
  glm::vec3 at{0.0f};
  glm::vec3 size{1.0f};
  glm::vec3 turn{0.0f};  // Euler degrees
};

// One drawn primitive.
struct Shape {
  std::string name;
  std::string mesh;
  Rgb color;
  Placement place;
  float gloss = 0.2f;
};

// A shape in one line: the tables of parts read as name, mesh, colour, place, size, turn.
Shape Part(std::string name, std::string mesh, Rgb color, glm::vec3 at, glm::vec3 size, glm::vec3 turn = {},
           float gloss = 0.25f);
// An object holding the shapes as children.
Json ShapesPrefab(std::string_view name, const std::vector<Shape>& shapes);

Json Vec(const glm::vec3& value);
Json ColorJson(const Rgb& color, float alpha = 1.0f);
Json LitMaterial(const Rgb& color, float gloss);

// An empty object; placement keys are written only where they differ from the defaults.
Json Node(std::string_view name, const Placement& place = {});
Json ShapeNode(const Shape& shape);
void AddChild(Json& parent, Json child);
void AddComponent(Json& node, Json component);

}  // namespace models
