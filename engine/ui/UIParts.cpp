/*
 * Finds the canvas, widget and scroll view of an object in one pass over its components. KindsOf
 * keeps a bit mask per component type, and UIParts::Of casts again only those components whose
 * mask is not zero.
 */
#include "engine/ui/UIParts.h"

#include <cstdint>
#include <unordered_map>

#include "engine/scene/Object.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"

namespace engine {
namespace {

enum Kind : std::uint8_t { kCanvas = 1, kWidget = 2, kScroll = 4 };

std::uint8_t KindsOf(Component& component) {
  static std::unordered_map<const ComponentType*, std::uint8_t> known;
  // Types of no UI kind are stored as 0 too, so they are cast only when first met; the key is the
  // address of the type object.
  const auto [entry, isNew] = known.try_emplace(&component.Type(), 0);
  if (isNew) {
    entry->second = (dynamic_cast<UICanvas*>(&component) != nullptr ? kCanvas : 0) |
                    (dynamic_cast<UIWidget*>(&component) != nullptr ? kWidget : 0) |
                    (dynamic_cast<UIScrollView*>(&component) != nullptr ? kScroll : 0);
  }
  return entry->second;
}

template <typename T>
void TakeFirst(T*& slot, Component& component) {
  // A filled slot is left alone, which makes the first component win.
  if (slot == nullptr) slot = dynamic_cast<T*>(&component);
}

}  // namespace

UIParts UIParts::Of(const Object& object) {
  UIParts parts;
  for (const auto& component : object.Components()) {
    const std::uint8_t kinds = KindsOf(*component);
    if (kinds == 0) continue;
    // Only the few UI components pay for a cast, once each.
    if ((kinds & kCanvas) != 0) TakeFirst(parts.canvas, *component);
    if ((kinds & kWidget) != 0) TakeFirst(parts.widget, *component);
    if ((kinds & kScroll) != 0) TakeFirst(parts.scroll, *component);
  }
  return parts;
}

}  // namespace engine
