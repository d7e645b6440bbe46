#pragma once
#include <string_view>
#include <vector>

#include "SoundEffects.h"

namespace synth {

// Every piece of music: seamless loops of whole bars.
const std::vector<SoundRecipe>& Music();

}  // namespace synth
