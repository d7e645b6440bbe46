/*
 * Gives the loopback entry points inert bodies, so code that names them links.
 */
#include "engine/audio/web/OpenAlLoopback.h"

ALCdevice* alcLoopbackOpenDeviceSOFT(const ALCchar*) { return nullptr; }

ALCboolean alcIsRenderFormatSupportedSOFT(ALCdevice*, ALCsizei, ALCenum, ALCenum) { return ALC_FALSE; }

void alcRenderSamplesSOFT(ALCdevice*, ALCvoid*, ALCsizei) {}
