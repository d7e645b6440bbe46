#pragma once
#include <optional>
#include <string>

#include "StageDescription.h"

namespace stagegen {

struct ParseResult {
  std::optional<StageDescription> stage;
  std::string error;  // "file:line: what is wrong" when the description is refused
};

// Reads the text form documented in docs/STAGES.md. `fileName` only labels the errors.
ParseResult ParseStage(const std::string& text, const std::string& fileName);

}  // namespace stagegen
