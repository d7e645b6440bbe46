#pragma once
#include "engine/scene/Object.h"

namespace game {

// The bot's way from one run's result to the next run, as a player in a hurry takes it: the
// single reward after a clear, the retry after a failure, the next button after a failed bonus
// stage. It takes no video: the special-skin offer it turns down once "No thanks" shows, and in
// the chest room it opens chests while its keys last and then leaves. Each answer is one button
// to press; the bot presses it like a finger. Leaving an offer or the room logs what was won or
// declined.
class ScreenWalker {
 public:
  // The button to press now, or null while nothing the bot answers is on the screen.
  static const engine::Object* NextButton();
};

}  // namespace game
