#pragma once
#include "engine/core/Color.h"
#include "engine/render/SceneLighting.h"
#include "engine/scene/Component.h"

namespace engine {

// The scene's directional light: it shines along its object's forward (+z). Prefab fields:
// "intensity", "color", "ambientColor", "fogColor". With several live lights the first one
// lit is the one used.
class Light : public Component {
 public:
  static Light* Main();

  float Intensity() const { return intensity_; }
  void SetIntensity(float intensity) { intensity_ = intensity; }
  Color GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  Color AmbientColor() const { return ambient_; }
  void SetAmbientColor(const Color& color) { ambient_ = color; }
  Color FogColor() const { return fog_; }
  void SetFogColor(const Color& color) { fog_ = color; }

  SceneLighting Lighting() const;

  void Visit(FieldVisitor& visitor) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float intensity_ = 1.0f;
  Color color_ = Color::White();
  Color ambient_ = SceneLighting{}.ambient;
  Color fog_ = SceneLighting{}.fogColor;
};

}  // namespace engine
