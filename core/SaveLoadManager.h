// Reads and writes the saved level state "gameData" (directly in the store, never mirrored).
// Reading accepts the boolean spellings true/false and True/False outside texts; texts inside
// the state (words, versions) are never rewritten.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace core {

class GameData;

enum class settingSectionsEnum { none = 0, GameSetting = 1, Gamedata = 2 };

class SaveLoadManager : public engine::Component {
 public:
  static SaveLoadManager* instance;
  static constexpr const char* kStoreKey = "gameData";

  SaveLoadManager();
  ~SaveLoadManager() override;

  GameData* gameData = nullptr;

  // Answers the game scene's start-up message: publishes the instance and loads "gameData".
  void Initial();
  void LoadData(settingSectionsEnum section, std::function<void()> onDone);
  void SaveData(settingSectionsEnum section, std::function<void()> onDone);
  // The old per-object forms; they only call back.
  void LoadData(engine::GameObject* target, std::function<void()> onDone);
  void SaveData(engine::GameObject* target, std::function<void()> onDone);

  // Capitalised booleans outside string literals become JSON booleans; nothing inside a
  // string changes.
  static std::string NormalizeBooleans(std::string_view text);
};

}  // namespace core
