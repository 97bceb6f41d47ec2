// The saved level state: the campaign level, the daily crossword and the challenge crossword
// in progress, each in the saved-level form, kept under "gameData" when the game pauses or
// quits and applied again at the next game-scene start. The puzzles themselves belong to the
// level-play side, which plugs them in through `Puzzles`.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Json.h"

namespace core {

class GameData : public engine::Component {
 public:
  struct Data {
    // Saved-level objects ("levelNO", "isDone", "horoof", "boardWord", ...); absent when
    // that puzzle had nothing to keep.
    std::optional<engine::Json> levelData;
    std::optional<engine::Json> dailyCrossword;
    std::optional<engine::Json> challengeCrossword;

    engine::Json ToJson() const;
    // Members that are not objects count as absent.
    static Data FromJson(const engine::Json& root);
  };

  // The live puzzles.
  class Puzzles {
   public:
    virtual ~Puzzles() = default;
    // The saved form of each puzzle; the daily and challenge ones only when they have letters.
    virtual engine::Json CampaignLevel(const std::string& bundleVersion) = 0;
    virtual std::optional<engine::Json> DailyCrossword(const std::string& bundleVersion) = 0;
    virtual std::optional<engine::Json> ChallengeCrossword(const std::string& bundleVersion) = 0;
    // Give a saved copy back to its puzzle (each takes the fields its puzzle keeps).
    virtual void RestoreDailyCrossword(const engine::Json& saved) = 0;
    virtual void RestoreChallengeCrossword(const engine::Json& saved) = 0;
    virtual void RestoreCampaignLevel(const engine::Json& saved) = 0;
  };

  static constexpr const char* kLegacySaveFile = "WordGameSave.dat";

  std::optional<Data> data;
  Puzzles* puzzles = nullptr;

  // A new record from the live puzzles, stored at once under "gameData".
  void SaveCroswords();
  // Applies `data` to the live puzzles: a daily or challenge copy with board words, and a
  // campaign copy with board words whose number is the player's next level. Then onDone.
  void LoadlevelData(std::function<void()> onDone);
  // Removes the old save file from the data folder, when there is one.
  static void DeleteLevelSAves();

  // The bundle number saved copies are stamped with (the hub's `bundle`).
  std::string bundleVersion = "1";
};

}  // namespace core
