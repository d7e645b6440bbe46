/*
 * Swaps in a blank preference store and a fixed time offset for each test, dropping cached profile
 * values before and after.
 */
#include "support/FreshProfile.h"

#include "engine/platform/MemoryPrefsBackend.h"
#include "engine/platform/Prefs.h"
#include "profile/DateTime.h"
#include "profile/UserData.h"

namespace support {

FreshProfile::FreshProfile() {
  engine::Prefs::Use(std::make_unique<engine::MemoryPrefsBackend>());
  game::UserData::ForgetCachedValues();
  // The argument is ignored, so every instant gets 9 * 3600 = 32400 seconds, in ticks.
  game::DateTime::SetLocalOffsetSource([](std::int64_t) { return 9 * 3600 * game::DateTime::TicksPerSecond; });
}

FreshProfile::~FreshProfile() {
  game::DateTime::SetLocalOffsetSource(nullptr);
  game::UserData::ForgetCachedValues();
}

}  // namespace support
