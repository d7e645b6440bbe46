#pragma once
#include "engine/platform/Device.h"

namespace game {

// The small views pick their Japanese or other content by the device's system language.
inline bool DeviceIsJapanese() { return engine::Device::Language() == "ja"; }

}  // namespace game
