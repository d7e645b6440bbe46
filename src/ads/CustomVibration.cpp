/*
 * Reads the player's setting on every call, so a change counts from the next one; only Vibrate
 * reaches the device.
 */
#include "ads/CustomVibration.h"

#include "engine/core/Log.h"
#include "engine/platform/Haptics.h"
#include "profile/UserData.h"

namespace game {

void CustomVibration::Do(EVibrationType /*type*/, bool /*fallback*/) {
  if (!UserData::IsVibrate()) engine::Log::Info("NO VIBRATE !!!");
}

void CustomVibration::Vibrate() {
  if (UserData::IsVibrate()) engine::Haptics::Vibrate();
}

}  // namespace game
