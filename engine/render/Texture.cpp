/*
 * Numbers newly built textures from 1, atomically, so concurrent constructions get different ids.
 */
#include "engine/render/Texture.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> lastId{0};
}

Texture::Texture(std::string name, Image image) : name_(std::move(name)), image_(std::move(image)), id_(++lastId) {}

}  // namespace engine
