// The records of a leaderboard reply: the ranked rows, the player's own scores, prizes
// credited to the player and the prize of each place.
#pragma once
#include <string>
#include <vector>

namespace competitions {

struct BoardItem {
  int score = 0;
  std::string data = "{}";  // the row player's public data object, as JSON text
};

struct ClientItem {
  struct Score {
    std::string type;
    int score = 0;
  };
  std::vector<Score> scores;
  std::string data;  // the player's own public data object, as JSON text
  int GetScore(const std::string& type) const;
};

// A prize credited to the player and not yet collected.
struct Reward {
  int reward = 0;
  int place = 0;  // 1 for first place
  std::string date;
  std::string note;
};

// One board type's last reply. `pos` counts from 0 (first place); a negative place is none.
struct board {
  std::vector<BoardItem> Items;
  ClientItem client;
  int pos = -1;
  std::vector<Reward> client_rewards;
  std::vector<int> reward_list;
  int expire = 0;
  float update_time = 0;
  float timeout = 0;
  int seconds = 0;
  std::string deposit_data;

  void Init(std::vector<BoardItem> items, ClientItem client, int pos, std::vector<Reward> clientRewards,
            std::vector<int> rewardList, int expire, float updateTime, float timeout, int seconds,
            std::string depositData);
};

// The getLeaderboard reply's data. False (with `error`) when a member is missing or of
// another kind; `out` is then untouched.
struct BoardReply {
  std::vector<BoardItem> items;
  ClientItem client;
  int pos = -1;
  std::vector<Reward> clientRewards;
  std::vector<int> rewardList;
  float timeout = 0;
  int expire = 0;
  std::string depositData;  // the "deposit_data" object as JSON text
  std::string deposits;     // its "deposits" as text
  static bool Parse(const std::string& data, BoardReply& out, std::string& error);
};

// " d روز و hh:mm:ss" without the leading blank: the days part only when at least one is left.
std::string CountdownText(int seconds);

}  // namespace competitions
