/*
 * Passes sound requests to one shared set of functions. Bind replaces all three together, and a
 * request whose function is empty does nothing.
 */
#include "run/RunSounds.h"

#include "audio/GameAudio.h"

namespace game {
namespace {

// Unbound, the calls go to the game's own sound managers.
RunSounds::Calls& Bound() {
  // Built on first use, so it is ready even for calls made during static initialisation.
  static RunSounds::Calls calls = {GameAudio::PlaySE, GameAudio::StopSE, GameAudio::PlayBGM};
  return calls;
}

}  // namespace

void RunSounds::Bind(Calls calls) { Bound() = std::move(calls); }

void RunSounds::PlaySE(const std::string& name, float delay, float pitch, float volume) {
  if (Bound().playSE) Bound().playSE(name, delay, pitch, volume);
}

void RunSounds::StopSE(const std::string& name) {
  if (Bound().stopSE) Bound().stopSE(name);
}

void RunSounds::PlayBGM(const std::string& name) {
  if (Bound().playBGM) Bound().playBGM(name);
}

}  // namespace game
