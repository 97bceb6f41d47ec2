// The shipped word dictionaries, each read once on first use and kept for the life of the
// process. The game-scene start-up touches dictionary() on the main thread before any
// search, so the generators' worker threads only ever read a loaded map.
//
// A dictionary resource that is missing or no JSON object is a logged error and an empty
// map; nothing retries. The generator refuses an empty map with an error to its caller (a
// search over it would never find enough words).
#pragma once
#include "puzzle/WordMap.h"

namespace puzzle {

class WordDictionary {
 public:
  // "Dictionary/Dictionary": the game's dictionary.
  static const WordMap& dictionary();
  // "Dictionary/LevelsDictionary": the level-editing dictionary.
  static const WordMap& levelsDictionary();
  // A second copy of the game's dictionary for the editing tools.
  static const WordMap& LoadDict();

  // Forgets every map so the next use reads the resources again (tests and tools; main
  // thread, with no search running).
  static void Unload();
};

}  // namespace puzzle
