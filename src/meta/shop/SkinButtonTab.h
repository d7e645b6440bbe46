#pragma once
#include "app/ButtonAssistant.h"

namespace game {

// A page title's button: a plain button with nothing of its own to do.
class SkinButtonTab : public ButtonAssistant {};

}  // namespace game
