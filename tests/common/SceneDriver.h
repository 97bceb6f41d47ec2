// Finds widgets of the real game scene by name and spells words on its letter wheel, through
// injected pointer events (headless tests).
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UI.h"
#include "puzzle/Harf.h"
#include "puzzle/WordButton.h"
#include "puzzle/WordPuzzleManager.h"

namespace testing_frames {

// The first active object named `name` under `o`, depth first.
inline engine::GameObject* FindActive(engine::GameObject* o, const std::string& name) {
  if (!o->activeInHierarchy()) return nullptr;
  if (o->name() == name) return o;
  for (int i = 0; i < o->childCount(); ++i)
    if (engine::GameObject* f = FindActive(o->child(i), name)) return f;
  return nullptr;
}

inline engine::GameObject* FindActive(const std::string& name) {
  for (engine::Scene* s : engine::SceneManager::LoadedScenes())
    for (int i = 0; i < s->rootCount(); ++i)
      if (engine::GameObject* f = FindActive(s->root(i), name)) return f;
  return nullptr;
}

// Presses the first letter, drags over the others and releases; the verdict the release gave.
inline puzzle::WordType EnterWord(puzzle::WordPuzzleManager& wpm, const std::vector<puzzle::Harf>& letters) {
  std::vector<puzzle::WordButton*> free = wpm.wordButtons, path;
  for (puzzle::Harf h : letters) {
    auto it = std::find_if(free.begin(), free.end(), [h](puzzle::WordButton* b) { return b->harf == h; });
    if (it == free.end()) return puzzle::WordType::None;
    path.push_back(*it);
    free.erase(it);
  }
  if (path.empty()) return puzzle::WordType::None;
  engine::Vec2 p = path[0]->gameObject().position();
  engine::ui::UI::InjectPointerDown(p.x, p.y);
  engine::App::Step();
  for (size_t i = 1; i < path.size(); ++i) {
    p = path[i]->gameObject().position();
    engine::ui::UI::InjectPointerMove(p.x, p.y);
    engine::App::Step();
  }
  engine::ui::UI::InjectPointerUp(p.x, p.y);
  engine::App::Step();
  return wpm.wordType;
}

}  // namespace testing_frames
