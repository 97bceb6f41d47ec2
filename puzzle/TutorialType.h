// The kinds of guided tutorial. Each kind has its own panel and done flag; the values index
// the tutorial screen's panel table.
#pragma once

namespace puzzle {

enum class TutorialType : int {
  None = 0, Book = 1, HiddenWordLootBox = 2, CreateWord = 3, Hint = 4, HiddenWordButton = 5, Meaning = 6,
  DailyCrossword = 7, StartGame = 8, playGame = 9, scoreOnline = 10, leaderBoard = 11, onlineGame = 12, shop = 13,
  timeObjective = 14, itemObjective = 15, encourage = 16
};
constexpr int kTutorialKinds = 17;

}  // namespace puzzle
