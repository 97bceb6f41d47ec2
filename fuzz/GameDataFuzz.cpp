// The saved level state "gameData" as the store hands it back at a game-scene start: read by
// the SaveLoadManager, applied to the live puzzles (the campaign level resumes when its
// number is the player's next level), resumed on a level read from its file, shown on the
// board, and stored again. None of it may crash; what was stored again must read again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/GameData.h"
#include "core/GameManager.h"
#include "core/SaveLoadManager.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "puzzle/Board.h"
#include "puzzle/Level.h"
#include "puzzle/LevelJson.h"
#include "puzzle/PuzzleLevelStates.h"
#include "puzzle/WordPuzzleManager.h"

namespace {
// Level 1 on a 5-cell board, as its file gives it: the resumed words land on this board.
constexpr const char* kLevelFile =
    R"({"levelNumber":"1","boardSize":"5","Horoof":{"Items":[1,2]},"boardWords":{"Items":[]},"hidenWords":{"Items":[]},"modified":"False"})";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool init = [] {
    engine::Log::SetEcho(false);
    engine::Prefs::OpenInMemory();
    return true;
  }();
  (void)init;
  engine::App::Reset();
  engine::Prefs::DeleteAll();
  engine::Prefs::SetString(core::SaveLoadManager::kStoreKey,
                           std::string(reinterpret_cast<const char*>(data), size));

  auto* object = engine::GameObject::Create("GameManager");
  auto* saveLoad = object->AddComponent<core::SaveLoadManager>();
  auto* gameData = object->AddComponent<core::GameData>();
  auto* manager = object->AddComponent<puzzle::WordPuzzleManager>();
  puzzle::PuzzleLevelStates states(manager);
  saveLoad->gameData = gameData;
  gameData->puzzles = &states;
  saveLoad->Initial();
  gameData->LoadlevelData({});

  if (manager->designedLevel) {
    auto level = std::make_shared<puzzle::Level>(*puzzle::LevelJson::Read(kLevelFile, "fuzz level"));
    manager->LoadFromSave(level, manager->designedLevel);
    auto* board = engine::GameObject::Create("Board")->AddComponent<puzzle::Board>();
    board->CreateBoard(*level, true);
    engine::App::Step();
  }

  gameData->SaveCroswords();
  auto stored = engine::ParseJson(engine::Prefs::GetString(core::SaveLoadManager::kStoreKey, ""), "fuzz");
  if (!stored || !stored->is_object()) __builtin_trap();
  engine::App::Reset();
  return 0;
}
