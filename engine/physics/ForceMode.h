#pragma once

namespace engine {

// Force: a push spread over one fixed step (velocity changes by F * dt / m).
// Impulse: an instant kick (velocity changes by J / m).
enum class ForceMode { Force, Impulse };

}  // namespace engine
