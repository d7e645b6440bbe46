#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace engine {

enum class ShaderKind {
  Lit,    // directional light, ambient, specular from "_Glossiness"/"_Metallic", height fog
  Unlit,  // colour (and texture) as is: text, effects, the sky
};

// A shader and its named properties. Known names: colour "_Color" (white by default) and
// "_FogColor" (the scene's fog colour when unset); floats "_Glossiness", "_Metallic" (0 by
// default), "_FogMinHeight" (height fog on when set: below it the surface fades into the fog
// colour over "_FogFade" units, 10 by default).
class Material {
 public:
  explicit Material(ShaderKind shader = ShaderKind::Lit) : shader_(shader) {}

  ShaderKind Shader() const { return shader_; }

  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  float GetFloat(const std::string& name, float fallback = 0.0f) const;
  bool HasFloat(const std::string& name) const { return floats_.contains(name); }
  void SetColor(const std::string& name, const Color& value) { colors_[name] = value; }
  Color GetColor(const std::string& name, const Color& fallback = Color::White()) const;
  bool HasColor(const std::string& name) const { return colors_.contains(name); }

  Color MainColor() const { return GetColor("_Color"); }
  void SetMainColor(const Color& value) { SetColor("_Color", value); }
  const TexturePtr& MainTexture() const { return texture_; }
  void SetMainTexture(TexturePtr texture) { texture_ = std::move(texture); }
  // Blended after the opaque pass, far to near.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent) { transparent_ = transparent; }

 private:
  ShaderKind shader_;
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
  TexturePtr texture_;
  bool transparent_ = false;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
