// The competitions' objects in the game scene: the daily crossword, its panel and button, the
// leaderboards and their page, wired to the shell through its links.
#pragma once

namespace shell {
struct GameSceneContext;
}

namespace competitions {

// Registered by the game as the scene part "competitions.daily".
void BuildDailyAndLeaderboards(shell::GameSceneContext& context);
// Registered as "competitions.events": challenges, the gift hall, the events board, the inbox.
void BuildChallengesAndGiftHall(shell::GameSceneContext& context);
// Part of "competitions.events": the events board and the inbox.
void BuildEventsAndInbox(shell::GameSceneContext& context);

}  // namespace competitions
