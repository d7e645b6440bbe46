/*
 * Renders small frames offscreen and judges them by the colours read back, the draw statistics and
 * the log. The rendering tests start from a default frame, change its lighting, cameras or
 * materials and add boxes or spheres, then compare a pixel with an expected colour or with another
 * rendering. The statistics and the image belong to the last frame rendered, so they are read
 * before the next one. The final test builds a shader program alone and draws nothing.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/LogCapture.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlShaderSources.h"
#include "support/OffscreenRender.h"

namespace {

using engine::Color;
using engine::DrawItem;
using engine::Material;
using engine::RenderFrame;
using testing_support::Brightness;
using testing_support::Near;
using testing_support::OffscreenRender;

class GlRenderDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!OffscreenRender::Available()) GTEST_SKIP() << OffscreenRender::Reason();
  }

  // A box filling the middle of the view, scaled and placed as given.
  static DrawItem Box(const Material& material, glm::vec3 position = glm::vec3(0.0f), int layer = 0) {
    // The item holds the material's address, not a copy, so the material must stay alive until the
    // last rendering that uses it.
    return {engine::PrimitiveMeshes::Box(), &material, glm::translate(glm::mat4(1.0f), position), layer};
  }
};

TEST_F(GlRenderDeviceTest, LitBoxIsBrighterUnderAStrongerLight) {
  Material grey;
  grey.SetMainColor({0.6f, 0.6f, 0.6f, 1.0f});
  RenderFrame frame = OffscreenRender::Frame();
  frame.items.push_back(Box(grey));
  frame.lighting.lightIntensity = 1.0f;
  const float bright = Brightness(OffscreenRender::CentreOf(frame));
  // Nothing but the light changes between the two renderings, so the gap of more than 0.15 comes
  // from it alone.
  frame.lighting.lightIntensity = 0.3f;
  const float dim = Brightness(OffscreenRender::CentreOf(frame));
  EXPECT_GT(bright, dim + 0.15f);
  EXPECT_GT(dim, 0.0f) << "ambient light still shows the box";
}

TEST_F(GlRenderDeviceTest, GlossinessAddsAHighlightFacingTheLight) {
  RenderFrame frame = OffscreenRender::Frame();
  Material matte;
  matte.SetMainColor({0.5f, 0.2f, 0.2f, 1.0f});
  // The copies build on each other: metal has the glossiness of glossy as well, so those two
  // differ just in _Metallic.
  Material glossy = matte;
  glossy.SetFloat("_Glossiness", 0.9f);
  Material metal = glossy;
  metal.SetFloat("_Metallic", 1.0f);
  const auto centre = [&](const Material& material) {
    frame.items = {{engine::PrimitiveMeshes::Sphere(), &material, glm::scale(glm::mat4(1.0f), glm::vec3(3.0f))}};
    return OffscreenRender::CentreOf(frame);
  };
  const Color plain = centre(matte);
  const Color shiny = centre(glossy);
  const Color metallic = centre(metal);
  EXPECT_GT(Brightness(shiny), Brightness(plain) + 0.2f);
  // Green is the channel to watch: the surface has only 0.2 of it, so a white highlight lifts it
  // clearly while one tinted by the surface adds less.
  EXPECT_GT(shiny.g, plain.g + 0.2f) << "a plastic highlight is white";
  EXPECT_LT(metallic.g, shiny.g) << "a metal highlight takes the surface colour";
}

TEST_F(GlRenderDeviceTest, CameraDrawsOnlyTheLayersInItsMask) {
  Material white;
  RenderFrame frame = OffscreenRender::Frame();
  frame.items.push_back(Box(white, glm::vec3(0.0f), 8));
  // Bit n of the mask stands for layer n: this mask has every bit but 8 and hides the box on layer
  // 8, the next has that bit alone.
  frame.cameras[0].cullingMask = ~(1u << 8);
  EXPECT_TRUE(Near(OffscreenRender::CentreOf(frame), Color::Black()));
  frame.cameras[0].cullingMask = 1u << 8;
  EXPECT_GT(Brightness(OffscreenRender::CentreOf(frame)), 0.5f);
  EXPECT_EQ(OffscreenRender::Device().LastFrameStats().objects, 1);
}

TEST_F(GlRenderDeviceTest, HeightFogTintsOnlySurfacesBelowTheFogHeight) {
  const Color fog{0.2f, 0.9f, 0.3f, 1.0f};
  Material building;
  building.SetMainColor({0.8f, 0.3f, 0.6f, 1.0f});
  building.SetFloat("_FogMinHeight", 0.0f);
  building.SetFloat("_FogFade", 0.1f);
  RenderFrame frame = OffscreenRender::Frame();
  frame.lighting.fogColor = fog;
  struct Case {
    float height;
    bool fogged;
  };
  // Both heights are 2 units from the fog height, twenty times the fade of 0.1, so each box lies
  // clear of the blend between its own colour and the fog's.
  for (const Case& c : {Case{-2.0f, true}, Case{2.0f, false}}) {
    // The camera follows the box so it stays in the middle of the view.
    frame.cameras[0].view = glm::lookAt(glm::vec3(0.0f, c.height, 5.0f), glm::vec3(0.0f, c.height, 0.0f),
                                        glm::vec3(0.0f, 1.0f, 0.0f));
    frame.items = {Box(building, {0.0f, c.height, 0.0f})};
    EXPECT_EQ(Near(OffscreenRender::CentreOf(frame), fog), c.fogged) << "box at height " << c.height;
  }
}

// Flat untextured surfaces are shaded at their corners, the rest per pixel: a white texture sends
// the same box down the per-pixel path, which must give the same colour, gloss and fog included.
TEST_F(GlRenderDeviceTest, FlatSurfacesLookTheSameShadedAtTheCornersOrPerPixel) {
  Material corners;
  corners.SetMainColor({0.7f, 0.4f, 0.3f, 1.0f});
  corners.SetFloat("_Glossiness", 0.4f);
  corners.SetFloat("_Metallic", 0.3f);
  corners.SetFloat("_FogMinHeight", 1.0f);
  corners.SetFloat("_FogFade", 4.0f);
  Material perPixel = corners;
  // The texture is all that sets the copy apart. Being white it leaves the colour as it is, so a
  // difference can come only from the shading path.
  perPixel.SetMainTexture(engine::TextureLibrary::White());
  RenderFrame frame = OffscreenRender::Frame();
  frame.lighting.lightDirection = glm::normalize(glm::vec3(-0.3f, -0.5f, -1.0f));
  frame.items = {Box(corners)};
  const Color atCorners = OffscreenRender::CentreOf(frame);
  frame.items = {Box(perPixel)};
  const Color atPixels = OffscreenRender::CentreOf(frame);
  EXPECT_TRUE(Near(atCorners, atPixels, 0.02f)) << atCorners.r << "," << atCorners.g << "," << atCorners.b
                                                 << " against " << atPixels.r << "," << atPixels.g << ","
                                                 << atPixels.b;
}

// A negative scale turns the triangles' winding around; culling must still keep the outside.
TEST_F(GlRenderDeviceTest, MirroredPlacementsShowTheirOutside) {
  Material grey;
  grey.SetMainColor({0.6f, 0.6f, 0.6f, 1.0f});
  RenderFrame frame = OffscreenRender::Frame();
  frame.items = {Box(grey)};
  const Color plain = OffscreenRender::CentreOf(frame);
  // Each scale has an odd number of negative factors, one or three, so its determinant is negative
  // and the winding flips. Two negatives would amount to a half turn and leave the winding alone.
  for (const glm::vec3 scale : {glm::vec3(-1.0f, 1.0f, 1.0f), glm::vec3(1.0f, -1.0f, 1.0f), glm::vec3(-1.0f)}) {
    frame.items = {{engine::PrimitiveMeshes::Box(), &grey, glm::scale(glm::mat4(1.0f), scale)}};
    EXPECT_TRUE(Near(OffscreenRender::CentreOf(frame), plain)) << "scale " << scale.x << "," << scale.y << "," << scale.z;
  }
  // Mirrored and plain copies of one mesh and material are drawn in separate calls, both seen.
  frame.items = {Box(grey, {-1.2f, 0.0f, 0.0f}),
                 {engine::PrimitiveMeshes::Box(), &grey,
                  glm::scale(glm::translate(glm::mat4(1.0f), {1.2f, 0.0f, 0.0f}), glm::vec3(-1.0f, 1.0f, 1.0f))}};
  OffscreenRender::Device().Render(frame);
  const engine::Image image = OffscreenRender::Device().ReadLastFrame();
  EXPECT_EQ(OffscreenRender::Device().LastFrameStats().drawCalls, 2);
  const int middle = OffscreenRender::kSize / 2;
  // The boxes stand 1.2 units either side of the centre, so the samples 15 pixels left and right
  // fall on one each.
  EXPECT_TRUE(Near(image.At(middle - 15, middle), plain));
  EXPECT_TRUE(Near(image.At(middle + 15, middle), plain));
}

TEST_F(GlRenderDeviceTest, MissingMeshIsLoggedOnceAndDrawnMagenta) {
  engine::LogCapture log;
  Material blue;
  blue.SetMainColor({0.0f, 0.0f, 1.0f, 1.0f});
  RenderFrame frame = OffscreenRender::Frame();
  frame.items.push_back({engine::MeshLibrary::Find("Prefabs/Food/pizza"), &blue});
  // The same missing name is looked up and drawn twice, so a message per lookup or per item would
  // show as a count of 2.
  frame.items.push_back({engine::MeshLibrary::Find("Prefabs/Food/pizza"), &blue});
  EXPECT_TRUE(Near(OffscreenRender::CentreOf(frame), {1.0f, 0.0f, 1.0f, 1.0f}));
  EXPECT_EQ(log.Count("Mesh 'Prefabs/Food/pizza' is missing; drawing a magenta box"), 1);
}

// Repeats of one mesh are one instanced draw whatever their colour, glossiness and metallic,
// each instance still showing its own; what the draw binds (fog here) splits it.
TEST_F(GlRenderDeviceTest, RepeatsOfOneMeshAreOneDrawCallInTheirOwnColours) {
  Material red;
  red.SetMainColor({1.0f, 0.0f, 0.0f, 1.0f});
  Material green;
  green.SetMainColor({0.0f, 1.0f, 0.0f, 1.0f});
  green.SetFloat("_Glossiness", 0.8f);
  RenderFrame frame = OffscreenRender::Frame();
  for (int i = 0; i < 40; ++i) {
    // Eight columns and five rows: item 13 is in column 5 and row 1, at x = 5 * 0.5 - 1.75 = 0.75
    // and z = -0.5, and is green because 13 is odd.
    frame.items.push_back(Box(i % 2 == 0 ? red : green, {(i % 8) * 0.5f - 1.75f, 0.0f, (i / 8) * -0.5f}));
  }
  frame.items.push_back({engine::PrimitiveMeshes::Sphere(), &red});
  frame.items.push_back({nullptr, &red});                     // a renderer with no mesh draws nothing
  frame.items.push_back(Box(red, {100.0f, 0.0f, 0.0f}));      // out of view: skipped
  frame.items.push_back(Box(green, {0.0f, 0.0f, 2000.0f}));  // behind the camera: skipped
  OffscreenRender::Device().Render(frame);
  const engine::RenderStats& stats = OffscreenRender::Device().LastFrameStats();
  EXPECT_EQ(stats.drawCalls, 2);
  // The 40 boxes and the sphere; the item without a mesh and the two out of view are not counted.
  EXPECT_EQ(stats.objects, 41);
  // A box has six faces of two triangles each, so the boxes give 480.
  EXPECT_EQ(stats.triangles, 40 * 12 + engine::PrimitiveMeshes::Sphere()->TriangleCount());

  Material fogged = red;
  // At -100 the fog height lies far below the box, so no tint is needed to tell it apart: the
  // changed setting alone splits the draw.
  fogged.SetFloat("_FogMinHeight", -100.0f);
  frame.items = {Box(red, {-1.5f, 0.0f, 0.0f}), Box(green, {1.5f, 0.0f, 0.0f}), Box(fogged, {0.0f, 2.5f, -5.0f})};
  OffscreenRender::Device().Render(frame);
  EXPECT_EQ(OffscreenRender::Device().LastFrameStats().drawCalls, 2) << "the fogged box draws apart";
  const engine::Image image = OffscreenRender::Device().ReadLastFrame();
  const int middle = OffscreenRender::kSize / 2;
  const Color left = image.At(middle - 16, middle);
  const Color right = image.At(middle + 16, middle);
  EXPECT_GT(left.r, left.g + 0.3f) << "the red box is red";
  EXPECT_GT(right.g, right.r + 0.3f) << "the green box is green";
}

TEST_F(GlRenderDeviceTest, SkyGradientRunsFromBottomToTopAndLaterCamerasDrawOver) {
  RenderFrame frame = OffscreenRender::Frame();
  frame.cameras[0].clear = engine::CameraClear::Sky;
  frame.cameras[0].skyBottom = {1.0f, 0.0f, 0.0f, 1.0f};
  frame.cameras[0].skyTop = {0.0f, 0.0f, 1.0f, 1.0f};
  // A copy of the sky camera that clears depth but keeps the colours already drawn, so the sky
  // stays visible around its box.
  engine::CameraView overlay = frame.cameras[0];
  overlay.clear = engine::CameraClear::DepthOnly;
  // The greater depth makes it draw later, whatever its place in the list.
  overlay.depth = 1.0f;
  overlay.cullingMask = 1u << 5;
  frame.cameras.insert(frame.cameras.begin(), overlay);  // submitted first, drawn second
  Material white;
  frame.items.push_back(Box(white, glm::vec3(0.0f), 5));
  OffscreenRender::Device().Render(frame);
  const engine::Image image = OffscreenRender::Device().ReadLastFrame();
  const int last = OffscreenRender::kSize - 1;
  // Row 0 of the image is the top, so the red bottom of the sky is read from the last row and the
  // blue top from row 0.
  EXPECT_GT(image.At(0, last).r, 0.9f);
  EXPECT_GT(image.At(0, 0).b, 0.9f);
  EXPECT_GT(Brightness(image.At(last / 2, last / 2)), 0.5f);
}

// Below full resolution the scene still fills the frame, only softer: the box's edge fades over
// several pixels where at full resolution it steps from one pixel to the next.
TEST_F(GlRenderDeviceTest, SceneAtARenderScaleFillsTheFrameWithSofterEdges) {
  Material white;
  RenderFrame frame = OffscreenRender::Frame();
  frame.cameras[0].background = Color::Black();
  frame.items.push_back(Box(white));
  // Counts the pixels along the middle row that are neither background nor full box, between 10
  // and 90 percent of the brightness at the centre: with 0.8 inside, those between 0.08 and 0.72.
  const auto edgePixels = [&](float scale) {
    frame.renderScale = scale;
    OffscreenRender::Device().Render(frame);
    const engine::Image image = OffscreenRender::Device().ReadLastFrame();
    const int middle = OffscreenRender::kSize / 2;
    const float inside = Brightness(image.At(middle, middle));
    EXPECT_GT(inside, 0.3f) << "scale " << scale << ": the box is in the middle of the frame";
    EXPECT_LT(Brightness(image.At(OffscreenRender::kSize - 1, OffscreenRender::kSize - 1)), 0.05f);
    int between = 0;
    for (int x = 0; x < OffscreenRender::kSize; ++x) {
      const float brightness = Brightness(image.At(x, middle));
      between += brightness > 0.1f * inside && brightness < 0.9f * inside ? 1 : 0;
    }
    return between;
  };
  // The row crosses two edges, so a count of 2 allows one mixed pixel at each. At a scale of 0.25
  // one scene pixel spans four frame pixels, which widens both edges.
  EXPECT_LE(edgePixels(1.0f), 2);
  EXPECT_GE(edgePixels(0.25f), 4);
  // Repeated after the small rendering, so a reduced size left in place would be caught.
  EXPECT_LE(edgePixels(1.0f), 2) << "back at full resolution";
}

TEST_F(GlRenderDeviceTest, ShaderThatFailsToCompileIsNamed) {
  engine::LogCapture log;
  // The vertex source is the engine's own and only the fragment source is broken, so the one error
  // must name the fragment stage.
  EXPECT_EQ(engine::GlProgram::Build("Broken", engine::gl_shaders::kMeshVertex, "#version 300 es\nnot glsl"),
            nullptr);
  // Asserted rather than expected, because the next line indexes the first log entry.
  ASSERT_EQ(log.CountAt(engine::LogLevel::Error), 1);
  EXPECT_NE(log.Lines()[0].text.find("Shader 'Broken' failed to compile its fragment stage"), std::string::npos);
}

}  // namespace
