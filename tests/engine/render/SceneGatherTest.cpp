// What the render system gathers from the scene, on the null device a headless run uses.
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "support/OffscreenRender.h"
#include "support/RenderScene.h"

namespace {

using engine::MeshRenderer;
using engine::Object;

// Every test here checks the gathered frame, the cameras, the materials or the log, never a pixel,
// so no test needs a graphics device.
class SceneGatherTest : public testing_support::RenderScene {
 protected:
  // The base set-up runs first, and the null device is then chosen before a test adds its objects.
  void SetUp() override {
    RenderScene::SetUp();
    UseNullDevice();
  }
};

TEST_F(SceneGatherTest, NullDeviceTakesTheLiveRenderersAndCountsNothing) {
  AddCamera();
  AddLight(0.7f);
  Object* drawn = AddBox(engine::Color::White(), {1.0f, 2.0f, 3.0f});
  drawn->SetLayer(4);
  // One box is left out by a disabled component on an active object, the next by an inactive
  // object whose component is still enabled. Only the first box may be gathered.
  AddBox(engine::Color::White())->GetComponent<MeshRenderer>()->SetEnabled(false);
  AddBox(engine::Color::White())->SetActive(false);
  AdvanceFrames(1);
  const engine::RenderFrame& frame = Renderer().LastFrame();
  // This must be an ASSERT, because the lines below index items[0].
  ASSERT_EQ(frame.items.size(), 1u);
  EXPECT_EQ(frame.items[0].layer, 4);
  // glm matrices are stored by column, so world[3] is the translation: the position given to
  // AddBox.
  EXPECT_EQ(glm::vec3(frame.items[0].world[3]), glm::vec3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(frame.cameras.size(), 1u);
  EXPECT_FLOAT_EQ(frame.lighting.lightIntensity, 0.7f);
  EXPECT_EQ(frame.width, testing_support::OffscreenRender::kSize);
  // The null device draws nothing, so the count stays 0 and the image is empty although the frame
  // above was gathered in full.
  EXPECT_EQ(Renderer().LastStats().drawCalls, 0);
  EXPECT_TRUE(Renderer().Device().ReadLastFrame().Empty());
}

TEST_F(SceneGatherTest, CameraLooksAlongItsForwardAndMainIsTheTaggedOne) {
  Object* other = Object::Create("Overlay");
  other->AddComponent<engine::Camera>()->SetDepth(1.0f);
  // A camera that is merely present and enabled is not picked as the main one; Main() stays null
  // until AddCamera() supplies its own.
  EXPECT_EQ(engine::Camera::Main(), nullptr);
  engine::Camera* main = AddCamera()->GetComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::Main(), main);
  const glm::vec3 centre = main->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
  EXPECT_NEAR(centre.x, 32.0f, 1e-3f);
  EXPECT_NEAR(centre.y, 32.0f, 1e-3f);
  EXPECT_NEAR(centre.z, 5.0f, 1e-3f);
  const glm::vec3 rightUp = main->WorldToScreenPoint({1.0f, 1.0f, 0.0f});
  EXPECT_GT(rightUp.x, centre.x + 1.0f) << "+x maps to the right of the screen, as the pixels show it";
  EXPECT_GT(rightUp.y, centre.y + 1.0f) << "+y maps up (origin bottom left)";
  // The z from WorldToScreenPoint goes back in with x and y. Without that depth a screen point
  // would stand for a whole ray and not one world position.
  const glm::vec3 back = main->ScreenToWorldPoint(main->WorldToScreenPoint({1.0f, -0.5f, 2.0f}));
  EXPECT_NEAR(glm::length(back - glm::vec3(1.0f, -0.5f, 2.0f)), 0.0f, 1e-3f);
  main->SetEnabled(false);
  // The overlay camera is still enabled here, so null shows that Main() does not fall back to
  // another camera.
  EXPECT_EQ(engine::Camera::Main(), nullptr);
}

TEST_F(SceneGatherTest, PrefabMaterialIsReadAndEqualDescriptionsShareOne) {
  const nlohmann::json node = {
      {"components",
       {{{"type", "MeshRenderer"},
         {"mesh", "Sphere"},
         {"material", {{"shader", "Unlit"}, {"_Color", {0, 1, 0, 0.5}}, {"_Glossiness", 0.75}, {"transparent", true}}}}}}};
  MeshRenderer* first = AddFromJson(node)->GetComponent<MeshRenderer>();
  // The same JSON is loaded twice, and the comparison of pointers below shows that both renderers
  // hold one material object.
  MeshRenderer* second = AddFromJson(node)->GetComponent<MeshRenderer>();
  const engine::MaterialPtr& material = first->SharedMaterial();
  EXPECT_EQ(material->Shader(), engine::ShaderKind::Unlit);
  EXPECT_EQ(material->MainColor(), (engine::Color{0.0f, 1.0f, 0.0f, 0.5f}));
  EXPECT_FLOAT_EQ(material->GetFloat("_Glossiness"), 0.75f);
  EXPECT_TRUE(material->Transparent());
  EXPECT_EQ(first->GetMesh()->name, "Sphere");
  EXPECT_EQ(second->SharedMaterial(), material);
  EXPECT_NE(AddBox(engine::Color::White())->GetComponent<MeshRenderer>()->SharedMaterial(), material);
}

TEST_F(SceneGatherTest, BadMaterialEntriesAreReportedAndTheRestIsKept) {
  // The capture has to exist before the JSON is loaded, since the entries are reported during
  // loading.
  engine::LogCapture log;
  MeshRenderer* renderer =
      AddFromJson({{"components",
                    {{{"type", "MeshRenderer"}, {"material", {{"_Color", "red"}, {"shader", "Glass"}, {"_Metallic", 0.5}}}}}}})
          ->GetComponent<MeshRenderer>();
  EXPECT_TRUE(log.Contains("\"_Color\""));
  EXPECT_TRUE(log.Contains("\"shader\""));
  EXPECT_FLOAT_EQ(renderer->SharedMaterial()->GetFloat("_Metallic"), 0.5f);
  // An unknown shader name leaves the material on Lit.
  EXPECT_EQ(renderer->SharedMaterial()->Shader(), engine::ShaderKind::Lit);
}

TEST_F(SceneGatherTest, ParticlesAreGatheredOnlyWhileAlive) {
  engine::ParticleSystem* effect = Object::Create("Effect")->AddComponent<engine::ParticleSystem>();
  // The lifetime is shortened before the first frame; the later Advance(0.5) is twice this value,
  // so the effect has ended by then.
  effect->Settings().lifetime = 0.25f;
  AdvanceFrames(1);
  EXPECT_EQ(Renderer().LastFrame().particles.size(), 1u) << "plays on awake by default";
  Advance(0.5);
  EXPECT_TRUE(Renderer().LastFrame().particles.empty());
}

}  // namespace
