#include "engine/render/Material.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> lastId{0};
}

Material::Material(ShaderKind shader) : shader_(shader), id_(++lastId) {}

float Material::GetFloat(const std::string& name, float fallback) const {
  auto found = floats_.find(name);
  return found == floats_.end() ? fallback : found->second;
}

Color Material::GetColor(const std::string& name, const Color& fallback) const {
  auto found = colors_.find(name);
  return found == colors_.end() ? fallback : found->second;
}

}  // namespace engine
