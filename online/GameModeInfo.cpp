/*
 * Turns the game-mode JSON into mode records and keeps each mode's cost and reward in the
 * preferences instead of in the object. Both prices are keyed by modeName, so the name has to be
 * set before a price is written, and two objects with the same name read and write the same
 * prices.
 */
#include "online/GameModeInfo.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace online {

GameModeInfo::GameModeInfo(std::string name, int minWordSize, int boardSize, int horoofNo, int minValidWordsNo,
                           int minBoardWordsNo, int maxPlayer, int cost, int reward, std::string costType,
                           std::string gameType, int turnTime, int gameTime)
    : modeName(std::move(name)), costType(std::move(costType)), gameType(std::move(gameType)), turnTime(turnTime),
      gameTime(gameTime), maxPlayer(maxPlayer), minWordSize(minWordSize), boardSize(boardSize), horoofNo(horoofNo),
      minValidWordsNo(minValidWordsNo), minBoardWordsNo(minBoardWordsNo) {
  // The key comes from the member modeName; the parameter `name` has been moved from by now.
  setCost(cost);
  setReward(reward);
}

int GameModeInfo::cost() const { return engine::Prefs::GetInt(modeName + "_cost", 50); }
void GameModeInfo::setCost(int value) const { engine::Prefs::SetInt(modeName + "_cost", value); }
int GameModeInfo::reward() const { return engine::Prefs::GetInt(modeName + "_reward", 0); }
void GameModeInfo::setReward(int value) const { engine::Prefs::SetInt(modeName + "_reward", value); }

std::vector<GameModeInfo> GameModeInfo::ParseList(const std::string& text) {
  std::vector<GameModeInfo> out;
  try {
    auto j = engine::Json::parse(text);
    for (const auto& e : j.at("game_mode")) {
      GameModeInfo m;
      // An absent key or one of another type leaves the default: "turnTime":"30" is text, so
      // turnTime stays 20.
      auto str = [&](const char* k, std::string& v) {
        if (e.contains(k) && e[k].is_string()) v = e[k].get<std::string>();
      };
      auto num = [&](const char* k, int& v) {
        if (e.contains(k) && e[k].is_number_integer()) v = e[k].get<int>();
      };
      str("modeName", m.modeName);
      str("costType", m.costType);
      str("gameType", m.gameType);
      num("turnTime", m.turnTime);
      num("gameTime", m.gameTime);
      num("maxPlayer", m.maxPlayer);
      num("minWordSize", m.minWordSize);
      num("boardSize", m.boardSize);
      num("horoofNo", m.horoofNo);
      num("minValidWordsNo", m.minValidWordsNo);
      num("minBoardWordsNo", m.minBoardWordsNo);
      // Comes after modeName is read, because the key is built from it. An entry without a cost
      // leaves the stored one, or the 50 that cost() falls back to.
      if (e.contains("cost") && e["cost"].is_number_integer()) m.setCost(e["cost"].get<int>());
      if (e.contains("reward") && e["reward"].is_number_integer()) m.setReward(e["reward"].get<int>());
      out.push_back(std::move(m));
    }
  } catch (const std::exception& ex) {
    engine::Log::Error(std::string("game mode list cannot be read: ") + ex.what());
    // One bad entry drops the modes read before it as well; prices they have already stored stay
    // stored.
    out.clear();
  }
  return out;
}

}  // namespace online
