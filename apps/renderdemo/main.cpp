// renderdemo [FILE.png]: renders a small course scene offscreen at 540 x 960 and writes it.
// renderdemo --prefab PATH [FILE.png]: the same through the scene components, from a prefab under
// assets/ (such as Prefabs/Demo/ComponentStage, or Prefabs/Demo/UIScreen for the UI with a toast
// and a GUI panel), after half a second of game time.
#include <cstdio>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "engine/core/SteppingClock.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/PngFile.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextMeshBuilder.h"
#include "engine/scene/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/ui/ImmediateGui.h"

namespace {

using namespace engine;

// A toast over a translucent background texture and a small debug panel, drawn with the
// immediate-mode GUI the way the game's toast and test panels draw.
class DemoGui : public Component {
 public:
  // The background rectangle follows the screen size except for its height: at 540 x 960 it starts
  // at x 54, y 787.2 and is 432 wide, but stays 70 pixels tall. The label reuses the same
  // rectangle, so text and texture move together.
  void OnGUI() override {
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    GuiStyle toast;
    toast.fontSize = 26;
    toast.alignment = GuiTextAlignment::Center;
    const GuiRect background{width * 0.1f, height * 0.82f, width * 0.8f, 70.0f};
    ImmediateGui::SetDepth(10);
    ImmediateGui::DrawTexture(background, "ZeltoSdk/ToastBg");
    ImmediateGui::Label(background, "Reward received: 300 coins", toast);
    ImmediateGui::SetDepth(0);
    GuiStyle panel;
    panel.fontSize = 16;
    panel.padding = 8.0f;
    ImmediateGui::Box({10, 10, 170, 110}, "Debug", panel);
    ImmediateGui::Button({20, 40, 150, 32}, "Next stage", panel);
    ImmediateGui::Button({20, 78, 150, 32}, "Unlock all", panel);
  }
};
REGISTER_COMPONENT(DemoGui);

// Builds translation times rotation times scale, so a point is scaled along the mesh's own axes
// first, then turned about y, then moved; the position itself is never stretched.
glm::mat4 Place(glm::vec3 position, glm::vec3 scale, float turnDegrees = 0.0f) {
  const glm::mat4 moved = glm::translate(glm::mat4(1.0f), position);
  return glm::scale(glm::rotate(moved, glm::radians(turnDegrees), glm::vec3(0, 1, 0)), scale);
}

Material Paint(Color color, float glossiness = 0.15f, float metallic = 0.0f) {
  Material material;
  material.SetMainColor(color);
  material.SetFloat("_Glossiness", glossiness);
  material.SetFloat("_Metallic", metallic);
  return material;
}

// The application has to be booted before anything is loaded or instantiated. The device belongs
// to the caller and is only borrowed here, so its last frame can be read once the run has ended.
int RenderPrefab(const std::string& path, RenderDevice& device, const std::string& output) {
  Application::Boot(std::make_unique<SteppingClock>(), false);
  const auto prefab = Resources::Load<Object>(path);
  if (!prefab) {
    std::fprintf(stderr, "no prefab at %s\n", path.c_str());
    return 1;
  }
  Instantiate(*prefab);
  RenderSystem renderer(device);
  Application::AddSystem(renderer);
  // Thirty frames of the stepping clock at 1/60 s each make 0.5 s of game time, however fast the
  // machine draws them.
  Application::Run(30);
  // The renderer is a local that the application was given by reference, so it is taken out before
  // this function returns.
  Application::RemoveSystem(renderer);
  const RenderStats stats = device.LastFrameStats();
  std::printf("draw calls %d, triangles %d, objects %d\n", stats.drawCalls, stats.triangles, stats.objects);
  // The result is kept rather than returned at once, so that Shutdown also runs when the file
  // cannot be written.
  const bool written = PngFile::Write(device.ReadLastFrame(), output);
  Application::Shutdown();
  return written ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // The size test comes first, so both elements exist when read. With --prefab, a path and a.png,
  // outputAt is 2 and picks a.png; without the third argument 2 > 2 fails and the default name is
  // used.
  const bool fromPrefab = arguments.size() >= 2 && arguments[0] == "--prefab";
  const std::size_t outputAt = fromPrefab ? 2 : 0;
  const std::string output = arguments.size() > outputAt ? arguments[outputAt] : "renderdemo.png";
  auto opened = Window::Open({540, 960, true, "renderdemo"});
  if (!opened.window) {
    std::fprintf(stderr, "%s\n", opened.error.c_str());
    return Window::kFailureExitStatus;
  }
  // The device is made once the window is open and, being declared later, is destroyed before it.
  auto device = CreateGlRenderDevice(GlSurface::Offscreen);
  if (!device) return Window::kFailureExitStatus;
  if (fromPrefab) return RenderPrefab(arguments[1], *device, output);

  // The draw items below hold plain pointers to these materials, so they must stay alive and in
  // place until Render has returned.
  Material floor = Paint({0.93f, 0.80f, 0.62f, 1});
  Material rail = Paint({0.35f, 0.75f, 1.0f, 1}, 0.5f);
  Material block = Paint({1.0f, 0.42f, 0.45f, 1}, 0.3f);
  Material ball = Paint({1.0f, 0.82f, 0.2f, 1}, 0.85f, 0.4f);
  Material donut = Paint({1.0f, 0.55f, 0.75f, 1}, 0.6f);
  Material cone = Paint({0.55f, 0.9f, 0.45f, 1}, 0.4f);
  Material plate = Paint({0.6f, 0.5f, 1.0f, 1}, 0.3f);
  Material building = Paint({0.85f, 0.88f, 0.98f, 1});
  building.SetFloat("_FogMinHeight", 0.0f);
  building.SetFloat("_FogFade", 8.0f);

  RenderFrame frame;
  frame.width = opened.window->Width();
  frame.height = opened.window->Height();
  CameraView camera;
  camera.orthographic = true;
  camera.orthographicSize = 6.65f;
  camera.view = glm::lookAt(glm::vec3(0, 12, 10), glm::vec3(0, 0, -6), glm::vec3(0, 1, 0));
  camera.clear = CameraClear::Sky;
  frame.cameras.push_back(camera);

  auto& items = frame.items;
  // Segments repeat every 3 units from z 0 to -33. Floor slabs scaled to 2.9 leave a narrow seam
  // at each joint, while the rails, scaled to 3, run through.
  for (int i = 0; i < 12; ++i) {
    const float z = -3.0f * i;
    items.push_back({PrimitiveMeshes::Box(), &floor, Place({0, -0.2f, z}, {4, 0.4f, 2.9f})});
    items.push_back({PrimitiveMeshes::Box(), &rail, Place({-2.1f, 0.25f, z}, {0.25f, 0.5f, 3})});
    items.push_back({PrimitiveMeshes::Box(), &rail, Place({2.1f, 0.25f, z}, {0.25f, 0.5f, 3})});
  }
  for (int i = 0; i < 3; ++i) {
    items.push_back({PrimitiveMeshes::RoundedBox(), &block, Place({i - 1.0f, 0.45f, -10.5f}, glm::vec3(0.9f))});
  }
  items.push_back({PrimitiveMeshes::Sphere(), &ball, Place({0, 0.6f, 1.5f}, glm::vec3(1.2f))});
  items.push_back({PrimitiveMeshes::Torus(), &donut, Place({-1.2f, 0.3f, -4}, glm::vec3(1.2f))});
  items.push_back({PrimitiveMeshes::Torus(), &donut, Place({1.2f, 0.3f, -7}, glm::vec3(1.2f))});
  items.push_back({PrimitiveMeshes::Cone(), &cone, Place({0.8f, 0.45f, -2}, glm::vec3(0.8f))});
  items.push_back({PrimitiveMeshes::Capsule(), &cone, Place({-0.8f, 0.4f, -9}, glm::vec3(0.4f), 0)});
  items.push_back({PrimitiveMeshes::Cylinder(), &plate, Place({0, 0.1f, -14}, {3.5f, 0.1f, 3.5f})});
  for (int i = 0; i < 8; ++i) {
    // The remainder cycles through 0, 2, 1, which gives heights 8, 14 and 11. Half the height
    // minus 8 keeps every foot at y -8, so the tops come out at 0, 6 and 3.
    const float height = 8.0f + static_cast<float>((i * 5) % 3) * 3.0f;
    items.push_back({PrimitiveMeshes::Box(), &building, Place({-5.2f, height / 2 - 8, -4.0f * i}, {3, height, 3})});
    items.push_back({PrimitiveMeshes::Box(), &building, Place({5.2f, height / 2 - 8, -4.0f * i - 2}, {3, height, 3})});
  }
  // Declared outside the if because the item keeps only the raw pointer and the material must live
  // until Render. Without a default atlas the label is left out and the rest still draws.
  MaterialPtr labelMaterial;
  if (auto atlas = GlyphAtlas::Default()) {
    labelMaterial = TextMeshBuilder::MakeMaterial(*atlas, Color::White());
    // Turning by -90 degrees about x points the label's z axis up, which lays the text flat above
    // the plate.
    items.push_back({TextMeshBuilder::Build(*atlas, "x2", 1.4f), labelMaterial.get(),
                     glm::rotate(glm::translate(glm::mat4(1.0f), {0, 0.25f, -14}), glm::radians(-90.0f), {1, 0, 0})});
  }
  ParticleSettings sparkle;
  sparkle.burstCount = 40;
  sparkle.startColor = {1.0f, 0.95f, 0.4f, 1};
  sparkle.endColor = {1.0f, 0.5f, 0.8f, 0};
  ParticleEmitter sparks(sparkle);
  sparks.Play({1.2f, 0.6f, -4});
  // No frame loop moves the burst here, so it is stepped by hand to 0.25 s. The frame then keeps a
  // pointer to the emitter, which must outlive Render.
  sparks.Step(0.25f);
  frame.particles.push_back({&sparks});

  device->Render(frame);
  opened.window->Present();
  const RenderStats stats = device->LastFrameStats();
  std::printf("draw calls %d, triangles %d, objects %d\n", stats.drawCalls, stats.triangles, stats.objects);
  return PngFile::Write(device->ReadLastFrame(), output) ? 0 : 1;
}
