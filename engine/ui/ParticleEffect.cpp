/*
 * Update feeds game time to Simulate, which emits, moves, ages and removes particles in that
 * order. Emission ends through Stop or when a non-looping duration runs out, while living
 * particles carry on; onStopped waits until both are over.
 */
#include "engine/ui/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/App.h"
#include "engine/core/Time.h"

namespace engine::ui {

float ParticleEffect::Random01() {
  seed_ = seed_ * 1664525u + 1013904223u;
  // The upper 24 bits fit a float exactly, so the result is at least 0 and below 1.
  return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

// Particles left from an earlier play stay alive and count towards maxParticles.
void ParticleEffect::Play() {
  emitting_ = true;
  time_ = 0;
  carry_ = 0;
  Emit(burst);
}

void ParticleEffect::Stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.clear();
}

void ParticleEffect::OnEnable() {
  if (playOnEnable) Play();
}

// Clearing here happens outside Simulate, so onStopped does not run.
void ParticleEffect::OnDisable() { Stop(true); }

void ParticleEffect::Update() {
  Simulate(Time::deltaTime());
  if (isAlive()) App::KeepAwake();
}

void ParticleEffect::Emit(int count) {
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    // Spread is centred on direction: with 90, 360 and a draw of 0.25 the angle is 0 degrees.
    float angle = (direction + (Random01() - 0.5f) * spread) * 3.14159265f / 180.0f;
    float v = speed * (0.6f + 0.4f * Random01());
    Particle p;
    p.velocity = {std::cos(angle) * v, std::sin(angle) * v};
    p.lifetime = lifetime * (0.8f + 0.4f * Random01());
    p.size = startSize;
    particles_.push_back(p);
  }
}

void ParticleEffect::Simulate(float dt) {
  bool wasAlive = isAlive();
  if (emitting_) {
    time_ += dt;
    // The fraction carries over to the next step: rate 30 and dt 0.05 give 1.5, so one particle
    // now and two next time. Particles refused by maxParticles are not made up later.
    carry_ += rate * dt;
    int n = static_cast<int>(carry_);
    carry_ -= static_cast<float>(n);
    Emit(n);
    if (!loop && time_ >= duration) emitting_ = false;
  }
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = p.velocity + gravity * dt;
    p.position = p.position + p.velocity * dt;
    // A lifetime of 0 goes straight to the end size instead of dividing by zero.
    float t = p.lifetime > 0 ? std::min(1.0f, p.age / p.lifetime) : 1;
    p.size = startSize + (endSize - startSize) * t;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
  if (wasAlive && !isAlive()) onStopped.Invoke();
}

std::string ParticleEffect::Describe() const {
  char buf[96];
  std::snprintf(buf, sizeof buf, "playing=%d particles=%d duration=%g", emitting_ ? 1 : 0,
                static_cast<int>(particles_.size()), duration);
  return buf;
}

}  // namespace engine::ui
