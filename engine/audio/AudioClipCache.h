#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Clips under the assets folder, decoded once and shared. Paths are relative to the assets root
// and written without extension ("Audio/SE", "Audio/SE/SE_Button"); a clip is named after its
// file's stem.
class AudioClipCache {
 public:
  explicit AudioClipCache(std::filesystem::path root = SNACKROLL_ASSETS_DIR);

  // Every decodable clip directly in the folder, ordered by file name, so of two files with the
  // same stem the later one comes last. Files that fail to decode are logged and left out.
  std::vector<std::shared_ptr<const AudioClip>> LoadAll(const std::string& folder);
  // One clip by path without extension; nullptr (with one error line) when there is none.
  std::shared_ptr<const AudioClip> Load(const std::string& path);
  // One clip by its file, wherever it is; nullptr (with one error line) when it does not decode.
  std::shared_ptr<const AudioClip> LoadFile(const std::filesystem::path& file);
  // Drops every decoded clip (voices keep theirs alive), so the next load decodes afresh.
  void Clear() { clips_.clear(); }

  const std::filesystem::path& Root() const { return root_; }

 private:

  std::filesystem::path root_;
  std::map<std::filesystem::path, std::shared_ptr<const AudioClip>> clips_;
};

}  // namespace engine
