// The component that holds the game's copy of the word dictionary and survives scene loads.
#pragma once
#include "engine/core/Component.h"
#include "puzzle/WordMap.h"

namespace puzzle {

class Dictionary : public engine::Component {
 public:
  // Keeps its object (a root object) across scene loads.
  void Awake() override;
  // The game's map: the very map WordDictionary::dictionary() holds, loaded on first use.
  static const WordMap& dictionary();
};

}  // namespace puzzle
