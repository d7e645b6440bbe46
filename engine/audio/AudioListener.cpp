/*
 * Passes the listener's volume straight to the device's listener gain and keeps no copy; either
 * call opens the device if needed.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

REGISTER_COMPONENT(AudioListener);

float AudioListener::Volume() { return AudioSystem::Get().Device().ListenerGain(); }
void AudioListener::SetVolume(float volume) { AudioSystem::Get().Device().SetListenerGain(volume); }

}  // namespace engine
