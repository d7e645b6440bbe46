#pragma once
#include "app/ButtonAssistant.h"

namespace game {

// The ranking button: a tap raises only its click event, for whoever listens.
class RankingButtonAssistant : public ButtonAssistant {};

}  // namespace game
