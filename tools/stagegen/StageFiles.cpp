/*
 * Turns a folder of stage descriptions into prefab files. GenerateStages passes each text file to
 * GenerateStage, which takes the number from the name, then reads, parses and serialises the
 * content. The results wait in memory until the whole folder has succeeded. Errors travel back as
 * text, with an empty string meaning success.
 */
#include "StageFiles.h"

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

#include "StageParser.h"
#include "StageWriter.h"

namespace stagegen {

namespace fs = std::filesystem;

std::optional<int> StageNumber(const fs::path& file) {
  const std::string stem = file.stem().string();
  if (file.extension() != ".txt" || !stem.starts_with("stage_")) return std::nullopt;
  const std::string digits = stem.substr(6);
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // Parsing stops at the first character that is not a digit, so "stage_12b" yields 12 but ends
  // early and is refused. Missing digits and overflow set the error, and zero or a negative number
  // fails the last test.
  if (error != std::errc() || end != digits.data() + digits.size() || number <= 0) return std::nullopt;
  return number;
}

StageText GenerateStage(const fs::path& description) {
  const std::string fileName = description.filename().string();
  const std::optional<int> number = StageNumber(description);
  if (!number) return {"", fileName + ": not a stage description name (stage_N.txt with N from 1)"};
  std::ifstream in(description);
  if (!in) return {"", fileName + ": cannot be read"};
  std::ostringstream text;
  text << in.rdbuf();
  const ParseResult parsed = ParseStage(text.str(), fileName);
  if (!parsed.stage) return {"", parsed.error};
  return {WriteStage(*parsed.stage, *number).dump(1) + "\n", ""};
}

std::string GenerateStages(const fs::path& descriptions, const fs::path& output) {
  std::error_code error;
  std::map<int, std::string> stages;  // by number, so the order of the listing never matters
  for (const fs::directory_entry& entry : fs::directory_iterator(descriptions, error)) {
    // Other extensions are skipped, but a .txt with an unfitting name goes on to GenerateStage and
    // stops the run with its error.
    if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
    const StageText stage = GenerateStage(entry.path());
    if (!stage.error.empty()) return stage.error;
    // The number can be dereferenced because GenerateStage has already refused names without one.
    stages[*StageNumber(entry.path())] = stage.json;
  }
  // A folder that cannot be opened gives an end iterator, so the loop is skipped and the failure
  // surfaces here, ahead of the check for no stages.
  if (error) return descriptions.string() + ": cannot be listed (" + error.message() + ")";
  if (stages.empty()) return descriptions.string() + ": holds no stage_N.txt descriptions";
  fs::create_directories(output, error);
  if (error) return output.string() + ": cannot be created (" + error.message() + ")";
  for (const auto& [number, json] : stages) {
    const fs::path file = output / ("stage_" + std::to_string(number) + ".json");
    std::ofstream out(file, std::ios::binary);
    out << json;
    // Flushing pushes buffered text out while the result can still be checked; a file that failed
    // to open is caught here too.
    if (!out.flush()) return file.string() + ": cannot be written";
  }
  return "";
}

}  // namespace stagegen
