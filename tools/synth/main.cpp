// Writes every sound of the game as 16-bit mono WAV: synth [OUTPUT_DIR].
#include <cstdio>
#include <filesystem>

#include "Mastering.h"
#include "Music.h"
#include "SoundEffects.h"
#include "engine/audio/WavWriter.h"

namespace {

// Renders one recipe and writes it below root, creating its folders first. The result is false
// only when Close reports failure.
bool Write(const std::filesystem::path& root, const synth::SoundRecipe& recipe) {
  const std::filesystem::path file = root / (std::string(recipe.path) + ".wav");
  std::filesystem::create_directories(file.parent_path());
  synth::Track track = recipe.make();
  const std::vector<std::int16_t> samples = synth::Master(track);
  engine::WavWriter writer(file, 1, synth::kSampleRate);
  writer.Write(samples);
  if (!writer.Close()) return false;
  std::printf("%s (%.2f s)\n", file.string().c_str(), static_cast<double>(samples.size()) / synth::kSampleRate);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // The default path is joined from adjacent string literals, so the macro has to expand to a
  // literal.
  const std::filesystem::path root = argc > 1 ? argv[1] : SNACKROLL_ASSETS_DIR "/Audio";
  bool ok = true;
  for (const auto* recipes : {&synth::Music(), &synth::SoundEffects()}) {
    // Write stands before && so that it still runs after an earlier failure, while ok stays false.
    for (const auto& recipe : *recipes) ok = Write(root, recipe) && ok;
  }
  return ok ? 0 : 1;
}
