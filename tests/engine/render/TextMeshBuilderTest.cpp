/*
 * Builds text meshes from a glyph atlas and checks them in two ways. The layout tests look only at
 * triangle counts and the leftmost vertex, so they need no graphics device. The last test renders
 * a label offscreen and counts coloured pixels, and skips itself where no device is available.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/LogCapture.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextMeshBuilder.h"
#include "support/OffscreenRender.h"

namespace {

using engine::GlyphAtlas;
using engine::TextAlignment;
using engine::TextMeshBuilder;

// Smallest x of the mesh; a mesh without vertices gives back the start value 1e9.
float Left(const engine::Mesh& mesh) {
  float left = 1e9f;
  for (const glm::vec3& position : mesh.positions) left = std::min(left, position.x);
  return left;
}

TEST(TextMeshBuilderTest, LaysOutOneQuadPerCharacterAligned) {
  auto atlas = GlyphAtlas::Default();
  ASSERT_NE(atlas, nullptr);
  const auto centred = TextMeshBuilder::Build(*atlas, "x20", 1.0f, TextAlignment::Center);
  EXPECT_EQ(centred->TriangleCount(), 6);
  const auto left = TextMeshBuilder::Build(*atlas, "x20", 1.0f, TextAlignment::Left);
  const auto right = TextMeshBuilder::Build(*atlas, "x20", 1.0f, TextAlignment::Right);
  EXPECT_FLOAT_EQ(Left(*left), 0.0f);
  // Right-aligned text starts at minus its width and centred text at minus half of it, so the
  // first is twice the second.
  EXPECT_NEAR(Left(*centred), Left(*right) / 2.0f, 1e-5f);
  EXPECT_LT(Left(*right), 0.0f);
  const auto twoLines = TextMeshBuilder::Build(*atlas, "x2\nx3", 1.0f);
  // The line break adds no quad: four visible characters at two triangles each make 8.
  EXPECT_EQ(twoLines->TriangleCount(), 8);
}

TEST(TextMeshBuilderTest, FontThatCannotBeOpenedIsNamed) {
  engine::LogCapture log;
  EXPECT_EQ(GlyphAtlas::Load("/no/such/font.ttf", 32, {}), nullptr);
  EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 1);
  EXPECT_NE(log.Lines()[0].text.find("Font '/no/such/font.ttf' cannot be loaded"), std::string::npos);
}

TEST(TextMeshBuilderTest, TextRendersInItsColour) {
  using testing_support::OffscreenRender;
  if (!OffscreenRender::Available()) GTEST_SKIP() << OffscreenRender::Reason();
  auto atlas = GlyphAtlas::Default();
  ASSERT_NE(atlas, nullptr);
  const auto label = TextMeshBuilder::Build(*atlas, "HH", 3.0f);
  const auto yellow = TextMeshBuilder::MakeMaterial(*atlas, {1.0f, 1.0f, 0.0f, 1.0f});
  engine::RenderFrame frame = OffscreenRender::Frame();
  // The item takes a raw pointer to the material, so yellow must stay alive until Render has
  // returned.
  frame.items.push_back({label, yellow.get()});
  OffscreenRender::Device().Render(frame);
  const engine::Image image = OffscreenRender::Device().ReadLastFrame();
  int yellowPixels = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) yellowPixels += testing_support::Near(image.At(x, y), {1, 1, 0, 1}, 0.1f);
  }
  EXPECT_GT(yellowPixels, 100);
  EXPECT_LT(yellowPixels, image.width * image.height / 2) << "glyph edges stay transparent";
}

}  // namespace
