#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/TypeName.h"
#include "engine/scene/FrameHook.h"

namespace engine {

class Component;

// What the engine knows of a component type without knowing the type: its name, how to make a
// fresh one (for prefabs and clones), and which frame hooks it overrides.
struct ComponentType {
  std::string name;
  std::unique_ptr<Component> (*create)();
  FrameHooks frameHooks = 0;

  bool Has(FrameHook hook) const { return (frameHooks & HookBit(hook)) != 0; }
};

// A hook counts as overridden unless its name resolves to Component's own no-op; a hook the type
// hides or overloads counts as overridden, so nothing is ever skipped by mistake.
#define ENGINE_HOOK_INHERITED(Hook) \
  requires { requires std::is_same_v<decltype(&T::Hook), void (Component::*)()>; }

template <typename T>
constexpr FrameHooks FrameHooksOf() {
  FrameHooks hooks = 0;
  if constexpr (!ENGINE_HOOK_INHERITED(FixedUpdate)) hooks |= HookBit(FrameHook::FixedUpdate);
  if constexpr (!ENGINE_HOOK_INHERITED(Update)) hooks |= HookBit(FrameHook::Update);
  if constexpr (!ENGINE_HOOK_INHERITED(LateUpdate)) hooks |= HookBit(FrameHook::LateUpdate);
  if constexpr (!ENGINE_HOOK_INHERITED(OnGUI)) hooks |= HookBit(FrameHook::OnGUI);
  return hooks;
}

#undef ENGINE_HOOK_INHERITED

template <typename T>
const ComponentType& ComponentTypeOf() {
  static const ComponentType type{TypeNameOf<T>(),
                                  []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                  FrameHooksOf<T>()};
  return type;
}

}  // namespace engine
