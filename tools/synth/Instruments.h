#pragma once
#include <cstdint>
#include <vector>

namespace synth {

// Frequency of a MIDI note number (69 is A4, 440 Hz).
double NoteHz(int midiNote);

// A seeded noise source of our own, so the output is the same on every machine and library.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
  float Next();

 private:
  std::uint32_t state_;
};

// Each instrument returns one note, starting and ending at silence.
std::vector<float> Pluck(double hz, double seconds);
std::vector<float> Bell(double hz, double seconds);
// A soft square wave: a few odd harmonics, no harsh edge.
std::vector<float> Blip(double hz, double seconds);
std::vector<float> Bass(double hz, double seconds);
// A sine whose pitch glides exponentially from one frequency to another.
std::vector<float> Glide(double fromHz, double toHz, double seconds, double decayPerSecond);
std::vector<float> Kick();
std::vector<float> Hat(Noise& noise);
std::vector<float> Clap(Noise& noise);
// Low-passed noise burst, for the body of a thud.
std::vector<float> Rumble(Noise& noise, double seconds);

}  // namespace synth
