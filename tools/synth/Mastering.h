#pragma once
#include <cstdint>
#include <vector>

#include "Track.h"

namespace synth {

// Brings every sound to the same short-term loudness without letting a peak pass -1 dBFS, then
// converts it to 16-bit samples. A track that does not loop also gets soft edges.
std::vector<std::int16_t> Master(Track& track);

}  // namespace synth
