/*
 * Writes tagged info lines while one shared flag is on; it starts off, dropping writes until
 * enabled.
 */
#include "sdk/SdkLog.h"

#include "engine/core/Log.h"

namespace game {
namespace {
bool enabled = false;
}  // namespace

bool SdkLog::Enabled() { return enabled; }

void SdkLog::SetEnabled(bool on) { enabled = on; }

void SdkLog::Write(std::string_view content) {
  if (enabled) engine::Log::Info("{} {}", kTag, content);
}

}  // namespace game
