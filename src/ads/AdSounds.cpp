/*
 * Forwards sound requests through one replaceable set of functions shared by the whole program.
 * Each call looks the set up again, so a Bind takes effect from the next call on.
 */
#include "ads/AdSounds.h"

#include "audio/GameAudio.h"

namespace game {
namespace {

// Unbound, the calls go to the game's own sound managers.
AdSounds::Binding& Bound() {
  static AdSounds::Binding binding = {GameAudio::PlaySE, GameAudio::PauseMusic, GameAudio::ResumeMusic,
                                      GameAudio::PauseAll, GameAudio::ResumeAll};
  return binding;
}

// Calling an empty std::function throws std::bad_function_call, so an unset slot makes the request
// do nothing instead.
void CallIfBound(const std::function<void()>& call) {
  if (call) call();
}

}  // namespace

// Replaces all five slots together: one left out of the new binding becomes empty and does not
// keep its default.
void AdSounds::Bind(Binding binding) { Bound() = std::move(binding); }

void AdSounds::PlaySE(const std::string& seName, float delay, float pitch, float volume) {
  if (Bound().playSE) Bound().playSE(seName, delay, pitch, volume);
}

void AdSounds::PauseMusic() { CallIfBound(Bound().pauseMusic); }
void AdSounds::ResumeMusic() { CallIfBound(Bound().resumeMusic); }
void AdSounds::PauseAll() { CallIfBound(Bound().pauseAll); }
void AdSounds::ResumeAll() { CallIfBound(Bound().resumeAll); }

}  // namespace game
