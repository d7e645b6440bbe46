#pragma once
#include <string_view>
#include <vector>

#include "Track.h"

namespace synth {

struct SoundRecipe {
  std::string_view path;  // under the Audio folder, without extension
  Track (*make)();
};

// Every short sound of the game, with where it is written.
const std::vector<SoundRecipe>& SoundEffects();

}  // namespace synth
