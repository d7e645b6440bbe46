/*
 * Checks how the camera, the UI elements and the top bar adapt to the shape of the screen and to
 * the device model. UseScreen sets both first, because the adjusters do their work once, when they
 * wake. Build then adds an adjuster to an inactive object, fills its fields and activates it, and
 * the test reads the resulting size, position or scale. Shape means width divided by height,
 * compared with a reference such as 640:1136, about 0.563, so a larger value is a wider screen.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObjects.h"
#include "engine/ui/UIWidget.h"
#include "run/CameraSizeAdjuster.h"
#include "run/TopBarIphoneX.h"
#include "run/UIPositionAdjuster.h"
#include "run/UIScaleAdjuster.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

using Aspect = UIAdjuster::AspectRateType;

// The model matters as well as the size, since an iPad can be treated differently at the same
// resolution.
struct ScreenCase {
  int width;
  int height;
  const char* model;
};

class ScreenFittingTest : public testing_support::EngineFixture {
 protected:
  // The device model is set through a static call and would otherwise carry over into the next
  // test.
  void TearDown() override {
    engine::Device::SetModel("");
    EngineFixture::TearDown();
  }
  static void UseScreen(const ScreenCase& screen) {
    engine::Screen::SetSize(screen.width, screen.height);
    engine::Device::SetModel(screen.model);
  }
  // The fields of an adjuster are scene data: they are in place before it wakes.
  template <typename T, typename Setup>
  static T* Build(engine::Object& object, Setup setup) {
    // The object may already be awake, as one from MakeWidget is. A component added to an active
    // object wakes at once, before setup could fill in its fields.
    object.SetActive(false);
    T* component = object.AddComponent<T>();
    setup(*component);
    object.SetActive(true);
    return component;
  }
  static engine::Object* MakeWidget() {
    engine::Object* object = engine::Object::Create("Element");
    object->AddComponent<engine::UIWidget>();
    return object;
  }
};

// The size is the reference shape times 6.65, divided by the screen's shape, which keeps the
// visible width constant. At 1080x1920 that is 3.746 / 0.5625, about 6.66. A 2:3 screen gets a
// further 1.15, and a 3:4 screen or an iPad 1.3. The iPad mini row shows that at 2:3 the shape
// decides and not the model.
TEST_F(ScreenFittingTest, OrthographicSizeKeepsTheReferenceWidthAndWidensShortScreens) {
  struct Case {
    ScreenCase screen;
    float size;
  };
  const float base = 0.5633803f * 6.65f;
  const Case cases[] = {
      {{1080, 1920, "Pixel 4"}, base / 0.5625f},
      {{1080, 2340, "Pixel 6"}, 8.1173f},
      {{1080, 1620, "Pixel 4"}, base / (1080.0f / 1620.0f) * 1.15f},
      {{1536, 2048, "Pixel 4"}, base / 0.75f * 1.3f},
      {{1080, 1920, "iPad Air"}, base / 0.5625f * 1.3f},
      {{1080, 1620, "iPad mini"}, base / (1080.0f / 1620.0f) * 1.15f},
  };
  for (const Case& c : cases) {
    UseScreen(c.screen);
    engine::Object* object = engine::Object::Create("Camera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // Switched off after the camera is in place, so the adjuster finds it on waking. No fields are
    // set here, so these cases also fix the default basis.
    object->SetActive(false);
    auto* adjuster = object->AddComponent<CameraSizeAdjuster>();
    object->SetActive(true);
    EXPECT_NEAR(camera->OrthographicSize(), c.size, 1e-3f) << c.screen.width << "x" << c.screen.height << " " << c.screen.model;
    EXPECT_FLOAT_EQ(adjuster->_currentAspectRate, static_cast<float>(c.screen.width) / c.screen.height);
  }
}

TEST_F(ScreenFittingTest, IPhone4BasisAndMissingCamera) {
  UseScreen({1080, 1920, "Pixel 4"});
  engine::Object* object = engine::Object::Create("Camera");
  auto* camera = object->AddComponent<engine::Camera>();
  Build<CameraSizeAdjuster>(*object, [](CameraSizeAdjuster& adjuster) {
    adjuster._basisCameraSize = 5.0f;
    adjuster._basisAspectRateType = Aspect::iPhone4;
  });
  // The 2:3 reference with size 5 gives 3.333 / 0.5625, about 5.93.
  EXPECT_NEAR(camera->OrthographicSize(), 0.6666667f * 5.0f / 0.5625f, 1e-4f);

  engine::LogCapture log;
  // This object is active, so the adjuster wakes inside AddComponent and the log capture has to
  // exist already.
  engine::Object::Create("NoCamera")->AddComponent<CameraSizeAdjuster>();
  EXPECT_EQ(log.Count("CameraSizeAdjuster on NoCamera has no Camera"), 1);
}

// The flag chooses which way round the shape is taken. With false it is width over height, 0.563 /
// 0.75 or about 0.751; with true it is height over width, 1.775 / 1.333 or about 1.331.
TEST_F(ScreenFittingTest, ScreenSizeRateComparesShapes) {
  engine::Screen::SetSize(1536, 2048);
  EXPECT_NEAR(UIAdjuster::GetScreenSizeRate(UIAdjuster::SCREEN_SIZE_640_1136, false), 0.5633803f / 0.75f, 1e-5f);
  EXPECT_NEAR(UIAdjuster::GetScreenSizeRate(UIAdjuster::SCREEN_SIZE_640_1136, true), 1.775f / (2048.0f / 1536.0f), 1e-5f);
}

TEST_F(ScreenFittingTest, PositionMovesWithHowMuchWiderThanTheReferenceTheScreenIs) {
  struct Case {
    ScreenCase screen;
    Aspect reference;
    glm::vec2 position;
  };
  const glm::vec2 basis{10.0f, -20.0f};
  const glm::vec2 move{100.0f, 50.0f};
  // The factor is how much wider the screen is than the reference. With the move of 100 and 50 it
  // shifts the element by about 33.1 and 16.6, to 43.1 and -3.4.
  const float wider = 0.75f / 0.5633803f - 1.0f;  // about 0.331
  const Case cases[] = {
      {{1080, 1920, "Pixel 4"}, Aspect::iPhone5, basis},  // narrower than 640:1136
      {{1080, 2340, "Pixel 6"}, Aspect::iPhone5, basis},
      {{1536, 2048, "Pixel 4"}, Aspect::iPhone5, basis + wider * move},
      {{1536, 2048, "Pixel 4"}, Aspect::iPhone4, basis + (0.75f / 0.6666667f - 1.0f) * move},
      {{1536, 2048, "iPad Pro"}, Aspect::iPhone5, {7.0f, 8.0f}},
  };
  for (const Case& c : cases) {
    UseScreen(c.screen);
    engine::Object* element = MakeWidget();
    // A depth other than zero, so the test notices if the adjuster overwrites z when it sets x and
    // y.
    element->GetTransform().SetLocalPosition({0.0f, 0.0f, 3.0f});
    Build<UIPositionAdjuster>(*element, [&](UIPositionAdjuster& adjuster) {
      adjuster._baseAspectRateType = c.reference;
      adjuster._baisisPos = basis;
      adjuster._moveDistance = move;
      adjuster._iPadBaisisPos = {7.0f, 8.0f};
    });
    const glm::vec3 at = element->GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, c.position.x, 1e-3f) << c.screen.width << "x" << c.screen.height << " " << c.screen.model;
    EXPECT_NEAR(at.y, c.position.y, 1e-3f) << c.screen.width << "x" << c.screen.height << " " << c.screen.model;
    EXPECT_FLOAT_EQ(at.z, 3.0f);
  }
}

// The growth is the same wider factor times the scaling value: 0.331 x 0.6 + 1 is about 1.199. At
// 1080x1920 the factor would be slightly negative, and the expected 1.0 shows that the scale does
// not drop below its base. The iPad takes its own scale whatever the shape.
TEST_F(ScreenFittingTest, ScaleGrowsOnWiderScreensAndTakesTheIpadScale) {
  struct Case {
    ScreenCase screen;
    float scale;
  };
  const Case cases[] = {
      {{1080, 1920, "Pixel 4"}, 1.0f},
      {{1536, 2048, "Pixel 4"}, (0.75f / 0.5633803f - 1.0f) * 0.6f + 1.0f},
      {{1536, 2048, "iPad Pro"}, 0.8f},
  };
  for (const Case& c : cases) {
    UseScreen(c.screen);
    engine::Object* element = MakeWidget();
    Build<UIScaleAdjuster>(*element, [](UIScaleAdjuster& adjuster) {
      adjuster._baseAspectRateType = Aspect::iPhone5;
      adjuster._scalingValue = 0.6f;
      adjuster._iPadScale = 0.8f;
    });
    EXPECT_NEAR(element->GetTransform().LocalScale().x, c.scale, 1e-4f) << c.screen.width << "x" << c.screen.height;
    // The scale has to be the same on all three axes.
    EXPECT_EQ(element->GetTransform().LocalScale(), glm::vec3(element->GetTransform().LocalScale().x));
  }
}

TEST_F(ScreenFittingTest, AdjustersFitTheWidgetThatIsSetOrReportItsAbsence) {
  UseScreen({1536, 2048, "Pixel 4"});
  engine::Object* element = MakeWidget();
  engine::Object* holder = engine::Object::Create("Holder");
  // The adjuster sits on one object and points at a widget on another, so the element must change
  // and the holder must not.
  Build<UIScaleAdjuster>(*holder, [&](UIScaleAdjuster& adjuster) {
    adjuster._rectTransform = element->GetComponent<engine::UIWidget>();
    adjuster._scalingValue = 3.0f;
  });
  // No reference is set above, so this also fixes the default, 2:3: 0.75 / 0.667 - 1 is 0.125,
  // times 3 plus 1 gives 1.375.
  EXPECT_FLOAT_EQ(element->GetTransform().LocalScale().x, (0.75f / 0.6666667f - 1.0f) * 3.0f + 1.0f);
  EXPECT_EQ(holder->GetTransform().LocalScale(), glm::vec3(1.0f));

  // Without a widget, set or on the same object, the adjusters log the problem and leave the
  // transform alone.
  engine::LogCapture log;
  engine::Object* bare = engine::Object::Create("Bare");
  bare->AddComponent<UIPositionAdjuster>();
  bare->AddComponent<UIScaleAdjuster>();
  EXPECT_EQ(log.Count("game::UIPositionAdjuster on Bare has no widget to fit"), 1);
  EXPECT_EQ(log.Count("game::UIScaleAdjuster on Bare has no widget to fit"), 1);
  EXPECT_EQ(bare->GetTransform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(ScreenFittingTest, TallScreensMoveTheTopBarOutOfTheNotch) {
  for (const bool tall : {true, false}) {
    // 2340 / 1080 is about 2.17 and counts as tall, while 2160 / 1080 is exactly 2 and does not.
    engine::Screen::SetSize(1080, tall ? 2340 : 2160);
    std::vector<engine::Object*> objects;
    for (int i = 0; i < 4; ++i) {
      objects.push_back(engine::Object::Create("Bar"));
      objects.back()->GetTransform().SetLocalPosition({5.0f, 100.0f, 1.0f});
    }
    engine::Object* destroyed = engine::Object::Create("Gone");
    // The reference is taken before the object is destroyed, so the list holds an entry whose
    // target is gone. That one and the null entry must be skipped without stopping the rest of the
    // list.
    engine::Ref<engine::Object> gone(destroyed);
    engine::DestroyImmediate(destroyed);
    Build<TopBarIphoneX>(*engine::Object::Create("TopBar"), [&](TopBarIphoneX& bar) {
      bar.ListObject = {objects[0], nullptr};
      bar.ListObjectMoveUp = {gone, objects[1]};
      bar.ListObjectMoveUpHalf = {objects[2]};
      bar.ListObjectMoveDownHalf = {objects[3]};
    });
    // The full step is 70 and the half step 35, applied to y alone: 100 becomes 30, 170, 135 or
    // 65.
    const float expected[] = {tall ? 30.0f : 100.0f, tall ? 170.0f : 100.0f, tall ? 135.0f : 100.0f, tall ? 65.0f : 100.0f};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(objects[i]->GetTransform().LocalPosition(), glm::vec3(5.0f, expected[i], 1.0f)) << i << (tall ? " tall" : " 2:1");
    }
  }
}

}  // namespace
}  // namespace game
