#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

// The per-frame component hooks. The frame calls each only on the components whose type has it,
// so a scene of thousands of plain components pays nothing for them.
enum class FrameHook : std::uint8_t { FixedUpdate, Update, LateUpdate, OnGUI };
inline constexpr std::size_t kFrameHookCount = 4;

// A set of frame hooks, one bit each.
using FrameHooks = std::uint8_t;
constexpr FrameHooks HookBit(FrameHook hook) { return static_cast<FrameHooks>(1u << static_cast<unsigned>(hook)); }

}  // namespace engine
