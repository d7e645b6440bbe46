/*
 * Puts a render system into the booted engine and lets tests fill the scene, run a frame and
 * inspect its pixels. A test picks one of the two devices before it renders. Teardown takes the
 * renderer out again while the engine is still up.
 */
#include "support/RenderScene.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Application.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/PrefabLoader.h"
#include "support/OffscreenRender.h"

namespace testing_support {

void RenderScene::UseOffscreenDevice() {
  // GTEST_SKIP returns from this function only and leaves renderer_ null; a test body that calls
  // this must check IsSkipped() before it goes on.
  if (!OffscreenRender::Available()) GTEST_SKIP() << OffscreenRender::Reason();
  engine::Screen::SetSize(OffscreenRender::kSize, OffscreenRender::kSize);
  renderer_ = std::make_unique<engine::RenderSystem>(OffscreenRender::Device());
  engine::Application::AddSystem(*renderer_);
}

void RenderScene::UseNullDevice() {
  engine::Screen::SetSize(OffscreenRender::kSize, OffscreenRender::kSize);
  // ownDevice_ is declared before renderer_, so it is destroyed after the renderer built on it.
  ownDevice_ = engine::CreateNullRenderDevice();
  renderer_ = std::make_unique<engine::RenderSystem>(*ownDevice_);
  engine::Application::AddSystem(*renderer_);
}

void RenderScene::TearDown() {
  // A skipped test has no renderer to remove.
  if (renderer_) engine::Application::RemoveSystem(*renderer_);
  EngineFixture::TearDown();
}

engine::Object* RenderScene::AddCamera() {
  engine::Object* object = engine::Object::Create("Main Camera");
  object->SetTag("MainCamera");
  object->GetTransform().SetPosition({0.0f, 0.0f, -5.0f});
  object->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color::Black());
  return object;
}

engine::Object* RenderScene::AddLight(float intensity) {
  engine::Object* object = engine::Object::Create("Light");
  object->AddComponent<engine::Light>()->SetIntensity(intensity);
  return object;
}

engine::Object* RenderScene::AddFromJson(const nlohmann::json& node) {
  const auto prefab = engine::PrefabLoader::Parse(node, "test");
  // EXPECT rather than ASSERT, which needs a void function; a node that does not parse fails the
  // test and yields null.
  EXPECT_NE(prefab, nullptr) << node.dump();
  return prefab ? engine::Instantiate(*prefab) : nullptr;
}

engine::Object* RenderScene::AddBox(const engine::Color& color, const glm::vec3& position) {
  // A braced list of string-first pairs becomes a JSON object and other lists an array, so the
  // extra braces make components an array holding one object.
  engine::Object* box = AddFromJson({{"name", "Box"},
                                     {"position", {position.x, position.y, position.z}},
                                     {"components", {{{"type", "MeshRenderer"},
                                                      {"mesh", "Box"},
                                                      {"material", {{"_Color", {color.r, color.g, color.b}}}}}}}});
  return box;
}

engine::Color RenderScene::RenderCentre() {
  AdvanceFrames(1);
  return Renderer().Device().ReadLastFrame().At(OffscreenRender::kSize / 2, OffscreenRender::kSize / 2);
}

int RenderScene::LitPixels() const {
  const engine::Image image = renderer_->Device().ReadLastFrame();
  int lit = 0;
  for (int y = 0; y < image.height; ++y) {
    // The test is strict and weighted: pure red (0.299) counts as lit, pure blue (0.114) does not.
    for (int x = 0; x < image.width; ++x) lit += Brightness(image.At(x, y)) > 0.2f ? 1 : 0;
  }
  return lit;
}

}  // namespace testing_support
