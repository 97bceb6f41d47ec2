#include "puzzle/SeasonData.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace puzzle {

namespace {

bool IntList(const engine::Json& season, const char* key, std::vector<int>& out, std::string& error) {
  out.clear();
  if (!season.contains(key)) return true;
  const engine::Json& list = season[key];
  if (!list.is_array()) {
    error = std::string(key) + " is not a list";
    return false;
  }
  for (const engine::Json& v : list) {
    if (!v.is_number_integer()) {
      error = std::string(key) + " holds something other than a whole number";
      return false;
    }
    out.push_back(v.get<int>());
  }
  return true;
}

}  // namespace

bool CampaignTable::FromJson(const engine::Json& json, CampaignTable& out, std::string& error) {
  const engine::Json* list = &json;
  if (json.is_object()) {
    if (json.contains("seasons")) list = &json["seasons"];
    else if (json.contains("Items")) list = &json["Items"];
  }
  if (!list->is_array() || list->empty()) {
    error = "no seasons";
    return false;
  }
  CampaignTable table;
  int previous = 0;
  for (const engine::Json& s : *list) {
    if (!s.is_object()) {
      error = "a season is not an object";
      return false;
    }
    SeasonData d;
    d.SeasonName = engine::JsonText(s, "SeasonName", engine::JsonText(s, "name"));
    d.seasonRate = static_cast<float>(engine::JsonNumber(s, "seasonRate", 0));
    d.seasonVotes = static_cast<int>(engine::JsonInt(s, "seasonVotes", 0));
    if (!IntList(s, "levelWithCoin", d.levelWithCoin, error) || !IntList(s, "levelWithStory", d.levelWithStory, error))
      return false;
    const char* lastKey = s.contains("lastLevelInSeason") ? "lastLevelInSeason" : "lastLevel";
    if (!s.contains(lastKey) || !s[lastKey].is_number_integer()) {
      error = "season " + std::to_string(table.lastLevelInSeason.size()) + " has no last level";
      return false;
    }
    int last = s[lastKey].get<int>();
    if (last <= previous) {
      error = "season " + std::to_string(table.lastLevelInSeason.size()) + " ends at level " + std::to_string(last) +
              ", not after the season before it";
      return false;
    }
    previous = last;
    const char* partsKey = s.contains("StoryParts") ? "StoryParts" : "storyParts";
    if (s.contains(partsKey) && s[partsKey].is_array()) {
      for (const engine::Json& p : s[partsKey]) {
        StoryPage page;
        if (p.is_string()) page.text = p.get<std::string>();
        else if (p.is_object()) page.text = engine::JsonText(p, "text");
        d.StoryParts.push_back(page);
      }
    }
    if (!d.StoryParts.empty() && d.StoryParts.size() != d.levelWithStory.size()) {
      error = "season " + d.SeasonName + ": story parts and story levels differ in number";
      return false;
    }
    table.lastLevelInSeason.push_back(last);
    table.seasonsData.push_back(std::move(d));
  }
  out = std::move(table);
  return true;
}

bool CampaignTable::Load(const std::string& resourceName, CampaignTable& out) {
  std::string text;
  if (!engine::Resources::TryLoadText(resourceName, text)) {
    engine::Log::Error("campaign: the seasons resource " + resourceName + " is missing");
    return false;
  }
  auto json = engine::ParseJson(text, resourceName);
  std::string error;
  if (!json || !FromJson(*json, out, error)) {
    engine::Log::Error("campaign: " + resourceName + " is unusable: " + (json ? error : "not JSON"));
    return false;
  }
  return true;
}

}  // namespace puzzle
