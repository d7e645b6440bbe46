// The stage description reader, and the writer behind it for every description it accepts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzQuiet.h"
#include "StageParser.h"
#include "StageWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto parsed = stagegen::ParseStage(text, "stage_1.txt");
  if (parsed.stage) (void)stagegen::WriteStage(*parsed.stage, 1).dump();
  return 0;
}
