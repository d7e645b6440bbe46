/*
 * Finds audio files by folder or by extensionless path and decodes each through LoadFile, which
 * keeps the shared result in clips_. Both lookups list the directory on every call, so new files
 * are noticed, while a file already decoded comes from the map until Clear.
 */
#include "engine/audio/AudioClipCache.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/audio/AudioDecoder.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Compared with the leading dot, as path::extension() returns it, after lowering the case: "A.WAV"
// matches ".wav".
constexpr std::array<std::string_view, 5> kAudioExtensions = {".wav", ".mp3", ".aac", ".m4a", ".mp4"};

bool IsAudioFile(const std::filesystem::directory_entry& entry) {
  if (!entry.is_regular_file()) return false;
  std::string extension = entry.path().extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::find(kAudioExtensions.begin(), kAudioExtensions.end(), extension) != kAudioExtensions.end();
}

std::vector<std::filesystem::path> AudioFilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  // With an error code, a folder that cannot be opened yields an empty list instead of an
  // exception.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (IsAudioFile(entry)) files.push_back(entry.path());
  }
  // Directory order is unspecified, so sorting makes the results repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

AudioClipCache::AudioClipCache(std::filesystem::path root) : root_(std::move(root)) {}

std::shared_ptr<const AudioClip> AudioClipCache::LoadFile(const std::filesystem::path& file) {
  // The key is the path as written, so two spellings of one file are decoded and stored
  // separately.
  if (auto found = clips_.find(file); found != clips_.end()) return found->second;
  std::shared_ptr<const AudioClip> clip = AudioDecoder::DecodeFile(file);
  // Failures are not remembered: a file fixed on disk loads on the next call.
  if (clip) clips_.emplace(file, clip);
  return clip;
}

std::vector<std::shared_ptr<const AudioClip>> AudioClipCache::LoadAll(const std::string& folder) {
  const std::filesystem::path directory = root_ / folder;
  if (!std::filesystem::is_directory(directory)) {
    Log::Error("AudioClipCache: no folder '{}'", directory.string());
    return {};
  }
  std::vector<std::shared_ptr<const AudioClip>> clips;
  for (const auto& file : AudioFilesIn(directory)) {
    if (auto clip = LoadFile(file)) clips.push_back(std::move(clip));
  }
  return clips;
}

std::shared_ptr<const AudioClip> AudioClipCache::Load(const std::string& path) {
  const std::filesystem::path wanted = root_ / path;
  for (const auto& file : AudioFilesIn(wanted.parent_path())) {
    // The first match in sorted order wins: with both "a.mp3" and "a.wav" present, "a" loads the
    // mp3, and the wav is not tried even if that fails.
    if (file.stem() == wanted.filename()) return LoadFile(file);
  }
  Log::Error("AudioClipCache: no audio clip '{}'", wanted.string());
  return nullptr;
}

}  // namespace engine
