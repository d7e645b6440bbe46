/*
 * Builds small scenes of cameras, lights, boxes and text, renders them offscreen and judges the
 * result by its pixels. Some tests read only the centre colour, where a box at the origin appears;
 * others gather the matching pixels into a patch and compare its position with the middle of the
 * picture. Changes to a component, material or text show up in the next rendered frame, so each is
 * followed by a new render before anything is read. Statistics are compared with those of a frame
 * without boxes.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneObjects.h"
#include "support/OffscreenRender.h"
#include "support/RenderScene.h"

namespace {

using engine::Color;
using engine::MeshRenderer;
using engine::Object;
using testing_support::Brightness;

const Color kRed{1.0f, 0.1f, 0.1f, 1.0f};

class RenderComponentsTest : public testing_support::RenderScene {
 protected:
  // Overriding SetUp hides the base version, so it has to be called explicitly.
  void SetUp() override {
    RenderScene::SetUp();
    UseOffscreenDevice();
  }
};

// Shading scales the channels together, so the ratio recognises the hue in dimmer light too, while
// the floor of 0.3 rejects near-black. White fails, as no channel is twice another.
bool LooksRed(const Color& color) { return color.r > 0.3f && color.r > 2.0f * color.g && color.r > 2.0f * color.b; }
bool LooksGreen(const Color& color) { return color.g > 0.3f && color.g > 2.0f * color.r && color.g > 2.0f * color.b; }
bool IsLit(const Color& color) { return Brightness(color) > 0.2f; }

// The matching pixels of a picture: how many, their mean column and row (row 0 at the top) and
// the columns they span.
struct Patch {
  int count = 0;
  glm::vec2 centre{0.0f};
  // The starting values lie outside any picture, so the first match replaces both. Without a match
  // they stay, leaving leftmost greater than rightmost.
  int leftmost = 1 << 30;
  int rightmost = -1;
};

// Sums the positions of the matches while scanning and divides by their count at the end. Without
// a match the centre stays at zero rather than being divided by zero.
Patch PatchOf(const engine::Image& image, bool (*matches)(const Color&)) {
  Patch patch;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (!matches(image.At(x, y))) continue;
      ++patch.count;
      patch.centre += glm::vec2(x, y);
      patch.leftmost = std::min(patch.leftmost, x);
      patch.rightmost = std::max(patch.rightmost, x);
    }
  }
  if (patch.count > 0) patch.centre /= static_cast<float>(patch.count);
  return patch;
}

TEST_F(RenderComponentsTest, BoxInViewIsDrawnUnlessHiddenAnyWay) {
  const struct {
    const char* name;
    void (*hide)(Object& box, Object& camera);
    bool drawn;
  } cases[] = {
      {"in view", [](Object&, Object&) {}, true},
      {"layer left out of the mask",
       [](Object& box, Object& camera) {
         box.SetLayer(5);
         // Clears bit 5 alone, so the camera still draws the other layers and only the box's own
         // layer hides it.
         camera.GetComponent<engine::Camera>()->SetCullingMask(~(1 << 5));
       },
       false},
      {"renderer disabled", [](Object& box, Object&) { box.GetComponent<MeshRenderer>()->SetEnabled(false); }, false},
      {"object inactive", [](Object& box, Object&) { box.SetActive(false); }, false},
      {"behind the camera", [](Object& box, Object&) { box.GetTransform().SetPosition({0, 0, -10}); }, false},
  };
  for (const auto& testCase : cases) {
    Object* camera = AddCamera();
    Object* light = AddLight();
    Object* box = AddBox(kRed);
    testCase.hide(*box, *camera);
    const Color centre = RenderCentre();
    EXPECT_EQ(LooksRed(centre), testCase.drawn) << testCase.name << ": " << centre.r << " " << centre.g << " " << centre.b;
    // Each case builds its own scene, and removing it at once keeps a visible box from one case
    // out of the next.
    for (Object* object : {camera, light, box}) engine::DestroyImmediate(object);
  }
}

// The world is seen the right way round: a camera looking along +z has +x on its right and +y
// at its top.
TEST_F(RenderComponentsTest, CameraLookingAlongZShowsPlusXOnTheRightAndPlusYAtTheTop) {
  AddCamera();
  AddLight();
  AddBox(kRed, {1.5f, 0.0f, 0.0f});
  AddBox({0.1f, 1.0f, 0.1f, 1.0f}, {0.0f, 1.5f, 0.0f});
  AdvanceFrames(1);
  const engine::Image image = Renderer().Device().ReadLastFrame();
  // Rows count downwards from the top, so "above the centre" means a smaller y, while "right of
  // it" means a larger x.
  const float middle = testing_support::OffscreenRender::kSize / 2.0f;
  const Patch red = PatchOf(image, LooksRed);
  const Patch green = PatchOf(image, LooksGreen);
  ASSERT_GT(red.count, 20);
  ASSERT_GT(green.count, 20);
  EXPECT_GT(red.centre.x, middle + 8.0f) << "the marker at +x is right of the centre";
  EXPECT_NEAR(red.centre.y, middle, 2.0f);
  EXPECT_LT(green.centre.y, middle - 8.0f) << "the marker at +y is above the centre";
  EXPECT_NEAR(green.centre.x, middle, 2.0f);
}

// A negative scale turns the triangles round; under the camera's view the outside, the lit face
// towards the camera, must still be the one drawn.
TEST_F(RenderComponentsTest, MirroredPlacementsShowTheirOutside) {
  AddCamera();
  AddLight();
  Object* box = AddBox(kRed);
  const Color plain = RenderCentre();
  ASSERT_TRUE(LooksRed(plain));
  ASSERT_GT(plain.r, 0.6f) << "the lit front face, not the inside of the back one";
  // Each scale has a negative product, -1 for one flipped axis and (-1)(-1)(-1) = -1 for three, so
  // each reverses the winding. The box is symmetric, so the picture should match the unscaled one.
  for (const glm::vec3 scale : {glm::vec3(-1.0f, 1.0f, 1.0f), glm::vec3(1.0f, 1.0f, -1.0f), glm::vec3(-1.0f)}) {
    box->GetTransform().SetLocalScale(scale);
    EXPECT_TRUE(testing_support::Near(RenderCentre(), plain)) << "scale " << scale.x << "," << scale.y << "," << scale.z;
  }
}

TEST_F(RenderComponentsTest, TextReadsLeftToRightForTheCamera) {
  AddCamera();
  engine::TextMesh* text = Object::Create("Label")->AddComponent<engine::TextMesh>();
  text->SetCharacterSize(3.0f);
  text->SetText("L");
  AdvanceFrames(1);
  const Patch letter = PatchOf(Renderer().Device().ReadLastFrame(), IsLit);
  ASSERT_GT(letter.count, 20);
  // An L's stem is on its left and only its foot reaches right, so its ink leans left.
  EXPECT_LT(letter.centre.x, (letter.leftmost + letter.rightmost) / 2.0f - 1.0f) << "the letter is not mirrored";
  text->SetAlignment(engine::TextAlignment::Left);
  text->SetText("LLL");
  AdvanceFrames(1);
  EXPECT_GT(PatchOf(Renderer().Device().ReadLastFrame(), IsLit).centre.x, testing_support::OffscreenRender::kSize / 2.0f)
      << "a line starting at the origin runs to the right";
}

TEST_F(RenderComponentsTest, LightIntensityChangesTheShading) {
  AddCamera();
  engine::Light* light = AddLight(1.0f)->GetComponent<engine::Light>();
  AddBox({0.8f, 0.8f, 0.8f, 1.0f});
  const float bright = Brightness(RenderCentre());
  // The same light is changed between two renders, so the second picture has to pick up the new
  // value without the scene being rebuilt.
  light->SetIntensity(0.2f);
  const float dim = Brightness(RenderCentre());
  EXPECT_GT(bright, dim + 0.2f);
}

TEST_F(RenderComponentsTest, FogMinHeightOnTheSharedMaterialReachesEveryRendererOfIt) {
  AddCamera();
  AddLight()->GetComponent<engine::Light>()->SetFogColor({0.0f, 1.0f, 0.0f, 1.0f});
  Object* building = AddBox(kRed);
  // The twin stands 5 units aside, leaving the centre pixel to the first box. Changing the
  // material through the twin therefore shows at the centre only if both really share it.
  Object* twin = AddBox(kRed, {5.0f, 0.0f, 0.0f});
  ASSERT_TRUE(LooksRed(RenderCentre()));
  // The game moves the buildings' fog through the one shared material it holds.
  twin->GetComponent<MeshRenderer>()->SharedMaterial()->SetFloat("_FogMinHeight", 20.0f);
  // The box was red a frame ago; with the fog height raised, the green fog colour has to cover it
  // almost completely.
  const Color fogged = RenderCentre();
  EXPECT_GT(fogged.g, 0.8f);
  EXPECT_LT(fogged.r, 0.2f);
  EXPECT_EQ(building->GetComponent<MeshRenderer>()->SharedMaterial(), twin->GetComponent<MeshRenderer>()->SharedMaterial());
}

TEST_F(RenderComponentsTest, FogFromThePrefabMaterial) {
  AddCamera();
  // Blue fog on a red box lets the centre colour tell whether the height given in the JSON
  // material was applied.
  AddLight()->GetComponent<engine::Light>()->SetFogColor({0.0f, 0.0f, 1.0f, 1.0f});
  AddFromJson({{"components",
                {{{"type", "MeshRenderer"}, {"material", {{"_Color", {1, 0, 0}}, {"_FogMinHeight", 20}}}}}}});
  const Color centre = RenderCentre();
  EXPECT_GT(centre.b, 0.8f);
  EXPECT_LT(centre.r, 0.2f);
}

TEST_F(RenderComponentsTest, OwnMaterialCopyChangesOnlyItsRenderer) {
  AddCamera();
  AddLight();
  MeshRenderer* front = AddBox(kRed)->GetComponent<MeshRenderer>();
  MeshRenderer* aside = AddBox(kRed, {5.0f, 0.0f, 0.0f})->GetComponent<MeshRenderer>();
  // Material() gives this renderer a copy of its own, while SharedMaterial() returns the one used
  // in common. Colouring through the shared one would turn the box aside blue as well.
  front->Material()->SetMainColor({0.1f, 0.1f, 1.0f, 1.0f});
  const Color centre = RenderCentre();
  // Compares channels rather than exact values, because lighting changes the brightness of the
  // blue.
  EXPECT_GT(centre.b, 2.0f * centre.r);
  EXPECT_NE(front->Material(), aside->SharedMaterial());
  EXPECT_EQ(aside->SharedMaterial()->MainColor(), kRed) << "the shared one keeps its colour";
}

TEST_F(RenderComponentsTest, TextMeshDrawsItsTextAndFollowsChanges) {
  AddCamera();
  engine::TextMesh* text = Object::Create("Label")->AddComponent<engine::TextMesh>();
  text->SetCharacterSize(2.0f);
  AdvanceFrames(1);
  // Zero lit pixels also shows that the background stays below the limit, so the later counts
  // contain nothing but letters.
  EXPECT_EQ(LitPixels(), 0) << "empty text draws nothing";
  text->SetText("X1.3");
  AdvanceFrames(1);
  const int drawn = LitPixels();
  EXPECT_GT(drawn, 40);
  // Twice the characters must light more pixels, which fails if the mesh built for the earlier
  // text is still drawn.
  text->SetText("X1.3 X1.3");
  AdvanceFrames(1);
  EXPECT_GT(LitPixels(), drawn);
}

TEST_F(RenderComponentsTest, StatsCountInstancedDrawsAndTriangles) {
  AddCamera();
  AddLight();
  AdvanceFrames(1);
  // A copy taken before any box exists. Measuring against it keeps whatever an empty scene draws
  // out of the expected numbers.
  const engine::RenderStats empty = Renderer().LastStats();
  AddBox(kRed, {-1.0f, 0.0f, 0.0f});
  AddBox(kRed, {1.0f, 0.0f, 0.0f});
  AdvanceFrames(1);
  const int boxTriangles = engine::PrimitiveMeshes::Box()->TriangleCount();
  EXPECT_EQ(Renderer().LastStats().drawCalls, empty.drawCalls + 1) << "one material, one instanced draw";
  // Instancing saves draw calls but not triangles: the shared draw still counts the box's
  // triangles once for each of the two boxes.
  EXPECT_EQ(Renderer().LastStats().triangles, empty.triangles + 2 * boxTriangles);
  AddBox({0.0f, 1.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f});
  AdvanceFrames(1);
  // Still one more than the empty frame, not one more than the last: a differing colour doesn't
  // split the batch.
  EXPECT_EQ(Renderer().LastStats().drawCalls, empty.drawCalls + 1) << "another colour of the mesh joins the draw";
  EXPECT_EQ(Renderer().LastStats().objects, 3);
}

}  // namespace
