/*
 * Taps a button built at the centre of a fixed-size screen and checks what its assistant component
 * does in response. A pointer press and release is injected, then a frame runs so the click is
 * handled. The second test follows a hidden button from the tap through to the scene reload.
 */
#include <gtest/gtest.h>

#include "app/MainManager.h"
#include "debug/BackTitleButtonAssistant.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UISystem.h"
#include "profile/UserData.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

class ButtonAssistantTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The cached profile is static and outlives a test, so it is dropped both here and in
    // TearDown.
    UserData::ForgetCachedValues();
    engine::Screen::SetSize(640, 1136);
    MainManager::CreateSelf();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    UserData::ForgetCachedValues();
  }
  template <typename T>
  T* MakeButton() {
    engine::Object* canvas = engine::Object::Create("Canvas");
    canvas->AddComponent<engine::UICanvas>();
    engine::Object* object = engine::Object::Create("Button");
    object->GetTransform().SetParent(&canvas->GetTransform(), false);
    object->AddComponent<engine::UISprite>()->SetSpriteName("btn_blue");
    object->AddComponent<engine::UIButton>();
    return object->AddComponent<T>();
  }
  void Tap() {
    // (320, 568) is half of 640 by 1136, so the pointer meets the button in the middle of the
    // canvas.
    engine::UISystem::Get().InjectPointer({engine::UIPointerPhase::Down, {320, 568}});
    engine::UISystem::Get().InjectPointer({engine::UIPointerPhase::Up, {320, 568}});
    AdvanceFrames(1);
  }
};

TEST_F(ButtonAssistantTest, EachTapRaisesOnClickOnce) {
  int clicks = 0;
  MakeButton<ButtonAssistant>()->onClick.Add([&] { ++clicks; });
  Tap();
  Tap();
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonAssistantTest, HiddenBackToTitleButtonIsInvisibleYetReloadsTheGame) {
  UserData::SetHideDebug(1);
  auto* button = MakeButton<BackTitleButtonAssistant>();
  const engine::Color hidden{1, 1, 1, BackTitleButtonAssistant::kHiddenAlpha};
  EXPECT_EQ(button->GetComponent<engine::UISprite>()->GetColor(), hidden);
  // With the clock stopped beforehand, the final scale of 1 shows that the reload path restored
  // it.
  engine::Time::SetTimeScale(0.0f);
  Tap();
  AdvanceFrames(1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 1);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace game
