#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Object.h"
#include "support/EngineFixture.h"

namespace testing_support {

// An engine fixture with a render system on the shared offscreen device (or the null device),
// and builders for the objects of a small scene.
class RenderScene : public EngineFixture {
 protected:
  // Skips the test when there is no offscreen GL on this machine.
  void UseOffscreenDevice();
  void UseNullDevice();
  void TearDown() override;

  // A camera at (0, 0, -5) looking along +z at the origin, clearing to black.
  static engine::Object* AddCamera();
  // The light shines along +z, onto the faces the camera sees.
  static engine::Object* AddLight(float intensity = 1.0f);
  // An object made from prefab JSON (one node), instantiated into the scene.
  static engine::Object* AddFromJson(const nlohmann::json& node);
  static engine::Object* AddBox(const engine::Color& color, const glm::vec3& position = glm::vec3(0.0f));

  // Runs one frame and reads back its centre pixel.
  engine::Color RenderCentre();
  // Pixels of the last frame brighter than a dim grey.
  int LitPixels() const;

  engine::RenderSystem& Renderer() { return *renderer_; }

 private:
  std::unique_ptr<engine::RenderDevice> ownDevice_;
  std::unique_ptr<engine::RenderSystem> renderer_;
};

}  // namespace testing_support
