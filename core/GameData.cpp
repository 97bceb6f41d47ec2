/*
 * Copies the live crosswords into one record and puts that record back into them. Saving asks the
 * plugged-in puzzles for their state, replaces the record held in memory and then has the save
 * manager store the game-data section. Loading goes the other way and filters each copy first, so
 * an empty or outdated board does not replace a live one.
 */
#include "core/GameData.h"

#include <filesystem>

#include "core/GameManager.h"
#include "core/SaveLoadManager.h"
#include "engine/core/DataDir.h"
#include "engine/core/Log.h"

namespace core {

engine::Json GameData::Data::ToJson() const {
  engine::Json root = engine::Json::object();
  // An absent puzzle is written as null, so all three keys are present; FromJson reads null back
  // as absent.
  root["levelData"] = levelData ? *levelData : engine::Json(nullptr);
  root["dailyCrossword"] = dailyCrossword ? *dailyCrossword : engine::Json(nullptr);
  root["challengeCrossword"] = challengeCrossword ? *challengeCrossword : engine::Json(nullptr);
  return root;
}

GameData::Data GameData::Data::FromJson(const engine::Json& root) {
  Data d;
  auto take = [&root](const char* key, std::optional<engine::Json>& out) {
    auto it = root.find(key);
    if (it != root.end() && it->is_object()) out = *it;
  };
  take("levelData", d.levelData);
  take("dailyCrossword", d.dailyCrossword);
  take("challengeCrossword", d.challengeCrossword);
  return d;
}

namespace {

bool HasBoardWords(const std::optional<engine::Json>& level) {
  if (!level) return false;
  auto it = level->find("boardWord");
  return it != level->end() && it->is_array() && !it->empty();
}

}  // namespace

// Without puzzles the new record is empty, yet it still replaces the old one and is passed on for
// saving.
void GameData::SaveCroswords() {
  Data fresh;
  if (puzzles) {
    fresh.levelData = puzzles->CampaignLevel(bundleVersion);
    fresh.dailyCrossword = puzzles->DailyCrossword(bundleVersion);
    fresh.challengeCrossword = puzzles->ChallengeCrossword(bundleVersion);
  } else {
    engine::Log::Warning("GameData: no puzzles to save");
  }
  data = std::move(fresh);
  if (SaveLoadManager::instance) SaveLoadManager::instance->SaveData(settingSectionsEnum::Gamedata, [] {});
  else engine::Log::Error("GameData: no SaveLoadManager; the level state was not stored");
}

void GameData::LoadlevelData(std::function<void()> onDone) {
  if (data && puzzles) {
    if (HasBoardWords(data->dailyCrossword)) puzzles->RestoreDailyCrossword(*data->dailyCrossword);
    if (HasBoardWords(data->challengeCrossword)) puzzles->RestoreChallengeCrossword(*data->challengeCrossword);
    if (HasBoardWords(data->levelData)) {
      long long number = engine::JsonInt(*data->levelData, "levelNO", -1);
      // With lastLevel at 4, only a copy numbered 5 is restored; one from a level already finished
      // is dropped.
      if (number == GameManager::lastLevel.get() + 1) puzzles->RestoreCampaignLevel(*data->levelData);
    }
  }
  // Runs even when nothing was restored, so the caller's start-up can continue.
  if (onDone) onDone();
}

void GameData::DeleteLevelSAves() {
  std::error_code ec;
  std::filesystem::path p = engine::DataDir::PathOf(kLegacySaveFile);
  // The error_code overloads report a failure through ec instead of throwing.
  if (std::filesystem::exists(p, ec)) std::filesystem::remove(p, ec);
  if (ec) engine::Log::Warning("GameData: could not delete " + p.string() + ": " + ec.message());
}

}  // namespace core
