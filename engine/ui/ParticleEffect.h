// A particle effect: emits particles for `duration` seconds (or forever with loop), each
// living `lifetime` seconds, moving out from the object at `speed` in a random direction within
// `spread` degrees around `direction`, fading from startColor to endColor. It plays when its
// object becomes active (playOnEnable) or on Play(). Particles are simulated in Update by game
// time, in the object's local space; the renderer draws them as small shapes named spriteName.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/EventList.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class ParticleEffect : public Widget {
 public:
  struct Particle {
    Vec2 position;  // local to the object
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 10;
  };

  float duration = 1;
  bool loop = false;
  bool playOnEnable = true;
  float rate = 30;          // particles per second while emitting
  int burst = 0;            // particles emitted at once when playing starts
  int maxParticles = 200;
  float lifetime = 0.8f;
  float speed = 200;
  float direction = 90;     // degrees, 90 = up
  float spread = 360;
  float startSize = 16;
  float endSize = 4;
  Vec2 gravity{0, 0};
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};
  std::string spriteName = "particle";
  Actions onStopped;        // once the last particle of a finished play is gone

  // Emitters side by side with one seed would draw the same pattern.
  void setSeed(uint32_t seed) { seed_ = seed ? seed : 1; }
  void Play();
  // Stops emitting; clear also removes the living particles.
  void Stop(bool clear = false);
  bool isPlaying() const { return emitting_; }
  // Emitting or particles still alive.
  bool isAlive() const { return emitting_ || !particles_.empty(); }
  float time() const { return time_; }
  const std::vector<Particle>& particles() const { return particles_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Simulate(float seconds);

  const char* kind() const override { return "Particles"; }
  static constexpr uint32_t kKindBit = kParticlesKind;
  using KindClass = ParticleEffect;
  uint32_t kindBits() const override { return Widget::kindBits() | kParticlesKind; }
  std::string Describe() const override;

 private:
  void Emit(int count);
  float Random01();
  bool emitting_ = false;
  float time_ = 0;
  float carry_ = 0;
  uint32_t seed_ = 12345;
  std::vector<Particle> particles_;
};

}  // namespace engine::ui
