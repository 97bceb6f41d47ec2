// The in-match head-up display: both players' cards (name, character, progress in a race or
// score in a duel), the scoring of each word of a duel with its combo badge, the online
// baby-bird hints, and the result caption on the end panel.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "puzzle/WordTile.h"

namespace engine::ui {
class Label;
class ParticleEffect;
class TweenScale;
}
namespace puzzle {
enum class GameTyp : int;
}

namespace online {

class OnlineAvatar;
class OnlineWordPuzzleManager;

class UI_OnlineGame : public engine::Component {
 public:
  // Stored directly (not mirrored): the scores of the current duel and of the last word.
  static int p1_score();
  static void setP1_score(int v);
  static int p2_score();
  static void setP2_score(int v);
  static int online_tempScore();

  OnlineWordPuzzleManager* controller = nullptr;
  int p1_progress = 0;
  int p2_progress = 0;
  int comboOffset = 10;
  // A human match's streaks, counted in the order of the match's messages: words in a row of
  // one side within one turn. The turn clock of the board cannot cut a streak here that the
  // other side, which gets the word before the turn, counts in.
  int myRun = 0, theirRun = 0;
  // The turn changed hands by a ChangeTurn sent (byMe) or received.
  void TurnHandedOver(bool byMe);

  engine::ui::Label* p1Progress = nullptr;
  engine::ui::Label* p2Progress = nullptr;
  engine::ui::Label* p1Name = nullptr;
  engine::ui::Label* p2Name = nullptr;
  engine::GameObject* player1Color = nullptr;
  engine::GameObject* player2Color = nullptr;
  OnlineAvatar* p1Character = nullptr;  // the dressed characters on the two cards
  OnlineAvatar* p2Character = nullptr;
  engine::GameObject* comboTr = nullptr;
  engine::ui::TweenScale* comboTween = nullptr;  // the badge grows in when shown
  engine::ui::ParticleEffect* p1ScoreParticle = nullptr;  // on each player's card as points land
  engine::ui::ParticleEffect* p2ScoreParticle = nullptr;
  engine::ui::Label* comboLbl = nullptr;
  engine::ui::Label* scoreShine = nullptr;  // the points of the last word, shown on its tile
  engine::GameObject* onlineText_Obj = nullptr;    // the end panel's online caption
  engine::GameObject* evenPanelText_obj = nullptr;  // the end panel's draw caption
  engine::ui::Label* resultLbl = nullptr;
  engine::GameObject* buyOnlineHint = nullptr;      // the pre-match offer's buy button
  engine::ui::Label* onlineHintCountLbl = nullptr;
  engine::GameObject* onlineHintBtn = nullptr;

  void SetOnlineVsMode(puzzle::GameTyp typ);
  void SetCosmetic(const std::string& cosmetic, bool isMe);
  void UpdataProgress(bool self);
  int CountBoardWordsOn(bool self);
  engine::Routine CalculateScore(bool self, int tileCount, bool hitObjective, puzzle::WordTilePtr wordTile);
  void ShowScores();
  void AddOnlineBabyHints(int n);
  void HideBuyOnlineHint();
  void InitOnlineHintUI();
  // The end panel's result caption ("win", "lose", "even"; "" hides it).
  void ShowResult(const std::string& result);
  // Names on the two cards (a peer's nickname is cut to a sane length).
  void SetNames(const std::string& mine, const std::string& theirs);

  // The character index a cosmetics text selects, -1 when it selects none this game has.
  static int SelectedCharacter(const std::string& cosmetic, int characters, std::string& error);
};

}  // namespace online
