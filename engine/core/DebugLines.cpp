#include "engine/core/DebugLines.h"

#include "engine/core/RuntimeInitialize.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

std::vector<DebugLine>& Lines() {
  static std::vector<DebugLine> lines;
  return lines;
}

void DropExpired() {
  const double now = Time::GameTimeExact();
  std::erase_if(Lines(), [now](const DebugLine& line) { return line.expiresAt <= now; });
}

// Game time starts over at boot; lines of a run before would otherwise outstay their time.
[[maybe_unused]] const bool clearedAtBoot = RuntimeInitialize::Add([] { DebugLines::Clear(); });

}  // namespace

void DebugLines::Add(const glm::vec3& from, const glm::vec3& to, const Color& color, float seconds) {
  DropExpired();
  Lines().push_back({from, to, color, Time::GameTimeExact() + seconds});
}

const std::vector<DebugLine>& DebugLines::Current() {
  DropExpired();
  return Lines();
}

void DebugLines::Clear() { Lines().clear(); }

}  // namespace engine
