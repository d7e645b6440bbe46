#pragma once
#include "app/BodyMotionPause.h"
#include "app/VelocityTmp.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// Pause and Resume of a 3D body, its motion held in a VelocityTmp.
using RigidbodyExtension = BodyMotionPause<engine::Rigidbody, VelocityTmp>;

}  // namespace game
