/*
 * Looks up named shader properties without inserting, so asking for an unset name gives the
 * caller's fallback and leaves the maps unchanged.
 */
#include "engine/render/Material.h"

namespace engine {

float Material::GetFloat(const std::string& name, float fallback) const {
  auto found = floats_.find(name);
  return found == floats_.end() ? fallback : found->second;
}

Color Material::GetColor(const std::string& name, const Color& fallback) const {
  auto found = colors_.find(name);
  return found == colors_.end() ? fallback : found->second;
}

}  // namespace engine
