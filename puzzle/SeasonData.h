// One season of the campaign: its title, the levels after which the play button shows a coin,
// and its story parts (part i unlocks once storyLevel is above levelWithStory[i]).
#pragma once
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace puzzle {

struct StoryPage {
  std::string text;
};

struct SeasonData {
  std::string SeasonName;
  float seasonRate = 0;
  int seasonVotes = 0;
  std::vector<int> levelWithCoin;
  std::vector<int> levelWithStory;
  std::vector<StoryPage> StoryParts;
};

// The campaign table: the last level of each season (ascending) and each season's data.
struct CampaignTable {
  std::vector<int> lastLevelInSeason;
  std::vector<SeasonData> seasonsData;

  // Reads the seasons resource. A season whose last level does not rise above the one before,
  // a season without a last level, or a story list not parallel to its levels is refused with
  // a logged error (and the table left empty), so the campaign never runs on broken data.
  static bool FromJson(const engine::Json& json, CampaignTable& out, std::string& error);
  static bool Load(const std::string& resourceName, CampaignTable& out);
};

}  // namespace puzzle
