#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace stagegen {

// The number in a description's file name: "stage_12.txt" is 12; anything else is not a stage.
std::optional<int> StageNumber(const std::filesystem::path& file);

// The prefab text of one description file, or the error naming the file and line.
struct StageText {
  std::string json;
  std::string error;
};
StageText GenerateStage(const std::filesystem::path& description);

// Turns every stage_N.txt under `descriptions` into `output`/stage_N.json. Every file is read
// first; when any is refused nothing is written. Returns the error, or "" on success.
std::string GenerateStages(const std::filesystem::path& descriptions, const std::filesystem::path& output);

}  // namespace stagegen
