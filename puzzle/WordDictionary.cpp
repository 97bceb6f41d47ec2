#include "puzzle/WordDictionary.h"

#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace puzzle {
namespace {

struct Maps {
  std::mutex lock;  // a first use off the main thread still loads once
  std::unique_ptr<WordMap> game, levels, editing;
};

Maps& maps() {
  static Maps m;
  return m;
}

const WordMap& LoadOnce(std::unique_ptr<WordMap>& slot, const char* name) {
  std::lock_guard<std::mutex> guard(maps().lock);
  if (!slot) {
    slot = std::make_unique<WordMap>();
    std::string text;
    if (!engine::Resources::TryLoadText(name, text)) {
      engine::Log::Error(std::string(name) + ": the dictionary is missing; no word is known");
    } else if (slot->LoadJson(text, name) && slot->empty()) {
      // An empty file is as broken as an unreadable one: every word would be refused.
      engine::Log::Error(std::string(name) + ": the dictionary holds no words; no word is known");
    }
  }
  return *slot;
}

}  // namespace

const WordMap& WordDictionary::dictionary() { return LoadOnce(maps().game, "Dictionary/Dictionary"); }
const WordMap& WordDictionary::levelsDictionary() { return LoadOnce(maps().levels, "Dictionary/LevelsDictionary"); }
const WordMap& WordDictionary::LoadDict() { return LoadOnce(maps().editing, "Dictionary/Dictionary"); }

void WordDictionary::Unload() {
  std::lock_guard<std::mutex> guard(maps().lock);
  maps().game.reset();
  maps().levels.reset();
  maps().editing.reset();
}

}  // namespace puzzle
