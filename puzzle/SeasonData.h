// One season of the campaign: its title, the levels after which the play button shows a coin,
// and its story parts (part i unlocks once storyLevel is above levelWithStory[i]).
#pragma once
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace puzzle {

// One story part: its pages.
struct StoryPage {
  std::vector<std::string> storyPages;
};

struct SeasonData {
  std::string SeasonName;
  float seasonRate = 0;
  int seasonVotes = 0;
  std::vector<int> levelWithCoin;
  std::vector<int> levelWithStory;
  std::vector<StoryPage> StoryParts;
};

// The campaign table (resource "Campaign/Seasons"): the last level of each season (ascending)
// and each season's data, plus the text a locked book page puts before its unlock level.
struct CampaignTable {
  std::vector<int> lastLevelInSeason;
  std::vector<SeasonData> seasonsData;
  std::string ComingSoon;

  // Reads {"lastLevelInSeason": [...], "ComingSoon": "...", "seasonsData": [...]}. Last levels
  // that do not rise, season data not one per season, or story parts not parallel to their
  // levels are refused with `error` set (and `out` left as it was), so the campaign never runs
  // on broken data. The compact form {"seasons": [{"SeasonName", "lastLevel", ...}]} is read too.
  static bool FromJson(const engine::Json& json, CampaignTable& out, std::string& error);
  static bool Load(const std::string& resourceName, CampaignTable& out);
};

}  // namespace puzzle
