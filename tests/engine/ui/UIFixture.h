/*
 * Base fixture for UI tests: it sets up the screen and canvas, builds widgets under them and sends
 * taps straight to UISystem. Tests speak in canvas units with the origin at the screen centre, and
 * Screen turns those into pixels.
 */
#pragma once
#include <string>

#include "engine/platform/Screen.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"
#include "support/EngineFixture.h"

// A 640 x 1136 screen (one pixel per canvas unit) with a canvas at the root.
class UIFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Screen::SetSize(640, 1136);
    canvas = engine::Object::Create("Canvas")->AddComponent<engine::UICanvas>();
  }

  // Without a parent the widget goes under the canvas. The position is set after parenting, so it
  // is relative to the parent.
  template <typename W>
  W* Add(const std::string& name, glm::vec2 position, glm::vec2 size, engine::Object* parent = nullptr) {
    engine::Object* object = engine::Object::Create(name);
    object->GetTransform().SetParent(&(parent ? *parent : canvas->GetObject()).GetTransform(), false);
    object->GetTransform().SetLocalPosition({position, 0.0f});
    W* widget = object->AddComponent<W>();
    widget->SetSize(size);
    return widget;
  }

  // Screen pixels of a canvas point on this screen.
  static glm::vec2 Screen(glm::vec2 canvasPoint) { return canvasPoint + glm::vec2(320.0f, 568.0f); }

  // Both events are queued before the single frame, so the click has been handled when this
  // returns.
  void Tap(glm::vec2 canvasPoint) {
    engine::UISystem::Get().InjectPointer({engine::UIPointerPhase::Down, Screen(canvasPoint)});
    engine::UISystem::Get().InjectPointer({engine::UIPointerPhase::Up, Screen(canvasPoint)});
    AdvanceFrames(1);
  }

  engine::UICanvas* canvas = nullptr;
};
