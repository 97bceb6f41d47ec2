/*
 * Moves the level state between gameData->data and a single text in Prefs. Loading evens out the
 * boolean spellings, parses the text and replaces the state in memory; saving writes compact JSON.
 * Callbacks run before the call returns, after a failed read too.
 */
#include "core/SaveLoadManager.h"

#include "core/GameData.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace core {

SaveLoadManager* SaveLoadManager::instance = nullptr;

SaveLoadManager::SaveLoadManager() {
  Answers("Initial", [this] { Initial(); });
}

SaveLoadManager::~SaveLoadManager() {
  // A later instance may have taken the pointer over, so it is cleared only while it still points
  // here.
  if (instance == this) instance = nullptr;
}

void SaveLoadManager::Initial() {
  instance = this;
  LoadData(settingSectionsEnum::none, [] {});
}

std::string SaveLoadManager::NormalizeBooleans(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      out += c;
      // An escaped character is copied along with its backslash, so an escaped quote does not end
      // the string.
      if (c == '\\' && i + 1 < text.size()) out += text[++i];
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
      out += c;
      continue;
    }
    if (text.compare(i, 4, "True") == 0) {
      out += "true";
      // The loop's own ++i adds the fourth step over "True".
      i += 3;
    } else if (text.compare(i, 5, "False") == 0) {
      out += "false";
      i += 4;
    } else {
      out += c;
    }
  }
  return out;
}

void SaveLoadManager::LoadData(settingSectionsEnum, std::function<void()> onDone) {
  std::string text = engine::Prefs::GetString(kStoreKey, "");
  std::optional<GameData::Data> read;
  if (!text.empty()) {
    auto parsed = engine::ParseJson(NormalizeBooleans(text), kStoreKey);
    if (parsed && parsed->is_object()) read = GameData::Data::FromJson(*parsed);
    else engine::Log::Error("gameData: the saved level state cannot be read; no level is resumed");
  }
  // Assigned even when nothing was read: a missing or unreadable text clears the state held in
  // memory.
  if (gameData) gameData->data = std::move(read);
  if (onDone) onDone();
}

void SaveLoadManager::SaveData(settingSectionsEnum, std::function<void()> onDone) {
  if (gameData && gameData->data) engine::Prefs::SetString(kStoreKey, engine::ToCompactJson(gameData->data->ToJson()));
  if (onDone) onDone();
}

void SaveLoadManager::LoadData(engine::GameObject*, std::function<void()> onDone) {
  if (onDone) onDone();
}

void SaveLoadManager::SaveData(engine::GameObject*, std::function<void()> onDone) {
  if (onDone) onDone();
}

}  // namespace core
