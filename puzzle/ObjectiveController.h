// The level objective table: one row per campaign level that differs from a plain level
// (emeralds to collect, a time limit, a generated crossword). The campaign asks it for the
// row of each level it loads; the level controller shows and judges the row's objectives.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Prefs.h"

namespace puzzle {

enum class ObjectiveType : int32_t {
  None = 0,
  CollectGem = 1,  // amount: emeralds to collect on the board
  Hiddenword = 2,  // never shown and never counted as met
  Time = 3,        // amount: the level's time limit in seconds
};

// The difficulty whose generation presets a generated campaign level uses (None and Esay
// both take the easy presets).
enum class LevelType : int32_t { None = 0, Esay = 1, Medium = 2, Hard = 3 };

struct Objective {
  ObjectiveType objectiveType = ObjectiveType::None;
  int objectiveAmount = 0;
};

// One row of the table. A default row is a plain level read from its file.
struct LevelObjectives {
  int levelNo = 0;
  bool autoGenerate = false;
  LevelType levelType = LevelType::None;
  std::optional<std::vector<Objective>> objectives;  // absent for a row without objectives
};

// An integer of the key/value store read with its default at each use and written directly
// (never mirrored into the uploaded profile).
class StoredInt {
 public:
  StoredInt(const char* key, int defaultValue) : key_(key), default_(defaultValue) {}
  operator int() const { return engine::Prefs::GetInt(key_, default_); }
  StoredInt& operator=(int value) {
    engine::Prefs::SetInt(key_, value);
    return *this;
  }
  StoredInt& operator=(const StoredInt& other) { return *this = static_cast<int>(other); }
  const char* key() const { return key_; }

 private:
  const char* key_;
  int default_;
};

class ObjectiveController : public engine::Component {
 public:
  static inline ObjectiveController* instance = nullptr;  // published when created

  ObjectiveController();
  ~ObjectiveController() override;

  std::vector<LevelObjectives> objectives;  // the table, set in the scene

  // Remote tuning for an adaptive choice of objectives the game does not make.
  StoredInt DAI_Online{"dai_online", 0};
  StoredInt DAI_Coin{"dai_coin", 200};
  int DAI_Level = 50;
  int DAI_levelOffset = 5;
  // The last level whose objectives were all met (set by the level controller).
  StoredInt lastObjectiveLevel{"lastObjectiveLevel", 0};

  // Index of the first row for this level number, or -1.
  int CheckObjective(int levelNo) const;
  // That row, or a default row (no objectives, not generated).
  LevelObjectives GetObjective(int levelNo) const;

  // Takes "dai_online", "dai_coin", "dai_level" and "dai_level_offset" from the remote
  // configuration's data text (a JSON object). Any failure is logged as "InitDAI=> ..." and
  // puts all four back to their defaults (0, 200, 50, 5).
  void InitDAI(std::string_view configData);
  // The same with the data text of the stored remote configuration ("appConfig").
  void InitDAI();

  bool DAI() const { return false; }

  // The table as shipped ({"objectives": [rows]}, enumerations as numbers). A table that does
  // not read (a row of the wrong shape, an unknown kind, an amount below 1) is refused whole
  // with `error` set.
  static bool TableFromJson(const engine::Json& json, std::vector<LevelObjectives>& out, std::string& error);
  // Reads the table from a text resource ("Campaign/Objectives"); a missing or bad table is
  // a logged error and leaves an empty table (every level plain).
  bool LoadTable(std::string_view resource = "Campaign/Objectives");
};

}  // namespace puzzle
