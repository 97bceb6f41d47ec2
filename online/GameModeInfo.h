// An online game mode: a room tier of the lobby, real-time or turn-based, with its stake
// currency, crossword size, and a cost and reward kept in the store under the mode's name.
#pragma once
#include <string>
#include <vector>

namespace online {

struct GameModeInfo {
  std::string modeName = "defultName";
  std::string costType = "Magic";  // "Coin" (stake: the coin fee) or "Magic" (stake: cost)
  std::string gameType = "defultType";  // "real_time" or "turn_base"
  int turnTime = 20;
  int gameTime = 900;
  int maxPlayer = 2;
  int minWordSize = 2;
  int boardSize = 8;
  int horoofNo = 4;
  int minValidWordsNo = 12;
  int minBoardWordsNo = 8;

  GameModeInfo() = default;
  // Also stores cost and reward under the name.
  GameModeInfo(std::string name, int minWordSize, int boardSize, int horoofNo, int minValidWordsNo,
               int minBoardWordsNo, int maxPlayer, int cost, int reward, std::string costType,
               std::string gameType, int turnTime, int gameTime);

  // Stored directly under modeName + "_cost" (default 50) and modeName + "_reward" (default 0).
  int cost() const;
  void setCost(int value) const;
  int reward() const;
  void setReward(int value) const;

  bool realTime() const { return gameType == "real_time"; }
  bool turnBase() const { return gameType == "turn_base"; }

  // Reads the mode list {"game_mode":[...]}; each entry's "cost" and "reward", when present,
  // are stored under its name. An unreadable text gives no modes (logged).
  static std::vector<GameModeInfo> ParseList(const std::string& json);
};

}  // namespace online
