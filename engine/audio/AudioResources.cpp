#include "engine/audio/AudioResources.h"

#include <memory>

#include "engine/scene/Resources.h"

namespace engine {
namespace {

// Clips never change once made (AudioClip has no mutators), so handing them out as non-const
// through Resources' typed interface is safe.
std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file, std::string_view /*path*/) {
  return std::const_pointer_cast<AudioClip>(AudioResources::Cache().LoadFile(file));
}

[[maybe_unused]] const bool registered = [] {
  Resources::AddLoader<AudioClip>({".wav", ".mp3", ".aac", ".m4a", ".mp4"}, LoadClip);
  return true;
}();

}  // namespace

AudioClipCache& AudioResources::Cache() {
  static AudioClipCache cache;
  return cache;
}

}  // namespace engine
