// Finds widgets of the real game scene by name and spells words on its letter wheel, through
// injected pointer events (headless tests; the spelling is tools/campaign/WordEntry.h's).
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
#include "tools/campaign/WordEntry.h"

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

// Spells `letters` on the wheel (the shared word-entry driver); the verdict the release gave.
inline puzzle::WordType EnterWord(puzzle::WordPuzzleManager& wpm, const std::vector<puzzle::Harf>& letters) {
  driver::DragOptions straight;
  straight.throughMiddle = false;
  return driver::Enter(wpm, letters, straight);
}

}  // namespace testing_frames
