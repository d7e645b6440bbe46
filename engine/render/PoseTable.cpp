/*
 * Looks up poses by state name, or by trigger through the state it names, and holds the one
 * current table. An unknown name gives null.
 */
#include "engine/render/PoseTable.h"

#include <utility>

namespace engine {
namespace {

PoseTable& Stored() {
  static PoseTable table;
  return table;
}

}  // namespace

const CharacterPose* PoseTable::Find(std::string_view state) const {
  for (const CharacterPose& pose : states) {
    if (pose.name == state) return &pose;
  }
  return nullptr;
}

const CharacterPose* PoseTable::ForTrigger(std::string_view trigger) const {
  const auto found = triggers.find(trigger);
  return found == triggers.end() ? nullptr : Find(found->second);
}

// Pointers obtained earlier from Current().Find must not be used after this replacement.
void PoseTable::Use(PoseTable table) { Stored() = std::move(table); }

const PoseTable& PoseTable::Current() { return Stored(); }

}  // namespace engine
