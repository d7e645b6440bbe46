/*
 * Composes the background tracks from chord and melody tables. Render lays out one bar at a time,
 * with Accompany mixing chords, bass and drums and Sing adding the melody on top. The hats and
 * claps of a song share one generator seeded from that song, so a rendering is repeatable as long
 * as the order of the mixing calls is kept.
 */
#include "Music.h"

#include <array>

#include "Instruments.h"

namespace synth {
namespace {

struct Chord {
  int root;  // MIDI note in the fourth octave
  bool minor;
};

// Eight eighth-notes of melody per bar, as MIDI notes; 0 is a rest.
using MelodyBar = std::array<int, 8>;

struct Song {
  double bpm;
  std::vector<Chord> progression;  // one chord a bar, repeated
  std::vector<MelodyBar> melody;   // one entry a bar; the song is this many bars long
  bool drums;
  std::uint32_t seed;
};

constexpr Chord C{60, false}, D_minor{62, true}, F{65, false}, G{67, false}, A_minor{69, true};
constexpr MelodyBar kRest{};

// The progression wraps around, so 16 bars over 4 chords play it four times; it must not be empty.
void Accompany(Track& track, const Song& song, int bar, double barStart, double beat, Noise& noise) {
  const Chord chord = song.progression[static_cast<std::size_t>(bar) % song.progression.size()];
  // Semitones above the root: C major at 60 gives 60, 64, 67, and A minor at 69 gives 69, 72, 76.
  const std::array<int, 3> triad = {chord.root, chord.root + (chord.minor ? 3 : 4), chord.root + 7};
  constexpr std::array<int, 8> kPattern = {0, 1, 2, 1, 0, 1, 2, 1};
  for (int eighth = 0; eighth < 8; ++eighth) {
    const double at = barStart + eighth * beat / 2.0;
    track.Mix(at, Pluck(NoteHz(triad[static_cast<std::size_t>(kPattern[static_cast<std::size_t>(eighth)])]), 0.4), 0.3f);
    // Odd eighths fall between the beats, so the hat plays off the beat.
    if (song.drums && eighth % 2 == 1) track.Mix(at, Hat(noise), 0.3f);
  }
  for (int beatInBar = 0; beatInBar < 4; ++beatInBar) {
    const double at = barStart + beatInBar * beat;
    // Two octaves below the chord, on the first and third beats. Lasting 1.8 beats, each note ends
    // just before the next one two beats later.
    if (beatInBar % 2 == 0) track.Mix(at, Bass(NoteHz(chord.root - 24), beat * 1.8), 0.55f);
    if (!song.drums) continue;
    if (beatInBar % 2 == 0) track.Mix(at, Kick(), 0.7f);
    else track.Mix(at, Clap(noise), 0.25f);
  }
}

void Sing(Track& track, const MelodyBar& melody, double barStart, double beat) {
  for (std::size_t eighth = 0; eighth < melody.size(); ++eighth) {
    if (melody[eighth] == 0) continue;
    track.Mix(barStart + static_cast<double>(eighth) * beat / 2.0, Bell(NoteHz(melody[eighth]), 0.45), 0.4f);
  }
}

Track Render(const Song& song) {
  const double beat = 60.0 / song.bpm;
  const int bars = static_cast<int>(song.melody.size());
  // Four beats a bar: 4 bars at 132 BPM last 16 * 60 / 132, about 7.3 seconds. Being marked as
  // looping, the track is not given edge fades by Master.
  Track track(bars * 4 * beat, true);
  Noise noise(song.seed);
  for (int bar = 0; bar < bars; ++bar) {
    const double barStart = bar * 4 * beat;
    Accompany(track, song, bar, barStart, beat, noise);
    Sing(track, song.melody[static_cast<std::size_t>(bar)], barStart, beat);
  }
  return track;
}

const std::vector<MelodyBar> kThemeA = {
    {76, 0, 79, 0, 84, 0, 79, 76}, {74, 0, 79, 0, 83, 0, 79, 74},
    {72, 0, 76, 0, 81, 0, 79, 76}, {77, 0, 76, 0, 74, 0, 72, 0}};
const std::vector<MelodyBar> kThemeB = {
    {84, 0, 83, 84, 0, 79, 0, 76}, {83, 0, 81, 79, 0, 74, 0, 79},
    {81, 0, 79, 76, 0, 72, 0, 76}, {77, 79, 81, 0, 79, 0, 77, 74}};
// Differs from kThemeA only in its last note, 79 instead of 72.
const std::vector<MelodyBar> kThemeEnding = {
    {76, 0, 79, 0, 84, 0, 79, 76}, {74, 0, 79, 0, 83, 0, 79, 74},
    {72, 0, 76, 0, 81, 0, 79, 76}, {77, 0, 76, 0, 74, 0, 79, 0}};

std::vector<MelodyBar> Join(std::initializer_list<std::vector<MelodyBar>> parts) {
  std::vector<MelodyBar> bars;
  for (const auto& part : parts) bars.insert(bars.end(), part.begin(), part.end());
  return bars;
}

// 16 bars at 120 BPM: exactly 32 seconds, an intro of chords and then the tune twice over.
Track NewBgm() {
  const std::vector<MelodyBar> intro(4, kRest);
  return Render({120.0, {C, G, A_minor, F}, Join({intro, kThemeA, kThemeB, kThemeEnding}), true, 11});
}

Track InGame() { return Render({132.0, {C, G, A_minor, F}, kThemeB, true, 23}); }

// Has no drums, so the noise generator is never drawn from and the seed has no effect on the
// sound.
Track Title() {
  return Render({100.0, {F, C, D_minor, G},
                 {{77, 0, 0, 81, 0, 0, 84, 0}, {79, 0, 0, 76, 0, 0, 72, 0},
                  {74, 0, 0, 77, 0, 0, 81, 0}, {79, 0, 0, 74, 0, 71, 0, 0}},
                 false, 31});
}

Track Result() {
  return Render({120.0, {C, A_minor, F, G},
                 {{72, 76, 79, 84, 0, 79, 0, 0}, {81, 0, 76, 0, 72, 0, 76, 0},
                  {77, 81, 84, 0, 81, 0, 77, 0}, {79, 0, 83, 0, 86, 0, 0, 0}},
                 true, 47});
}

}  // namespace

// Lists the functions without calling them, so no music is rendered by asking for the list.
const std::vector<SoundRecipe>& Music() {
  static const std::vector<SoundRecipe> recipes = {
      {"BGM/NewBGM", NewBgm},
      {"BGM/BGM_InGame", InGame},
      {"BGM/BGM_Title", Title},
      {"BGM/BGM_Result", Result},
  };
  return recipes;
}

}  // namespace synth
