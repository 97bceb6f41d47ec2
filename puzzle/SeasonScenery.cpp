#include "puzzle/SeasonScenery.h"

#include <string>

#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Sprite.h"
#include "puzzle/WordPuzzleManager.h"

namespace puzzle {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

struct Weather {
  const char* name;
  const char* sprite;
  Color start, end;
  float speed, spread, size, rate, lifetime;
  Vec2 gravity;
};

// In the order the level controller numbers them (1 spring ... 4 snow).
const Weather kWeathers[] = {
    {"Spring", "petal", Color{1, 0.75f, 0.85f, 0.9f}, Color{1, 0.85f, 0.9f, 0}, 60, 50, 14, 3, 14, {12, -10}},
    {"Autumn", "leaf", Color{0.95f, 0.55f, 0.15f, 0.95f}, Color{0.8f, 0.35f, 0.1f, 0}, 80, 60, 18, 2.5f, 12, {-15, -12}},
    {"Rain", "raindrop", Color{0.7f, 0.8f, 1, 0.7f}, Color{0.7f, 0.8f, 1, 0.2f}, 700, 6, 7, 12, 2, {0, -200}},
    {"Snow", "snowflake", Color{1, 1, 1, 0.95f}, Color{1, 1, 1, 0.1f}, 70, 40, 12, 4, 16, {0, -6}},
};

}  // namespace

void BuildSeasonScenery(GameObject* inGame, WordPuzzleManager* wpm, int seasons) {
  if (!inGame || !wpm) return;
  wpm->inGameBackGrounds.clear();
  for (int i = 1; i <= seasons; ++i) wpm->inGameBackGrounds.push_back("ingame_bg_" + std::to_string(i));
  if (wpm->inGamebackGround) wpm->inGamebackGround->setColor(Color::White());  // the season's own colours

  GameObject* weather = GameObject::Create("Weather", inGame);
  wpm->weatherObjects.clear();
  for (const Weather& w : kWeathers) {
    GameObject* layer = GameObject::Create(w.name, weather);
    // Emitters along the top edge, a little above it, so the screen fills evenly.
    for (int k = 0; k < 4; ++k) {
      GameObject* at = GameObject::Create("Emitter", layer);
      at->setLocalPosition({-270.0f + 180.0f * k, 660});
      auto* p = at->AddComponent<engine::ui::ParticleEffect>();
      p->loop = true;
      p->playOnEnable = true;
      p->direction = -90;
      p->spread = w.spread;
      p->speed = w.speed;
      p->rate = w.rate;
      p->lifetime = w.lifetime;
      p->startSize = w.size;
      p->endSize = w.size * 0.8f;
      p->gravity = w.gravity;
      p->startColor = w.start;
      p->endColor = w.end;
      p->spriteName = w.sprite;
      p->maxParticles = 120;
      p->setDepth(1);  // over the background, under the board and the wheel
      p->setSeed(7919u * static_cast<uint32_t>(k + 1) + static_cast<uint32_t>(w.rate * 100));
    }
    layer->SetActive(false);  // the level controller shows the remote configuration's weather
    wpm->weatherObjects.push_back(layer);
  }
}

}  // namespace puzzle
