/*
 * Collects what one frame draws and hands it to the device in two steps. OnRender refills the
 * scene part of frame_ from the live components; OnAfterGUI then adds the overlays and renders.
 * Both steps write to the same frame_, so the scene must be gathered first or the device draws the
 * previous one. Drawables append to one item list, from which those meant for the UI are taken out
 * again.
 */
#include "engine/render/RenderSystem.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/LiveComponents.h"
#include "engine/ui/GuiQuads.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UILayers.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"

namespace engine {
namespace {

struct UiPlace {
  const UICanvas* canvas = nullptr;
  // Empty when no widget lies between the object and its canvas, both ends included.
  std::optional<int> panelDepth;
};

// The nearest enabled canvas above the object, and the nearest widget under that canvas.
UiPlace PlaceInUi(Object& object) {
  UiPlace place;
  for (Transform* at = &object.GetTransform(); at != nullptr && !place.canvas; at = at->Parent()) {
    // A disabled canvas is passed over, though a widget on the same object can still give the
    // depth. On the object with the enabled canvas, the canvas wins and its widget is not looked
    // at.
    if (const UICanvas* canvas = at->GetObject().GetComponent<UICanvas>(); canvas && canvas->Enabled()) {
      place.canvas = canvas;
    } else if (const UIWidget* widget = at->GetObject().GetComponent<UIWidget>(); widget && !place.panelDepth) {
      place.panelDepth = widget->Depth();
    }
  }
  return place;
}

}  // namespace

void RenderSystem::OnRender() { Gather(); }

void RenderSystem::OnAfterGUI() {
  GatherOverlays();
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
  frame_.uiModels.clear();
  GatherAll<MeshRenderer>();
  GatherAll<TextMesh>();
  frame_.particles.clear();
  for (const ParticleSystem* particles : LiveComponents<ParticleSystem>::All()) particles->Gather(frame_.particles);
}

template <typename Drawable>
void RenderSystem::GatherAll() {
  for (Drawable* drawable : LiveComponents<Drawable>::All()) {
    // A drawable may append any number of items, so the size beforehand marks where its own begin.
    // If 10 are there and a UI_3_D drawable adds 2, items 10 and 11 are moved and the list is cut
    // back to 10.
    const std::size_t first = frame_.items.size();
    drawable->Gather(frame_.items);
    if (drawable->GetObject().Layer() == UI_3_D) GatherUiModels(drawable->GetObject(), first);
  }
}

// Moves the object's items from the scene to the UI; outside any canvas they are not drawn.
void RenderSystem::GatherUiModels(Object& object, std::size_t firstItem) {
  const UiPlace place = PlaceInUi(object);
  if (place.canvas) {
    // The canvas is seen as a camera sees the world, looking along its +z.
    const glm::mat4 view = ViewFromCameraSpace(place.canvas->GetObject().GetTransform().WorldToLocalMatrix());
    const glm::mat4 projection = place.canvas->Projection();
    for (std::size_t at = firstItem; at < frame_.items.size(); ++at) {
      frame_.uiModels.push_back({frame_.items[at], view, projection, place.panelDepth});
    }
  }
  // This runs without a canvas too, which is how such items get dropped.
  frame_.items.resize(firstItem);
}

void RenderSystem::GatherOverlays() {
  frame_.ui = &UISystem::Get().RebuildDrawList();
  // The quads are built into a member because the frame keeps only a pointer to them until Render.
  GuiQuads::Build(ImmediateGui::Commands(), gui_);
  frame_.gui = &gui_;
  frame_.lines = &DebugLines::Current();
  const Camera* main = Camera::Main();
  // Without a main camera this must be reset, or the last frame's view would remain.
  frame_.linesCamera = main ? std::optional<CameraView>(main->View()) : std::nullopt;
}

}  // namespace engine
