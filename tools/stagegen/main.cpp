// Turns the stage descriptions into the stage prefabs: `stagegen [DESCRIPTIONS_DIR [OUTPUT_DIR]]`
// (defaults: tools/stagegen/stages and assets/Prefabs/Stages). The text format is in docs/STAGES.md.
#include <cstdio>

#include "StageFiles.h"

int main(int argc, char** argv) {
  if (argc > 3) {
    std::fprintf(stderr, "usage: stagegen [DESCRIPTIONS_DIR [OUTPUT_DIR]]\n");
    return 2;
  }
  const char* descriptions = argc > 1 ? argv[1] : SNACKROLL_STAGE_DESCRIPTIONS;
  const char* output = argc > 2 ? argv[2] : SNACKROLL_ASSETS_DIR "/Prefabs/Stages";
  const std::string error = stagegen::GenerateStages(descriptions, output);
  if (!error.empty()) {
    std::fprintf(stderr, "stagegen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
