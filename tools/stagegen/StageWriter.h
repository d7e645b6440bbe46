#pragma once
#include <nlohmann/json.hpp>

#include "StageDescription.h"

namespace stagegen {

// The stage as prefab JSON: the course pieces nested by prefab path, and the stage's StageConfig
// naming its last rail so the goal is placed right after the course.
nlohmann::ordered_json WriteStage(const StageDescription& stage, int number);

}  // namespace stagegen
