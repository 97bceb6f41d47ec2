// A tiny additive synthesizer: tones with pitch glides and envelopes, and filtered noise,
// mixed into one mono buffer. Deterministic, so regenerating the sounds gives the same files.
#pragma once

#include <cstdint>
#include <vector>

namespace sounds {

enum class Wave { Sine, Triangle };

struct Envelope {
  double attack = 0.005;  // seconds to full level
  double decay = 0.0;     // time constant of the fall toward `sustain`; 0 = none
  double sustain = 1.0;
  double release = 0.02;  // seconds of fade at the end
};

struct Tone {
  double start = 0.0;  // seconds
  double duration = 0.1;
  double freq = 440.0;
  double freqEnd = 0.0;  // glide target (exponential); 0 = no glide
  Wave wave = Wave::Sine;
  double gain = 0.5;
  Envelope env;
  double vibratoHz = 0.0;
  double vibratoDepth = 0.0;  // fraction of the frequency
  double overtone = 0.0;      // level of the octave above, for a rounder sound
};

struct Noise {
  double start = 0.0;
  double duration = 0.1;
  double cutoff = 2000.0;     // low-pass cutoff in Hz
  double cutoffEnd = 0.0;     // glide target; 0 = none
  double gain = 0.3;
  Envelope env;
};

class Synth {
 public:
  static constexpr int kSampleRate = 22050;

  explicit Synth(double seconds);

  void Add(const Tone& tone);
  void Add(const Noise& noise);

  double Seconds() const { return double(buffer_.size()) / kSampleRate; }

  // Scales the mix so its loudest sample sits at `peak` (0..1) and converts to 16 bits.
  std::vector<std::int16_t> Render(double peak = 0.7) const;

 private:
  std::vector<double> buffer_;
  std::uint32_t noiseState_ = 0x12345678u;
};

// Frequency of a note given in semitones from A4 (440 Hz).
double Semitone(double fromA4);

}  // namespace sounds
