#include "SoundEffects.h"

#include "Instruments.h"

namespace synth {
namespace {

// A run of notes, one every `step` seconds, each ringing for `ring` seconds.
void Arpeggio(Track& track, std::vector<float> (*instrument)(double, double), std::initializer_list<int> notes,
              double step, double ring, float gain = 1.0f) {
  double at = 0.0;
  for (int note : notes) {
    track.Mix(at, instrument(NoteHz(note), ring), gain);
    at += step;
  }
}

// Bright pop of a bite: a quick upward glide with a sparkle on top.
Track Eat01() {
  Track track(0.14, false);
  track.Mix(0.0, Glide(420.0, 1500.0, 0.09, 25.0));
  track.Mix(0.03, Bell(NoteHz(96), 0.1), 0.15f);
  return track;
}

// The bigger "yum" every few bites: a quick major arpeggio.
Track Eat02() {
  Track track(0.36, false);
  Arpeggio(track, Blip, {79, 84, 88, 91}, 0.05, 0.18);
  return track;
}

// A soft low thud with a little body of noise.
Track Damage() {
  Track track(0.38, false);
  Noise noise(7);
  track.Mix(0.0, Glide(160.0, 42.0, 0.36, 9.0));
  track.Mix(0.0, Rumble(noise, 0.2), 0.5f);
  return track;
}

// A power-up: rising arpeggio ending on a bell.
Track ItemGet() {
  Track track(0.62, false);
  Arpeggio(track, Blip, {72, 76, 79, 84}, 0.06, 0.15);
  track.Mix(0.24, Bell(NoteHz(88), 0.38), 0.7f);
  return track;
}

Track KeyGet() {
  Track track(0.8, false);
  Arpeggio(track, Bell, {79, 84, 88}, 0.08, 0.62);
  return track;
}

// A sparkly chime: two bells a fifth apart with a shimmer above.
Track Gem() {
  Track track(0.7, false);
  track.Mix(0.0, Bell(NoteHz(88), 0.68));
  track.Mix(0.03, Bell(NoteHz(95), 0.6), 0.6f);
  track.Mix(0.06, Bell(NoteHz(100), 0.4), 0.25f);
  return track;
}

// A little fanfare: a triplet pick-up into a held major chord.
Track Clear() {
  Track track(1.7, false);
  Arpeggio(track, Blip, {67, 72, 76}, 0.11, 0.2);
  for (int note : {72, 76, 79, 84}) track.Mix(0.36, Pluck(NoteHz(note), 1.3), 0.6f);
  track.Mix(0.36, Bell(NoteHz(91), 1.3), 0.4f);
  return track;
}

// A coin "ka-ching": a short tick and a ringing high note.
Track GemButton() {
  Track track(0.5, false);
  track.Mix(0.0, Blip(NoteHz(83), 0.07));
  track.Mix(0.07, Bell(NoteHz(88), 0.42));
  return track;
}

// Coins about to fly: a fast climb of tiny ticks.
Track GemCount() {
  Track track(0.55, false);
  Arpeggio(track, Bell, {84, 86, 88, 91, 93, 96, 98, 100}, 0.045, 0.2, 0.8f);
  return track;
}

// An upgrade bought: a swoop up and a bright chord.
Track StatusButton() {
  Track track(0.5, false);
  track.Mix(0.0, Glide(350.0, 1050.0, 0.16, 4.0), 0.7f);
  for (int note : {76, 79, 84}) track.Mix(0.15, Blip(NoteHz(note), 0.33), 0.5f);
  return track;
}

Track Button() {
  Track track(0.09, false);
  track.Mix(0.0, Blip(NoteHz(81), 0.08));
  return track;
}

Track ShortClear() {
  Track track(0.9, false);
  Arpeggio(track, Bell, {79, 84, 88, 91}, 0.09, 0.6);
  return track;
}

// A miss, still friendly: two notes stepping down.
Track Miss() {
  Track track(0.62, false);
  track.Mix(0.0, Blip(NoteHz(76), 0.2));
  track.Mix(0.2, Glide(NoteHz(72), NoteHz(70), 0.4, 5.0));
  return track;
}

}  // namespace

const std::vector<SoundRecipe>& SoundEffects() {
  static const std::vector<SoundRecipe> recipes = {
      {"SE/eat_01", Eat01},       {"SE/eat_02", Eat02},         {"SE/Damage", Damage},
      {"SE/item_get", ItemGet},   {"SE/key_get", KeyGet},       {"SE/gem", Gem},
      {"SE/clear", Clear},        {"SE/gem_button", GemButton}, {"SE/gem_count", GemCount},
      {"SE/SE_status_btn", StatusButton}, {"SE/SE_Button", Button}, {"SE/SE_Clear", ShortClear},
      {"SE/SE_Miss", Miss},
  };
  return recipes;
}

}  // namespace synth
