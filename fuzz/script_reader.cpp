// The --script reader: any bytes give lines or one error, never a crash, hang or huge echo.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzQuiet.h"
#include "snackroll/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  const auto result = app::InputScript::Parse(in, "fuzz.jsonl");
  // A refusal names its line; it must never carry the whole input back.
  if (result.error.size() > 4096) __builtin_trap();
  return 0;
}
