/*
 * Mixes tones and filtered noise into one buffer of doubles and turns it into 16-bit samples at
 * the end. Each Add sums onto what is already there, so layers may overlap and exceed 1.0 until
 * Render scales them. The noise generator's state runs on from one Add to the next, so reordering
 * noise calls changes the samples.
 */
#include "tools/sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sounds {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Multiplies attack, decay and release, each skipped when its time is 0. The release counts back
// from the end, so it lies inside the duration.
double Level(const Envelope& env, double t, double duration) {
  double level = env.attack > 0.0 ? std::min(1.0, t / env.attack) : 1.0;
  if (env.decay > 0.0) level *= env.sustain + (1.0 - env.sustain) * std::exp(-t / env.decay);
  if (env.release > 0.0) level *= std::clamp((duration - t) / env.release, 0.0, 1.0);
  return level;
}

// Moves by equal ratios, as pitch is heard: 400 to 800 Hz passes 566 halfway. An end of 0 or less
// means no glide.
double Glide(double from, double to, double t, double duration) {
  if (to <= 0.0 || duration <= 0.0) return from;
  return from * std::pow(to / from, std::clamp(t / duration, 0.0, 1.0));
}

double Shape(Wave wave, double phase) {
  switch (wave) {
    case Wave::Triangle: {
      // Gives -1 at phase 0 and +1 at half a turn.
      const double x = phase / kTwoPi;  // 0..1
      return 4.0 * std::abs(x - std::floor(x + 0.5)) - 1.0;
    }
    case Wave::Sine:
      break;
  }
  return std::sin(phase);
}

}  // namespace

double Semitone(double fromA4) { return 440.0 * std::pow(2.0, fromA4 / 12.0); }

Synth::Synth(double seconds)
    : buffer_(static_cast<std::size_t>(std::max(0.0, seconds) * kSampleRate + 0.5), 0.0) {}

void Synth::Add(const Tone& tone) {
  const auto first = static_cast<std::size_t>(std::max(0.0, tone.start) * kSampleRate);
  const auto count = static_cast<std::size_t>(tone.duration * kSampleRate);
  double phase = 0.0;
  double overtonePhase = 0.0;
  for (std::size_t i = 0; i < count && first + i < buffer_.size(); ++i) {
    const double t = double(i) / kSampleRate;
    double f = Glide(tone.freq, tone.freqEnd, t, tone.duration);
    if (tone.vibratoDepth > 0.0) f *= 1.0 + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoHz * t);
    // Summing small steps keeps the wave unbroken while the frequency changes; computing it from f
    // * t would make it jump.
    phase = std::fmod(phase + kTwoPi * f / kSampleRate, kTwoPi);
    overtonePhase = std::fmod(overtonePhase + kTwoPi * 2.0 * f / kSampleRate, kTwoPi);
    double v = Shape(tone.wave, phase);
    if (tone.overtone > 0.0) v += tone.overtone * std::sin(overtonePhase);
    buffer_[first + i] += tone.gain * Level(tone.env, t, tone.duration) * v;
  }
}

void Synth::Add(const Noise& noise) {
  const auto first = static_cast<std::size_t>(std::max(0.0, noise.start) * kSampleRate);
  const auto count = static_cast<std::size_t>(noise.duration * kSampleRate);
  double low = 0.0;
  for (std::size_t i = 0; i < count && first + i < buffer_.size(); ++i) {
    const double t = double(i) / kSampleRate;
    // A fixed linear congruential generator keeps the output identical from run to run.
    noiseState_ = noiseState_ * 1664525u + 1013904223u;
    const double white = double(noiseState_ >> 8) / double(1u << 24) * 2.0 - 1.0;
    const double cutoff = Glide(noise.cutoff, noise.cutoffEnd, t, noise.duration);
    // A one-pole low-pass: the higher the cutoff, the closer low follows the white noise.
    low += (1.0 - std::exp(-kTwoPi * cutoff / kSampleRate)) * (white - low);
    buffer_[first + i] += noise.gain * Level(noise.env, t, noise.duration) * low;
  }
}

std::vector<std::int16_t> Synth::Render(double peak) const {
  double loudest = 0.0;
  for (double v : buffer_) loudest = std::max(loudest, std::abs(v));
  // A silent buffer gets scale 0 instead of a division by zero.
  const double scale = loudest > 0.0 ? std::clamp(peak, 0.0, 1.0) / loudest : 0.0;
  std::vector<std::int16_t> out(buffer_.size());
  for (std::size_t i = 0; i < buffer_.size(); ++i) {
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(buffer_[i] * scale, -1.0, 1.0) * 32767.0));
  }
  return out;
}

}  // namespace sounds
