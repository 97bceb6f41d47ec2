/*
 * Turns the campaign's JSON into a checked CampaignTable. Load fetches and parses the text, then
 * FromJson validates it; each failure in Load is logged and returned as false. A compact table is
 * first rewritten into the full layout and sent through FromJson again, so both forms meet the
 * same checks. The result is built in a local table and handed over only when complete.
 */
#include "puzzle/SeasonData.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace puzzle {

namespace {

// A missing key counts as an empty list, but a key holding null or another kind is an error.
// Numbers written with a fraction, such as 5.0, are refused too. After a failure `out` can hold
// the items read before the bad one.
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

namespace {
// The compact form {"seasons": [{"SeasonName", "lastLevel", "levelWithCoin", "levelWithStory"}]}
// (hand-written tables of tests and tools) in the shipped layout.
engine::Json FromCompact(const engine::Json& json) {
  engine::Json full = engine::Json::object();
  full["lastLevelInSeason"] = engine::Json::array();
  full["seasonsData"] = engine::Json::array();
  for (const engine::Json& s : json["seasons"]) {
    // A missing lastLevel is stored as null to hold the season's place in the list. IntList then
    // refuses it, where skipping it would pair later seasons with the wrong levels.
    full["lastLevelInSeason"].push_back(s.is_object() && s.contains("lastLevel") ? s["lastLevel"] : engine::Json());
    engine::Json d = s.is_object() ? s : engine::Json::object();
    d.erase("lastLevel");
    // Compact tables may leave out the story parts, yet FromJson wants one per story level. A
    // levelWithStory of [3, 7] therefore gets two parts without pages.
    if (!d.contains("StoryParts") && d.contains("levelWithStory") && d["levelWithStory"].is_array()) {
      d["StoryParts"] = engine::Json::array();
      for (size_t i = 0; i < d["levelWithStory"].size(); ++i) d["StoryParts"].push_back(engine::Json::object());
    }
    full["seasonsData"].push_back(d);
  }
  return full;
}
}  // namespace

bool CampaignTable::FromJson(const engine::Json& json, CampaignTable& out, std::string& error) {
  // This recursion goes one step deep: FromCompact always writes lastLevelInSeason, and that key
  // rules this branch out.
  if (json.is_object() && json.contains("seasons") && json["seasons"].is_array() && !json.contains("lastLevelInSeason"))
    return FromJson(FromCompact(json), out, error);
  if (!json.is_object() || !json.contains("lastLevelInSeason") || !json["lastLevelInSeason"].is_array() ||
      json["lastLevelInSeason"].empty()) {
    error = "no lastLevelInSeason list";
    return false;
  }
  CampaignTable table;
  if (!IntList(json, "lastLevelInSeason", table.lastLevelInSeason, error)) return false;
  for (size_t i = 0; i < table.lastLevelInSeason.size(); ++i) {
    // The first season is compared with 0, so it must end at level 1 or later. For [10, 25, 25]
    // the check fails at index 2, because equal levels would leave a season without levels.
    int previous = i == 0 ? 0 : table.lastLevelInSeason[i - 1];
    if (table.lastLevelInSeason[i] <= previous) {
      error = "season " + std::to_string(i) + " ends at level " + std::to_string(table.lastLevelInSeason[i]) +
              ", not after the season before it";
      return false;
    }
  }
  table.ComingSoon = engine::JsonText(json, "ComingSoon");
  const engine::Json empty = engine::Json::array();
  // A missing seasonsData becomes an empty list, which the size check below refuses because there
  // is at least one last level.
  const engine::Json& seasons = json.contains("seasonsData") ? json["seasonsData"] : empty;
  if (!seasons.is_array() || seasons.size() != table.lastLevelInSeason.size()) {
    error = "seasonsData does not hold one season per last level";
    return false;
  }
  for (const engine::Json& s : seasons) {
    if (!s.is_object()) {
      error = "a season is not an object";
      return false;
    }
    SeasonData d;
    d.SeasonName = engine::JsonText(s, "SeasonName");
    d.seasonRate = static_cast<float>(engine::JsonNumber(s, "seasonRate", 0));
    d.seasonVotes = static_cast<int>(engine::JsonInt(s, "seasonVotes", 0));
    if (!IntList(s, "levelWithCoin", d.levelWithCoin, error) || !IntList(s, "levelWithStory", d.levelWithStory, error))
      return false;
    // Without StoryParts the season has zero parts and passes only if it has no story levels. A
    // part that is not an object still takes its place in the list, while a page that is not text
    // is dropped.
    if (s.contains("StoryParts") && s["StoryParts"].is_array()) {
      for (const engine::Json& p : s["StoryParts"]) {
        StoryPage part;
        if (p.is_object() && p.contains("storyPages") && p["storyPages"].is_array())
          for (const engine::Json& page : p["storyPages"])
            if (page.is_string()) part.storyPages.push_back(page.get<std::string>());
        d.StoryParts.push_back(std::move(part));
      }
    }
    if (d.StoryParts.size() != d.levelWithStory.size()) {
      error = "season " + d.SeasonName + ": story parts and story levels differ in number";
      return false;
    }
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
    // The error text is filled only once parsing has worked, so a failed parse gets its own
    // wording.
    engine::Log::Error("campaign: " + resourceName + " is unusable: " + (json ? error : "not JSON"));
    return false;
  }
  return true;
}

}  // namespace puzzle
