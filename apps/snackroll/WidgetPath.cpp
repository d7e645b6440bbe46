/*
 * Translates between objects and slash-joined name paths: Of climbs the parents to build a path,
 * and Find picks roots by the first name and descends by the rest. Names may repeat, so a path can
 * match several objects.
 */
#include "snackroll/WidgetPath.h"

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace app {

bool WidgetPath::IsWellFormed(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  return path.find("//") == std::string_view::npos;
}

engine::UIWidget* WidgetPath::Find(std::string_view path) {
  if (!IsWellFormed(path)) return nullptr;
  const std::size_t slash = path.find('/');
  // Without a slash the position is npos, and substr then takes the whole path as the root's name.
  const std::string_view rootName = path.substr(0, slash);
  for (const auto& root : engine::World::Get().Roots()) {
    if (root->Name() != rootName) continue;
    const engine::Transform* at =
        slash == std::string_view::npos ? &root->GetTransform() : root->GetTransform().Find(path.substr(slash + 1));
    if (at == nullptr) continue;
    // An object without a widget does not end the search; a later root of the same name may still
    // have one.
    if (auto* widget = at->GetObject().GetComponent<engine::UIWidget>()) return widget;
  }
  return nullptr;
}

std::string WidgetPath::Of(const engine::Object& object) {
  std::string path = object.Name();
  for (const engine::Transform* at = object.GetTransform().Parent(); at != nullptr; at = at->Parent()) {
    path = at->GetObject().Name() + "/" + path;
  }
  return path;
}

}  // namespace app
