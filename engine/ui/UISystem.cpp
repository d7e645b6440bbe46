/*
 * Places the widgets of the live canvases on the screen, builds the draw list from them and routes
 * pointer input to them. Layout fills placed_ in drawing order; the draw list reads it forwards
 * and hit tests read it backwards, so the widget drawn last is hit first. Pointer events wait in
 * pending_ until OnFrameStart turns them into hovers, presses, taps and drags. HitTest and
 * RebuildDrawList work on the last layout, so Layout has to run before them whenever the scene has
 * changed.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/RuntimeInitialize.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/LiveComponents.h"
#include "engine/scene/World.h"
#include "engine/ui/PathTween.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIParts.h"
#include "engine/ui/UIPointerHandler.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITweener.h"

namespace engine {
namespace {

// The variable exists only for its initialiser, which registers the boot callback. Reset comes
// first there because the system is a single static object that keeps its state between boots in
// one process.
[[maybe_unused]] const bool addedAtBoot = RuntimeInitialize::Add([] {
  UISystem::Get().Reset();
  Application::AddSystem(UISystem::Get());
});

// Returns the component rather than the handler, so it can be kept in a Ref and compared by
// address. A disabled handler is passed over and the search goes on upwards.
template <typename Handler>
Component* NearestHandler(Object& object) {
  for (Transform* at = &object.GetTransform(); at != nullptr; at = at->Parent()) {
    for (const auto& component : at->GetObject().Components()) {
      if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()) != nullptr) {
        return component.get();
      }
    }
  }
  return nullptr;
}

template <typename Handler>
Handler* As(const Ref<Component>& ref) {
  return dynamic_cast<Handler*>(ref.Get());
}

UIRect ScreenBounds(const glm::mat4& localToScreen, const UIRect& local) {
  const glm::vec2 corners[4] = {{local.x, local.y}, {local.x, local.Top()}, {local.Right(), local.Top()},
                                {local.Right(), local.y}};
  glm::vec2 low{std::numeric_limits<float>::max()};
  glm::vec2 high{std::numeric_limits<float>::lowest()};
  // All four corners are needed because a rotated rectangle's extremes can be at any of them; the
  // result is then the box around it.
  for (const glm::vec2& corner : corners) {
    const glm::vec2 screen(localToScreen * glm::vec4(corner, 0.0f, 1.0f));
    low = glm::min(low, screen);
    high = glm::max(high, screen);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

glm::mat4 ScreenFromWorld(const UICanvas& canvas) {
  const glm::vec2 centre{Screen::Width() * 0.5f, Screen::Height() * 0.5f};
  // The canvas origin lands on the screen centre: on a 1920 by 1080 screen with scale 1.5, canvas
  // point (100, 0) becomes (1110, 540).
  const glm::mat4 screenFromCanvas =
      glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(centre, 0.0f)), glm::vec3(canvas.Scale()));
  return screenFromCanvas * canvas.GetObject().GetTransform().WorldToLocalMatrix();
}

// The nearest canvas from `from` upwards; only an enabled one when asked.
const UICanvas* NearestCanvas(const Transform* from, bool enabledOnly) {
  for (const Transform* at = from; at != nullptr; at = at->Parent()) {
    const UICanvas* canvas = at->GetObject().GetComponent<UICanvas>();
    if (canvas != nullptr && (!enabledOnly || canvas->Enabled())) return canvas;
  }
  return nullptr;
}

std::size_t DepthInScene(const Transform& transform) {
  std::size_t depth = 0;
  for (const Transform* at = transform.Parent(); at != nullptr; at = at->Parent()) ++depth;
  return depth;
}

std::size_t RootIndex(const Transform& root) {
  const auto& roots = World::Get().Roots();
  for (std::size_t i = 0; i < roots.size(); ++i) {
    if (&roots[i]->GetTransform() == &root) return i;
  }
  return roots.size();
}

// Whether a comes before b in a depth-first walk of the scene, without building paths.
bool ComesFirstInScene(const Transform* a, const Transform* b) {
  std::size_t depthA = DepthInScene(*a);
  std::size_t depthB = DepthInScene(*b);
  // Both sides are first raised to the same depth. Meeting the other transform on the way means it
  // is an ancestor, and a parent comes before its children.
  for (; depthA > depthB; --depthA) {
    if (a->Parent() == b) return false;
    a = a->Parent();
  }
  for (; depthB > depthA; --depthB) {
    if (b->Parent() == a) return true;
    b = b->Parent();
  }
  while (a->Parent() != b->Parent()) {
    a = a->Parent();
    b = b->Parent();
  }
  // Only equal arguments get here with a == b; std::sort needs false for them.
  if (a == b) return false;
  return a->Parent() != nullptr ? a->SiblingIndex() < b->SiblingIndex() : RootIndex(*a) < RootIndex(*b);
}

// Whether routing these events looks up what is under the pointer: a press, a release, or a move
// with nothing held (hover). The moves of a held press carry only their distance, so a drag (a
// run's steering) needs no layout of its own and keeps the one of the frame drawn last.
bool AsksWhatIsUnderThePointer(const std::vector<UIPointerEvent>& events, bool down) {
  // down is the state before the first event. A press or release that changes it within the batch
  // already makes the answer true.
  return std::any_of(events.begin(), events.end(),
                     [down](const UIPointerEvent& event) { return event.phase != UIPointerPhase::Move || !down; });
}

}  // namespace

UISystem& UISystem::Get() {
  static UISystem system;
  return system;
}

void UISystem::InjectPointer(UIPointerEvent event) { pending_.push_back(event); }

// Forgets everything without telling the handlers, unlike CancelPress, which sends them their
// closing calls.
void UISystem::Reset() {
  pending_.clear();
  placed_.clear();
  drawList_.Clear();
  down_ = false;
  dragging_ = false;
  pressed_ = nullptr;
  dragger_ = nullptr;
  hovered_ = nullptr;
}

void UISystem::Layout() {
  placed_.clear();
  const UIRect screen{0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  // Walking from the canvases, not the whole scene, keeps layout cheap beside a big course.
  topCanvases_.clear();
  for (UICanvas* canvas : LiveComponents<UICanvas>::All()) {
    // A canvas below an enabled one is reached by Collect from above; starting from it as well
    // would place its widgets twice.
    if (!NearestCanvas(canvas->GetTransform().Parent(), true)) topCanvases_.push_back(canvas);
  }
  std::sort(topCanvases_.begin(), topCanvases_.end(), [](const UICanvas* a, const UICanvas* b) {
    return ComesFirstInScene(&a->GetObject().GetTransform(), &b->GetObject().GetTransform());
  });
  for (const UICanvas* canvas : topCanvases_) {
    Collect(canvas->GetObject(), Context{nullptr, glm::mat4(1.0f), {}, 1.0f, screen});
  }
  // Hierarchy order breaks ties of depth: a plain sort then keeps it without stable_sort's buffer.
  std::sort(placed_.begin(), placed_.end(), [](const Placed& a, const Placed& b) {
    return a.widget->Depth() != b.widget->Depth() ? a.widget->Depth() < b.widget->Depth() : a.order < b.order;
  });
}

// The context is a copy, so a widget's alpha, clip and rectangle pass down to its children but do
// not leak to its siblings.
void UISystem::Collect(Object& object, Context context) {
  const UIParts parts = UIParts::Of(object);
  if (const UICanvas* canvas = parts.canvas; canvas != nullptr && canvas->Enabled()) {
    context.canvas = canvas;
    context.screenFromWorld = ScreenFromWorld(*canvas);
    context.parentRect = canvas->VisibleRect();
  }
  UIWidget* widget = parts.widget;
  if (context.canvas != nullptr && widget != nullptr && widget->Enabled()) {
    // Order matters: RefreshSize may change the size, as a label does, so the matrix and rectangle
    // are read after both calls, and the children anchor to the finished rectangle.
    widget->ApplyAnchors(context.parentRect);
    widget->RefreshSize();
    context.alpha *= widget->Alpha() * widget->GetColor().a;
    // Alpha multiplies down the tree (0.5 above a widget with 0.8 and colour alpha 0.5 gives 0.2),
    // so at zero the whole subtree is neither drawn nor hit.
    if (context.alpha <= 0.0f) return;
    const glm::mat4 localToScreen = context.screenFromWorld * object.GetTransform().LocalToWorldMatrix();
    Color color = widget->GetColor();
    color.a = context.alpha;
    placed_.push_back(
        {widget, {localToScreen, color, context.clip, context.canvas->Scale()}, context.canvas->Scale(), placed_.size()});
    // Narrowed after the viewport's own widget is placed, so only its children are cut to it;
    // nested scroll views intersect.
    if (const UIScrollView* scroll = parts.scroll; scroll != nullptr && scroll->Clips()) {
      context.clip = context.clip.Intersect(ScreenBounds(localToScreen, widget->LocalRect()));
    }
  }
  if (context.canvas != nullptr && parts.canvas == nullptr) {
    // An object without a widget gives its children an empty rectangle at its origin. One with a
    // canvas component keeps the rectangle already in the context.
    context.parentRect = widget != nullptr ? widget->LocalRect() : UIRect{};
  }
  for (const auto& child : object.GetTransform().Children()) {
    if (child->ActiveSelf()) Collect(*child, context);
  }
}

const UIDrawList& UISystem::BuildDrawList() {
  Layout();
  return RebuildDrawList();
}

// Uses the positions, colours and clips of the last layout but asks the widgets for their present
// content. The sort in Layout provides the ascending depths EndDepth expects.
const UIDrawList& UISystem::RebuildDrawList() {
  drawList_.Clear();
  for (const Placed& placed : placed_) {
    placed.widget->AppendQuads(placed.frame, drawList_);
    drawList_.EndDepth(placed.widget->Depth());
  }
  return drawList_;
}

const UISystem::Placed* UISystem::PlacedAt(glm::vec2 screenPixels) const {
  for (auto it = placed_.rbegin(); it != placed_.rend(); ++it) {
    if (!it->widget->TakesInput() || !it->frame.clip.Contains(screenPixels)) continue;
    // Testing in the widget's own space keeps the hit exact for rotated and scaled widgets.
    const glm::vec2 local(glm::inverse(it->frame.localToScreen) * glm::vec4(screenPixels, 0.0f, 1.0f));
    if (it->widget->LocalRect().Contains(local)) return &*it;
  }
  return nullptr;
}

UIWidget* UISystem::HitTest(glm::vec2 screenPixels) const {
  const Placed* placed = PlacedAt(screenPixels);
  return placed != nullptr ? placed->widget : nullptr;
}

// Reads the transforms as they are now instead of placed_, so it also answers for widgets not
// placed, even under a disabled canvas; without a canvas above there is no answer.
std::optional<UIRect> UISystem::ScreenRectOf(const UIWidget& widget) {
  const UICanvas* canvas = NearestCanvas(&widget.GetTransform(), false);
  if (canvas == nullptr) return std::nullopt;
  const glm::mat4 localToScreen = ScreenFromWorld(*canvas) * widget.GetObject().GetTransform().LocalToWorldMatrix();
  return ScreenBounds(localToScreen, widget.LocalRect());
}

void UISystem::OnFrameStart() {
  if (Application::IsPaused()) pending_.clear();
  if (pending_.empty()) return;
  if (AsksWhatIsUnderThePointer(pending_, down_)) Layout();
  // Swapped, not moved, so both buffers keep their storage from frame to frame.
  routing_.swap(pending_);
  // An event injected by a handler goes to pending_ and waits for the next frame, so this loop's
  // buffer does not change under it.
  for (const UIPointerEvent& event : routing_) {
    // A tap may open an advert: what follows it in this frame lands on the advert, not here.
    if (Application::IsPaused()) break;
    Route(event);
  }
  routing_.clear();
}

void UISystem::Route(const UIPointerEvent& event) {
  switch (event.phase) {
    case UIPointerPhase::Down: return Press(event.position);
    case UIPointerPhase::Move: return Move(event.position);
    case UIPointerPhase::Up: return Release(event.position);
  }
}

void UISystem::Press(glm::vec2 position) {
  const Placed* hit = PlacedAt(position);
  down_ = true;
  dragging_ = false;
  downAt_ = lastAt_ = position;
  // Fixed for the whole gesture, to turn pixels into canvas units; 1 on a miss keeps the divisions
  // in Move valid.
  pressScale_ = hit != nullptr ? hit->canvasScale : 1.0f;
  // The two searches are independent: a press on a button inside a scroll view finds the button to
  // press and the scroll view to drag.
  pressed_ = hit != nullptr ? NearestHandler<UIPointerHandler>(hit->widget->GetObject()) : nullptr;
  dragger_ = hit != nullptr ? NearestHandler<UIDragHandler>(hit->widget->GetObject()) : nullptr;
  if (auto* handler = As<UIPointerHandler>(pressed_)) handler->OnPress(true);
}

void UISystem::Move(glm::vec2 position) {
  const glm::vec2 delta = (position - lastAt_) / pressScale_;
  lastAt_ = position;
  if (!down_) {
    const Placed* hit = PlacedAt(position);
    return SetHover(hit != nullptr ? NearestHandler<UIPointerHandler>(hit->widget->GetObject()) : nullptr);
  }
  if (!dragging_ && dragger_ && glm::length(position - downAt_) / pressScale_ > kDragThreshold) {
    dragging_ = true;
    // The drag takes the press over: the handler is released and forgotten, so letting go later
    // cannot count as a tap.
    if (auto* handler = As<UIPointerHandler>(pressed_)) handler->OnPress(false);
    pressed_ = nullptr;
    As<UIDragHandler>(dragger_)->OnDragBegin();
    // The first step covers the whole way since the press, so the content does not lag by the
    // threshold; returning avoids sending the last delta twice.
    As<UIDragHandler>(dragger_)->OnDrag((position - downAt_) / pressScale_);
    return;
  }
  if (dragging_) {
    if (auto* drag = As<UIDragHandler>(dragger_)) drag->OnDrag(delta);
  }
}

void UISystem::Release(glm::vec2 position) {
  // A release after CancelPress, or without any press, ends here.
  if (!down_) return;
  down_ = false;
  if (dragging_) {
    dragging_ = false;
    if (auto* drag = As<UIDragHandler>(dragger_)) drag->OnDragEnd();
    return;
  }
  auto* handler = As<UIPointerHandler>(pressed_);
  if (handler == nullptr) return;
  handler->OnPress(false);
  const Placed* hit = PlacedAt(position);
  // Handlers are compared, not widgets, so letting go over another widget of the same button still
  // taps.
  const Component* under = hit != nullptr ? NearestHandler<UIPointerHandler>(hit->widget->GetObject()) : nullptr;
  if (under == pressed_.Get()) handler->OnTap();
  pressed_ = nullptr;
}

void UISystem::CancelPress() {
  if (auto* handler = As<UIPointerHandler>(pressed_)) handler->OnPress(false);
  // OnDragEnd pairs with OnDragBegin, so a press that never became a drag does not get it.
  if (auto* drag = As<UIDragHandler>(dragger_); drag != nullptr && dragging_) drag->OnDragEnd();
  down_ = false;
  dragging_ = false;
  pressed_ = nullptr;
  dragger_ = nullptr;
  SetHover(nullptr);
}

void UISystem::OnApplicationPause(bool paused) {
  if (paused) CancelPress();
}

void UISystem::SetHover(Component* handler) {
  if (hovered_.Get() == handler) return;
  if (auto* previous = As<UIPointerHandler>(hovered_)) previous->OnHover(false);
  // Stored before OnHover(true), so a handler that asks for a hover change in that call sees the
  // new state.
  hovered_ = handler;
  if (auto* next = As<UIPointerHandler>(hovered_)) next->OnHover(true);
}

void UISystem::OnAfterUpdate() {
  const float scaled = Time::DeltaTime();
  const float unscaled = Time::UnscaledDeltaTime();
  LiveComponents<UITweener>::ForEach([&](UITweener& tween) { tween.Advance(scaled, unscaled); });
  LiveComponents<PathTween>::ForEach([&](PathTween& path) { path.Advance(scaled, unscaled); });
}

// Leaves placed_ up to date, so RebuildDrawList can follow without a second walk.
void UISystem::OnRender() { Layout(); }

}  // namespace engine
