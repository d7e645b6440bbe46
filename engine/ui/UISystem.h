#pragma once
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class UICanvas;

// The UI's part of the frame; it adds itself to the application at boot.
//   OnFrameStart:  lays out every canvas (unless the events are only the moves of a held press,
//                  which look nothing up), then routes the pointer events injected since the last
//                  frame: a press goes to the topmost visible widget taking input (so a blocker
//                  widget swallows it) and from there to the nearest UIPointerHandler on it or
//                  above it; moving past the drag threshold hands the press to the nearest
//                  UIDragHandler (a scroll view) and cancels the tap. While the application is
//                  paused (something covers it) the events are dropped, and a pause ends the
//                  press or drag in progress without a tap.
//   OnAfterUpdate: advances UI tweens and path tweens.
//   OnRender:      lays out again, so sizes and hit tests follow the frame's changes; the
//                  renderer then rebuilds the draw list from that layout (RebuildDrawList), and
//                  a headless run, which draws nothing, never builds one.
// Widgets are drawn only under an active UICanvas.
class UISystem : public EngineSystem {
 public:
  static UISystem& Get();

  // From the window layer or scripted input; screen pixels, origin bottom-left.
  void InjectPointer(UIPointerEvent event);
  // Forgets pending input and pointer state (boot).
  void Reset();

  const UIDrawList& DrawList() const { return drawList_; }
  // Lays out and rebuilds the draw list now.
  const UIDrawList& BuildDrawList();
  // Rebuilds the draw list from the last layout (the renderer's call, after OnRender).
  const UIDrawList& RebuildDrawList();
  // The topmost visible widget taking input under the screen point, after the last layout.
  UIWidget* HitTest(glm::vec2 screenPixels) const;
  // The widget's bounds in screen pixels as its transforms stand now, drawn or hidden; nothing
  // when no canvas is above it. Anchored sizes are those of the last layout.
  static std::optional<UIRect> ScreenRectOf(const UIWidget& widget);

  void OnFrameStart() override;
  void OnAfterUpdate() override;
  void OnRender() override;
  void OnApplicationPause(bool paused) override;

  static constexpr float kDragThreshold = 8.0f;

 private:
  struct Placed {
    UIWidget* widget;
    UIWidgetFrame frame;
    float canvasScale;
    std::size_t order;  // in the hierarchy walk
  };
  struct Context {
    const UICanvas* canvas = nullptr;
    glm::mat4 screenFromWorld{1.0f};
    UIRect parentRect;
    float alpha = 1.0f;
    UIRect clip;
  };
  void Layout();
  void Collect(Object& object, Context context);
  const Placed* PlacedAt(glm::vec2 screenPixels) const;
  void Route(const UIPointerEvent& event);
  void Press(glm::vec2 position);
  void Move(glm::vec2 position);
  void Release(glm::vec2 position);
  void SetHover(Component* handler);
  void CancelPress();

  std::vector<UIPointerEvent> pending_;
  std::vector<UIPointerEvent> routing_;
  std::vector<Placed> placed_;
  std::vector<const UICanvas*> topCanvases_;
  UIDrawList drawList_;
  bool down_ = false;
  bool dragging_ = false;
  glm::vec2 downAt_{0.0f};
  glm::vec2 lastAt_{0.0f};
  float pressScale_ = 1.0f;
  Ref<Component> pressed_;
  Ref<Component> dragger_;
  Ref<Component> hovered_;
};

}  // namespace engine
