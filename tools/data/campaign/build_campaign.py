#!/usr/bin/env python3
"""Builds resources/Campaign/Seasons.json and Objectives.json.

The season layout and the objective rows follow the rules below, so that the
campaign gets harder in a steady way; the story text comes from story.txt.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "..", "resources", "Campaign")

# Last level of each season: seasons grow longer as the player gets better.
LAST_LEVEL_IN_SEASON = [30, 65, 105, 150, 200, 255, 325, 400]
PARTS_PER_SEASON = 4
# Text put before the unlock level on a locked book page (a blank follows the level).
COMING_SOON = "گشوده می‌شود با بردن مرحلهٔ "

OBJ_COLLECT_GEM, OBJ_TIME = 1, 3
LEVEL_EASY, LEVEL_MEDIUM, LEVEL_HARD = 1, 2, 3


def read_story(path):
    seasons = []
    page = []

    def end_page():
        if page:
            seasons[-1]["parts"][-1].append(" ".join(page))
            page.clear()

    for raw in open(path, encoding="utf-8"):
        line = raw.strip()
        if line.startswith("#"):
            continue
        if line.startswith("=="):
            end_page()
            seasons[-1]["parts"].append([])
        elif line.startswith("="):
            end_page()
            seasons.append({"name": line[1:].strip(), "parts": []})
        elif not line:
            end_page()
        else:
            page.append(line)
    end_page()
    return seasons


def season_bounds():
    first = 1
    for last in LAST_LEVEL_IN_SEASON:
        yield first, last
        first = last + 1


def seasons_json(story):
    data = []
    for s, ((first, last), tale) in enumerate(zip(season_bounds(), story)):
        step = (last - first + 1) // PARTS_PER_SEASON
        # Part 0 opens with the season's first level won; the rest spread over the season.
        # (An entry L unlocks its part once level L + 1 is won.)
        story_levels = [first - 1 + i * step for i in range(PARTS_PER_SEASON)]
        # An entry L means the next level, L + 1, carries coins on its board.
        coin_levels = [lvl for lvl in range(first - 1, last) if (lvl + 1) % 5 == 0 and lvl >= 2]
        data.append({
            "SeasonName": tale["name"],
            "seasonRate": 0,
            "seasonVotes": 0,
            "levelWithCoin": coin_levels,
            "levelWithStory": story_levels,
            "StoryParts": [{"storyPages": pages} for pages in tale["parts"]],
        })
    return {"lastLevelInSeason": LAST_LEVEL_IN_SEASON, "ComingSoon": COMING_SOON, "seasonsData": data}


def objective_rows():
    rows = []
    for s, (first, last) in enumerate(season_bounds()):
        gem_amount = 2 + s // 2                 # 2, 2, 3, 3, 4, 4, 5, 5 emeralds
        seconds = 240 - 20 * s                  # 240 s down to 100 s
        level_type = LEVEL_EASY if s <= 2 else LEVEL_MEDIUM if s <= 5 else LEVEL_HARD
        gem_every = max(4, 7 - s // 2)          # emeralds more often in later seasons
        time_every = max(5, 9 - s // 2)
        for level in range(first, last + 1):
            objectives = []
            if level >= 12 and level % gem_every == 3 % gem_every:
                objectives.append({"objectiveType": OBJ_COLLECT_GEM, "objectiveAmount": gem_amount})
            if level >= 20 and level % time_every == 5 % time_every:
                objectives.append({"objectiveType": OBJ_TIME, "objectiveAmount": seconds})
            generated = s >= 1 and level % 10 == 8
            if objectives or generated:
                rows.append({
                    "levelNo": level,
                    "autoGenerate": generated,
                    "levelType": level_type if generated else 0,
                    "objectives": objectives,
                })
    return {"objectives": rows}


def write(name, value):
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=2)
        f.write("\n")


def main():
    story = read_story(os.path.join(HERE, "story.txt"))
    if len(story) != len(LAST_LEVEL_IN_SEASON):
        print(f"story has {len(story)} seasons, the layout {len(LAST_LEVEL_IN_SEASON)}", file=sys.stderr)
        return 1
    for tale in story:
        if len(tale["parts"]) != PARTS_PER_SEASON:
            print(f"season '{tale['name']}' has {len(tale['parts'])} parts", file=sys.stderr)
            return 1
    os.makedirs(OUT, exist_ok=True)
    write("Seasons.json", seasons_json(story))
    rows = objective_rows()
    write("Objectives.json", rows)
    print(f"{len(story)} seasons, {LAST_LEVEL_IN_SEASON[-1]} levels, {len(rows['objectives'])} objective rows")
    return 0


if __name__ == "__main__":
    sys.exit(main())
