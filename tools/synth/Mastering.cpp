/*
 * Scales a finished track to a common loudness and converts it to 16-bit samples. Master works on
 * the track's own samples by reference, so the edge fades stay in the track; they come first so
 * that peak and loudness are measured on what is written.
 */
#include "Mastering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr double kTargetWindowRms = 0.25;  // about -12 dBFS over the loudest 50 ms
constexpr float kPeakCeiling = 0.89f;      // about -1 dBFS
constexpr std::size_t kWindow = kSampleRate / 20;
constexpr std::size_t kEdgeFrames = kSampleRate / 200;

double LoudestWindowRms(const std::vector<float>& samples) {
  double loudest = 0.0;
  for (std::size_t start = 0; start < samples.size(); start += kWindow / 2) {
    const std::size_t end = std::min(samples.size(), start + kWindow);
    double sum = 0.0;
    for (std::size_t i = start; i < end; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    // Dividing by the full window even at the cut-off end makes very short sounds count as
    // quieter.
    loudest = std::max(loudest, std::sqrt(sum / static_cast<double>(kWindow)));
  }
  return loudest;
}

void SoftenEdges(std::vector<float>& samples) {
  const std::size_t count = std::min(kEdgeFrames, samples.size() / 2);
  for (std::size_t i = 0; i < count; ++i) {
    const auto gain = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / count));
    samples[i] *= gain;
    samples[samples.size() - 1 - i] *= gain;
  }
}

}  // namespace

std::vector<std::int16_t> Master(Track& track) {
  std::vector<float>& samples = track.Samples();
  if (!track.Loops()) SoftenEdges(samples);
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  const double rms = LoudestWindowRms(samples);
  // The smaller gain wins: with peak 0.5 and RMS 0.1, the ceiling's 1.78 beats 2.5. Silence gets
  // 0, avoiding a division by zero.
  const double gain = peak > 0.0f ? std::min(kTargetWindowRms / rms, static_cast<double>(kPeakCeiling / peak)) : 0.0;
  std::vector<std::int16_t> out(samples.size());
  std::transform(samples.begin(), samples.end(), out.begin(), [gain](float s) {
    return static_cast<std::int16_t>(std::lround(std::clamp(s * gain, -1.0, 1.0) * 32767.0));
  });
  return out;
}

}  // namespace synth
