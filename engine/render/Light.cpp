/*
 * Gathers a light's colours, strength and direction into a SceneLighting for rendering. Enabling
 * and disabling keep up the LiveComponents list from which Main takes its light.
 */
#include "engine/render/Light.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/LiveComponents.h"

namespace engine {

REGISTER_COMPONENT(Light);

Light* Light::Main() {
  const auto& lights = LiveComponents<Light>::All();
  // The list is in the order of enabling, so a light switched off and on again goes to the back.
  return lights.empty() ? nullptr : lights.front();
}

SceneLighting Light::Lighting() const {
  SceneLighting lighting;
  lighting.lightDirection = GetTransform().Forward();
  lighting.lightColor = color_;
  lighting.lightIntensity = intensity_;
  lighting.ambient = ambient_;
  lighting.fogColor = fog_;
  return lighting;
}

void Light::Visit(FieldVisitor& visitor) {
  visitor.Field("intensity", intensity_);
  visitor.Field("color", color_);
  visitor.Field("ambientColor", ambient_);
  visitor.Field("fogColor", fog_);
}

void Light::OnEnable() { LiveComponents<Light>::Add(*this); }
void Light::OnDisable() { LiveComponents<Light>::Remove(*this); }

}  // namespace engine
