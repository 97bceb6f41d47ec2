// The match controller of the online versus mode: from the online button to a running match
// (remote switches, tutorial gate, nickname, mode choice and stake check, the shared
// crossword, the wait for an opponent with the AI fall-back, the stake and its pay-back), the
// remote calls during a match, its end with rewards, and the rematch. Connection and rooms are
// OnlineVorlenLuncher's; the lobby and versus panels UI_OnlineCrosswordPanel's; the in-match
// scoreboard UI_OnlineGame's; the computer opponent AIPlyer's.
//
// What a peer sends is checked before use: the crossword must be a playable board of the
// mode's size whose words the wheel spells, tile coordinates must name a cell of the board,
// and results are judged from this client's own count. Main thread only.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/StoredProperty.h"
#include "engine/core/Component.h"
#include "online/GameModeInfo.h"
#include "puzzle/BoardWord.h"
#include "puzzle/Level.h"

namespace core {
class GameManager;
}
namespace shell {
class UIManager;
}
namespace puzzle {
class WordPuzzleManager;
class GameplayHost;
class LevelCreator;
}  // namespace puzzle

namespace online {

class AIPlyer;
class EmojiManager;
class OnlineVorlenLuncher;
class UI_OnlineCrosswordPanel;
class UI_OnlineGame;

class OnlineWordPuzzleManager : public engine::Component {
 public:
  OnlineWordPuzzleManager();
  ~OnlineWordPuzzleManager() override;
  static OnlineWordPuzzleManager* instance;

  // ---- scene references ----
  AIPlyer* AI_Player = nullptr;
  UI_OnlineCrosswordPanel* ui_onlineCrosswordPanel = nullptr;
  OnlineVorlenLuncher* vorlenLuncher = nullptr;
  UI_OnlineGame* ui_onlineGame = nullptr;
  EmojiManager* emojiManager = nullptr;
  puzzle::LevelCreator* levelCreator = nullptr;
  core::GameManager* gm = nullptr;
  shell::UIManager* ui = nullptr;
  puzzle::WordPuzzleManager* wpm = nullptr;
  puzzle::GameplayHost* host = nullptr;

  float tmeUpPanelTime = 2;
  std::shared_ptr<puzzle::Level> OnlineCrossword = std::make_shared<puzzle::Level>(-2);
  float min_findPlayerTimeOut = 8;
  float max_findPlayerTimeOut = 16;
  engine::RoutineId aiFallBack = 0;
  std::vector<std::string> aiNames;
  std::vector<std::string> used_AI_names;
  bool disconected = true;
  bool conected = false;
  std::string tempGameconfig;
  bool ai_Player = false;
  bool ai_win = false;
  std::string level;  // level JSON of the crossword this client generated last
  GameModeInfo gameModeInfo;
  std::string P1Name;
  engine::RoutineId turnOnBoardWord = 0, readyGame = 0, C_Rematch = 0, joinRoom = 0;
  engine::RoutineId payBack = 0;  // the running pay-back timer
  bool connection = false;
  // The realtime service runs in this process or on this machine: no network check.
  bool serverIsLocal = true;

  // The stake of every "Coin" mode.
  static constexpr core::StoredInt onlineCoinFee{"onlineCoinFee", 200};
  // Longest nickname shown from a peer (characters).
  static constexpr size_t kMaxNickname = 24;
  // Longest remote call argument taken from a peer (a word of the largest board is well
  // under this); a longer one is refused before it is read.
  static constexpr size_t kMaxCallArgument = 2048;

  // ---- set-up and start ----
  void InitOnlineGame();
  void OpenOnlineGamePanel();
  void SelectGame(const GameModeInfo& mode);
  void SetPlayerInfo();
  void CreateGame();
  engine::Routine WaitForOtherPlayer();
  void AIFallBack();
  engine::Routine ReadyGame();
  void PayBack();
  void StartGame();
  void BuyOnlineHint();
  void AI_NamesReFine(const std::string& name);
  std::string NickName() const;
  int Stake() const;  // the coin fee for "Coin" modes, the cost for "Magic" ones

