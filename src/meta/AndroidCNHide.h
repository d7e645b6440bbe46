#pragma once
#include "engine/scene/Component.h"

namespace game {

// Marks an object the Chinese Android builds would hide; this build shows it.
class AndroidCNHide : public engine::Component {};

}  // namespace game
