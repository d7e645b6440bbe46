#pragma once
#include "engine/render/Image.h"

namespace engine {

// The next smaller level of a texture's mip chain: half the size in each direction (at least 1),
// each texel the bilinear sample of the level above at its centre, as a GPU's mipmap blit
// filters. Made on the CPU because a software GL driver compiles shaders for that blit at the
// first upload: two thirds of the instructions of an offscreen start.
Image NextMipLevel(const Image& level);

}  // namespace engine
