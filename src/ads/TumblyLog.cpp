/*
 * Gates log lines behind one process-wide switch, which is off until Start sets it; Info drops
 * text meanwhile.
 */
#include "ads/TumblyLog.h"

#include "engine/core/Log.h"

namespace game {
namespace {

bool& Switch() {
  static bool enabled = false;
  return enabled;
}

}  // namespace

void TumblyLog::Start(bool enabled) { Switch() = enabled; }
bool TumblyLog::Enabled() { return Switch(); }

void TumblyLog::Info(std::string_view text) {
  if (Switch()) engine::Log::Info("{}", text);
}

}  // namespace game
