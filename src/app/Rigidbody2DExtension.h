#pragma once
#include "app/BodyMotionPause.h"
#include "app/Velocity2DTmp.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

// Pause and Resume of a 2D body, its motion held in a Velocity2DTmp.
using Rigidbody2DExtension = BodyMotionPause<engine::Rigidbody2D, Velocity2DTmp>;

}  // namespace game
