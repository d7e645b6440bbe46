#include "engine/render/Material.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> lastId{0};
}

Material::Material(ShaderKind shader) : shader_(shader), id_(++lastId) {}

Material::Material(const Material& other)
    : shader_(other.shader_),
      id_(++lastId),
      floats_(other.floats_),
      colors_(other.colors_),
      texture_(other.texture_),
      transparent_(other.transparent_) {}

Material& Material::operator=(const Material& other) {
  shader_ = other.shader_;
  floats_ = other.floats_;
  colors_ = other.colors_;
  texture_ = other.texture_;
  transparent_ = other.transparent_;
  return *this;
}

float Material::GetFloat(const std::string& name, float fallback) const {
  auto found = floats_.find(name);
  return found == floats_.end() ? fallback : found->second;
}

Color Material::GetColor(const std::string& name, const Color& fallback) const {
  auto found = colors_.find(name);
  return found == colors_.end() ? fallback : found->second;
}

}  // namespace engine
