// The prefab reader: JSON text to template objects with every registered component (the game's
// too), then the clone that instantiating makes of them.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzQuiet.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/PrefabLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  const auto document = nlohmann::json::parse(data, data + size, nullptr, false);
  if (document.is_discarded()) return 0;
  const auto prefab = engine::PrefabLoader::Parse(document, "fuzz.json");
  if (prefab) (void)engine::CloneTemplates({prefab.get()});
  return 0;
}
