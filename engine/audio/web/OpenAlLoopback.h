#pragma once
// The browser's OpenAL has no ALC_SOFT_loopback: these are its names, so the device code reads
// the same in both builds. alcIsExtensionPresent says the extension is missing, so the functions
// (which do nothing) are never called there.
#include <AL/alc.h>

#define ALC_FORMAT_CHANNELS_SOFT 0x1990
#define ALC_FORMAT_TYPE_SOFT 0x1991
#define ALC_MONO_SOFT 0x1500
#define ALC_STEREO_SOFT 0x1501
#define ALC_SHORT_SOFT 0x1402

ALCdevice* alcLoopbackOpenDeviceSOFT(const ALCchar* deviceName);
ALCboolean alcIsRenderFormatSupportedSOFT(ALCdevice* device, ALCsizei frequency, ALCenum channels, ALCenum type);
void alcRenderSamplesSOFT(ALCdevice* device, ALCvoid* buffer, ALCsizei samples);