  // ---- messages ----
  void SendChanges(const std::string& jBoardWord);
  void TurnPass();
  void PlayerReady();
  void UpdateGameStatus(const std::string& jBoardWord);
  void ChangeTurn();
  // The opponent's clock ran out here: its ChangeTurn is awaited `turnGraceSeconds`, then the
  // duel ends on this board's scores, so a silent or stuck opponent cannot hold it for ever.
  void OpponentTurnOverdue();
  float turnGraceSeconds = 10;
  engine::RoutineId turnOverdue = 0;
  void EndGame();
  void OpenWinPanel();
  void OpenLosePanel();
  void OpenEvenPanel();
  void RematchChat();
  void ReciveEmoji(int emojiIndex);
  void RequestCrossword();
  engine::Routine TurnOnBoardWord(puzzle::BoardWordPtr word);
  void SetCosmetic(const std::string& jCosmetic, bool isMe);
  void OnRemoteCall(const std::string& name, const std::string& argument);
  void OnPlayerLeftRoom();

  // ---- end and rematch ----
  void RealTimeDone();
  void TurnBaseDone();
  engine::Routine EndTurnBaseGame();
  engine::Routine LocalVerdict(std::string announced);
  bool VerdictExpected(const char* verdict);
  engine::Routine OpenEndGamePanel(bool win, bool even);
  engine::Routine Rematch();
  // The crossword a peer published: a playable board of the mode's size and letter count,
  // whose words the wheel spells. False (with the reason) for anything else.
  bool ValidateCrossword(const puzzle::Level& level, std::string& error) const;

  // What the last match ended as ("win", "lose", "even", "" while none), for the log and tests.
  std::string lastResult;
  int matchesEnded = 0;
  // Stops every match routine (LeaveRoom, the left-room and disconnect handlers).
  void StopMatchRoutines();
  bool inMatch() const;  // the game screen shows an online puzzle
  // The board of a match sits below the two players' cards and turn banner, smaller than a
  // campaign level's; `false` gives the campaign its place back.
  void FitBoardToMatch(bool match);

  void Awake() override;
  void OnDestroy() override;

  // A remote call to the other player (nothing against the AI or outside a room).
  void Send(const std::string& name, const std::string& argument = "");

 private:
  void ReportDesign(const std::string& name);
  void ReportResource(bool source, const std::string& currency, int amount, const std::string& itemType,
                      const std::string& itemId);
  void ReportProgression(const std::string& status, const std::string& name);
  engine::Routine LightIncomingWords();
  // The board word of this match whose cells are exactly `cells` (each once), or null.
  puzzle::BoardWordPtr BoardWordAt(const std::vector<std::pair<int, int>>& cells) const;
  // A peer's word that is refused: one log line, the text cut short.
  void RefuseWord(const std::string& jBoardWord, const std::string& why) const;
  // A peer's verdict that this board does not agree with: logged once a match.
  void RefuseVerdict(const std::string& message);
  engine::Routine PassTurnWhenSettled();
  // An opponent's word, this client's own word or its scoring is still being revealed here.
  bool Revealing() const;
  // This board's duel set-up (the hint offer's count-down, the item's first place) still runs.
  bool SettingUp() const;
  // Until a collected item (it stood at `collectedAt`) has shrunk away and taken its new place.
  engine::Routine ItemPlacedAnew(engine::Vec2 collectedAt);
  std::deque<puzzle::BoardWordPtr> incomingWords_;
  // The other side's board may start seconds before this one: its words and its change of
  // turn wait here until this board starts, instead of being lost (a lost first ChangeTurn
  // would leave both sides waiting for the other).
  std::deque<std::pair<std::string, std::string>> beforeBoard_;
  // The turn this client held has been handed over (one ChangeTurn per turn), and the routine
  // that sends it once the board is settled.
  bool turnPassed_ = false;
  engine::RoutineId turnPassRoutine_ = 0;
  engine::RoutineId incomingRoutine_ = 0;
  bool charged_ = false;  // the stake of the current match was taken
  bool boardFitted_ = false;
  engine::Vec2 campaignBoardSize_{}, campaignBoardAt_{};
  int crosswordRequests_ = 0;
  // In a duel against a player: the opponent holds the turn as the calls tell it (its
  // ChangeTurn gives it up, this side's ChangeTurn gives it back). Its words count only then.
  bool peerTurn_ = false;
  // This client lit every board word of the race (its EndGame went out), and the board words
  // as they were then (the finish empties the match's list).
  bool localFinished_ = false;
  std::vector<puzzle::BoardWordPtr> finishedWords_;
  // How many of `words` the opponent's marks cover on this board.
  int OpponentWordsOn(const std::vector<puzzle::BoardWordPtr>& words) const;
  bool verdictRefused_ = false;  // a refused verdict was logged this match
};

}  // namespace online
