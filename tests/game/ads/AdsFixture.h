/*
 * Gives the advert tests a screen to tap on and records what comes of each tap. MakeButton puts a
 * behaviour on a clickable widget, Tap queues pointer events and runs a frame, and a video request
 * then passes through the facade to the channel whose state Channel() exposes. Sound calls land in
 * sounds in the order they were made. The facade, the sound binding, the language and the cached
 * user data are static, so TearDown resets them for the next test.
 */
#pragma once
#include <string>
#include <vector>

#include "VideoChannel.h"
#include "audio/GameAudio.h"
#include "ads/PopupView.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObjects.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UISystem.h"
#include "profile/UserData.h"
#include "sdk/facade/ZeltoSdk.h"
#include "support/EngineFixture.h"

// A 640 x 1136 screen with a canvas, the facade bound to VideoChannelSdk and the sound calls
// recorded.
class AdsFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // channel_ is a member, so its class is already registered here. Dropping the old facade makes
    // the next use build one on that class.
    game::ZeltoSdk::SetInstanceNull();
    game::UserData::ForgetCachedValues();
    engine::Screen::SetSize(640, 1136);
    MakeCanvas();
    game::GameAudio::Binding recorder;
    recorder.playSE = [this](const std::string& name, float, float, float) { sounds.push_back(name); };
    recorder.pauseMusic = [this] { sounds.push_back("pause music"); };
    recorder.resumeMusic = [this] { sounds.push_back("resume music"); };
    recorder.pauseAll = [this] { sounds.push_back("pause all"); };
    recorder.resumeAll = [this] { sounds.push_back("resume all"); };
    game::GameAudio::Bind(recorder);
  }
  void TearDown() override {
    // The recorder's lambdas hold this fixture's address, so they must be replaced before the
    // fixture is destroyed.
    game::GameAudio::Bind(game::GameAudio::Managers());
    engine::Device::SetLanguage("");
    game::ZeltoSdk::SetInstanceNull();
    EngineFixture::TearDown();
    game::UserData::ForgetCachedValues();
  }

  // A scene load takes the canvas with it. A test that loads one calls this again before
  // MakeButton, which would otherwise use a stale pointer.
  void MakeCanvas() { canvas = engine::Object::Create("Canvas")->AddComponent<engine::UICanvas>(); }

  // A widget-sized button object on the canvas with the given behaviour component.
  template <typename T>
  T* MakeButton(const std::string& name, glm::vec2 at = {0, 0}) {
    engine::Object* object = engine::Object::Create(name);
    object->GetTransform().SetParent(&canvas->GetTransform(), false);
    object->GetTransform().SetLocalPosition({at, 0.0f});
    auto* sprite = object->AddComponent<engine::UISprite>();
    sprite->SetSize({200, 100});
    sprite->SetSpriteName("btn_green");
    sprite->SetTakesInput(true);
    object->AddComponent<engine::UIButton>();
    // T goes on last, when the sprite and the UIButton are already on the object.
    return object->AddComponent<T>();
  }

  // Down and up in the same frame, one frame per tap; canvas units with the centre at 0.
  void Tap(glm::vec2 at = {0, 0}, int tapsThisFrame = 1) {
    // Half of 640 x 1136 moves the origin from the centre to the corner: {0, -120} becomes pixel
    // (320, 448).
    const glm::vec2 pixels = at + glm::vec2(320.0f, 568.0f);
    for (int i = 0; i < tapsThisFrame; ++i) {
      engine::UISystem::Get().InjectPointer({engine::UIPointerPhase::Down, pixels});
      engine::UISystem::Get().InjectPointer({engine::UIPointerPhase::Up, pixels});
    }
    AdvanceFrames(1);
  }

  static game::PopupView* Popup() { return engine::FindObjectOfType<game::PopupView>(); }
  static testing_support::VideoChannelState& Channel() { return testing_support::VideoChannelSdk::state; }

  testing_support::ScopedVideoChannel channel_;
  engine::UICanvas* canvas = nullptr;
  std::vector<std::string> sounds;
};
