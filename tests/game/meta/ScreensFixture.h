#pragma once
#include <string>

#include "../ads/AdsFixture.h"
#include "app/MainManager.h"
#include "app/SceneNavigator.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "run/GameManager.h"

// The game's screens on a 640 x 1136 screen with the persistent managers, a test channel for
// videos, and scene reloads counted.
class ScreensFixture : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    game::MainManager::CreateSelf();
    AdvanceFrames(1);
    game::SceneNavigator::Instance()->OnLoadedScene.Add([this](int) { ++reloads; });
  }

  // Builds the screens (and the run controller inside them) from the profile as it is now.
  void OpenScreens() {
    const auto prefab = engine::Resources::Load<engine::Object>("Prefabs/UI/Screens");
    ASSERT_NE(prefab, nullptr);
    screens = engine::Instantiate(*prefab);
    AdvanceFrames(1);
  }

  engine::Object* Find(const std::string& path) const {
    engine::Transform* found = screens->GetTransform().Find(path);
    return found != nullptr ? &found->GetObject() : nullptr;
  }
  template <typename T>
  T* On(const std::string& path) const {
    engine::Object* object = Find(path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }
  std::string TextOf(const std::string& path) const { return On<engine::UILabel>(path)->Text(); }
  bool Shown(const std::string& path) const { return Find(path)->ActiveInHierarchy(); }
  // A tap (or several in one frame) on the middle of the object at the path.
  void TapOn(const std::string& path, int tapsThisFrame = 1) {
    glm::vec3 at{0.0f};
    for (engine::Transform* t = &Find(path)->GetTransform(); t != &screens->GetTransform(); t = t->Parent()) {
      at += t->LocalPosition();
    }
    Tap({at.x, at.y}, tapsThisFrame);
  }
  game::GameManager* Run() const { return game::GameManager::Instance(); }

  engine::Object* screens = nullptr;
  int reloads = 0;
};
