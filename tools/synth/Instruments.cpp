/*
 * Synthesizes single notes and drum sounds as float samples. The pitched notes pass a table of
 * partials to Additive, while the kick and the noise sounds compute their samples directly or
 * build on Glide and Rumble. Decay and edge fades are applied per sample, and levels are relative,
 * so a note may exceed 1 before it is mixed. Noise sounds draw from the caller's generator, so the
 * order of calls changes what they sound like.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Track.h"

namespace synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kAttackSeconds = 0.004;
constexpr double kReleaseSeconds = 0.02;

std::size_t FrameCount(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

// Raised-cosine edges keep every note free of clicks wherever it is mixed.
float Edges(std::size_t i, std::size_t count) {
  const double t = static_cast<double>(i) / kSampleRate;
  const double left = static_cast<double>(count - i) / kSampleRate;
  const double rise = std::min(1.0, t / kAttackSeconds);
  const double fall = std::min(1.0, left / kReleaseSeconds);
  return static_cast<float>((0.5 - 0.5 * std::cos(std::numbers::pi * rise)) *
                            (0.5 - 0.5 * std::cos(std::numbers::pi * fall)));
}

// Sum of partials, each a frequency ratio, a level and a decay rate per second.
struct Partial {
  double ratio;
  double level;
  double decay;
};

template <std::size_t N>
std::vector<float> Additive(double hz, double seconds, const Partial (&partials)[N]) {
  const std::size_t count = FrameCount(seconds);
  std::vector<float> out(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double value = 0.0;
    for (const Partial& p : partials) {
      // A partial at or above half the sample rate would fold back as a wrong, lower tone, so it
      // is left out.
      if (hz * p.ratio >= kSampleRate / 2.0) continue;
      value += p.level * std::exp(-p.decay * t) * std::sin(kTwoPi * hz * p.ratio * t);
    }
    out[i] = static_cast<float>(value) * Edges(i, count);
  }
  return out;
}

}  // namespace

// Twelve semitones double the frequency: note 81 gives 880 Hz and note 57 gives 220 Hz.
double NoteHz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

// A 32-bit xorshift step, scaled to the range -1 to 1. Zero would map to itself forever, which is
// why the constructor replaces a zero seed; a nonzero state never becomes zero.
float Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

std::vector<float> Pluck(double hz, double seconds) {
  static const Partial partials[] = {{1, 1.0, 5}, {2, 0.5, 8}, {3, 0.3, 12}, {4, 0.18, 16}, {5, 0.1, 22}};
  return Additive(hz, seconds, partials);
}

// Ratios such as 2.01, 4.2 and 5.43 are not whole multiples, which gives the metallic sound.
std::vector<float> Bell(double hz, double seconds) {
  static const Partial partials[] = {{1, 1.0, 3}, {2.01, 0.45, 5}, {3.0, 0.25, 7}, {4.2, 0.2, 10}, {5.43, 0.12, 14}};
  return Additive(hz, seconds, partials);
}

std::vector<float> Blip(double hz, double seconds) {
  static const Partial partials[] = {{1, 1.0, 6}, {3, 0.3, 9}, {5, 0.16, 12}, {7, 0.08, 15}};
  return Additive(hz, seconds, partials);
}

std::vector<float> Bass(double hz, double seconds) {
  static const Partial partials[] = {{1, 1.0, 2.5}, {2, 0.35, 4}, {3, 0.12, 6}};
  return Additive(hz, seconds, partials);
}

std::vector<float> Glide(double fromHz, double toHz, double seconds, double decayPerSecond) {
  const std::size_t count = FrameCount(seconds);
  std::vector<float> out(count);
  double phase = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double hz = fromHz * std::pow(toHz / fromHz, t / seconds);
    // Phase is summed step by step because the pitch changes; sin(2 * pi * hz * t) with a moving
    // hz would give the wrong pitch. Halfway through the kick's glide from 150 to 45 Hz, the pitch
    // is sqrt(150 * 45), about 82 Hz. Both frequencies must be above 0.
    phase += kTwoPi * hz / kSampleRate;
    out[i] = static_cast<float>(std::sin(phase) * std::exp(-decayPerSecond * t)) * Edges(i, count);
  }
  return out;
}

std::vector<float> Kick() { return Glide(150.0, 45.0, 0.3, 10.0); }

std::vector<float> Hat(Noise& noise) {
  const std::size_t count = FrameCount(0.06);
  std::vector<float> out(count);
  float previous = 0.0f;
  for (std::size_t i = 0; i < count; ++i) {
    const float white = noise.Next();
    const double t = static_cast<double>(i) / kSampleRate;
    // Subtracting the previous sample removes the low frequencies, and halving keeps the
    // difference within -1 to 1.
    out[i] = (white - previous) * 0.5f * static_cast<float>(std::exp(-45.0 * t)) * Edges(i, count);
    previous = white;
  }
  return out;
}

std::vector<float> Clap(Noise& noise) {
  std::vector<float> out = Rumble(noise, 0.15);
  const std::vector<float> body = Glide(240.0, 180.0, 0.15, 25.0);
  // Both parts must have the same duration, since body is indexed by the size of out.
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = 0.6f * out[i] + 0.5f * body[i];
  return out;
}

std::vector<float> Rumble(Noise& noise, double seconds) {
  const std::size_t count = FrameCount(seconds);
  std::vector<float> out(count);
  float smooth = 0.0f;
  for (std::size_t i = 0; i < count; ++i) {
    // Moves a quarter of the way to each new noise value, which smooths out the high frequencies.
    // That leaves about 0.38 of the noise's RMS level, so the result is doubled below.
    smooth += 0.25f * (noise.Next() - smooth);
    const double t = static_cast<double>(i) / kSampleRate;
    out[i] = 2.0f * smooth * static_cast<float>(std::exp(-14.0 * t)) * Edges(i, count);
  }
  return out;
}

}  // namespace synth
