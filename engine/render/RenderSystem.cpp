#include "engine/render/RenderSystem.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LiveComponents.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"

namespace engine {

void RenderSystem::OnRender() {
  Gather();
  device_.Render(frame_);
}

void RenderSystem::Gather() {
  frame_.width = Screen::Width();
  frame_.height = Screen::Height();
  frame_.cameras.clear();
  for (const Camera* camera : LiveComponents<Camera>::All()) frame_.cameras.push_back(camera->View());
  if (const Light* light = Light::Main()) {
    frame_.lighting = light->Lighting();
  } else {
    // No light in the scene: surfaces show their ambient term only.
    frame_.lighting = SceneLighting{};
    frame_.lighting.lightIntensity = 0.0f;
  }
  frame_.items.clear();
  for (MeshRenderer* renderer : LiveComponents<MeshRenderer>::All()) renderer->Gather(frame_.items);
  for (TextMesh* text : LiveComponents<TextMesh>::All()) text->Gather(frame_.items);
  frame_.particles.clear();
  for (const ParticleSystem* particles : LiveComponents<ParticleSystem>::All()) particles->Gather(frame_.particles);
}

}  // namespace engine
