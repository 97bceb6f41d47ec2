/*
 * Keeps the in-match display of an online game: it resets the cards for a new match, counts
 * finished board words for a race and turns each word of a duel into points, streak and animation.
 * The two scores live in Prefs, and ShowScores reads them back from there, while progress and
 * streaks are plain members. SetOnlineVsMode has to run before the first word of a match, since it
 * clears scores, streaks and the hint count. After that a race goes through UpdataProgress, which
 * recounts the board, and a duel through CalculateScore, which stores the points first and
 * animates them afterwards.
 */
#include "online/UI_OnlineGame.h"

#include "core/PlayerData.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/text/Shaper.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/Sprite.h"
#include "online/EmojiManager.h"
#include "online/OnlineAvatar.h"
#include "online/OnlineNotices.h"
#include "online/OnlineWordPuzzleManager.h"
#include "puzzle/BabyTuti.h"
#include "puzzle/BoardTile.h"
#include "puzzle/GameplayHost.h"
#include "puzzle/WordPuzzleManager.h"

namespace online {

using puzzle::GameTyp;

int UI_OnlineGame::p1_score() { return engine::Prefs::GetInt("p1_score", 0); }
void UI_OnlineGame::setP1_score(int v) { engine::Prefs::SetInt("p1_score", v); }
int UI_OnlineGame::p2_score() { return engine::Prefs::GetInt("p2_score", 0); }
void UI_OnlineGame::setP2_score(int v) { engine::Prefs::SetInt("p2_score", v); }
int UI_OnlineGame::online_tempScore() { return engine::Prefs::GetInt("online_tempScore", 0); }

namespace {
void SetText(engine::ui::Label* l, const std::string& t) {
  if (l) l->setText(t);
}
// Zero while no crossword is set, so a race caption then reads "0/0".
int BoardWordCount(const OnlineWordPuzzleManager* c) {
  return c && c->OnlineCrossword ? static_cast<int>(c->OnlineCrossword->boardWords.size()) : 0;
}
}  // namespace

void UI_OnlineGame::SetOnlineVsMode(GameTyp typ) {
  p1_progress = p2_progress = 0;
  myRun = theirRun = 0;
  setP1_score(0);
  setP2_score(0);
  if (controller && controller->emojiManager) controller->emojiManager->InGameInitialize();
  // A race shows words found out of the board's total, "0/12" on a board of 12 words, so the
  // controller needs its crossword by now. Other modes show bare points.
  if (typ == GameTyp::realTime) {
    std::string zero = "0/" + std::to_string(BoardWordCount(controller));
    SetText(p1Progress, zero);
    SetText(p2Progress, zero);
    puzzle::BabyTuti::setOnlineBabyHintCount(2);
  } else {
    SetText(p1Progress, "0");
    SetText(p2Progress, "0");
    puzzle::BabyTuti::setOnlineBabyHintCount(0);
  }
  // Must follow the hint count set above, because it reads that count back: a race starts with 2
  // and a visible button, other modes with 0 and a hidden one.
  InitOnlineHintUI();
  if (controller && controller->wpm) {
    if (auto* s = controller->wpm->p1_timerSprite) s->setFillAmount(1);
    if (auto* s = controller->wpm->p2_timerSprite) s->setFillAmount(1);
  }
  // CalculateScore hides these two when it finishes; a match that ended in mid-animation may have
  // left them showing.
  if (comboTr) comboTr->SetActive(false);
  if (scoreShine) scoreShine->gameObject().SetActive(false);
  ShowResult("");
}

// The index has to lie in 0..characters-1 and also head one of the equipped lists. With
// selected_char 2 and lists [0,5] and [2,7] the result is 2; with the first list alone it is -1
// and an error. An empty text gives -1 and leaves error untouched, so callers can tell "nothing
// stored" from "bad text".
int UI_OnlineGame::SelectedCharacter(const std::string& cosmetic, int characters, std::string& error) {
  if (cosmetic.empty() || cosmetic == "{}") return -1;  // nothing stored yet: no character shown
  try {
    auto j = engine::Json::parse(cosmetic);
    const auto& eq = j.at("equipped");
    // Read as 64 bits so that a huge number fails the range test instead of being narrowed to a
    // valid index.
    long long n = eq.at("selected_char").get<long long>();
    if (n < 0 || n >= characters) {
      error = "selected_char " + std::to_string(n) + " is not a character of this game";
      return -1;
    }
    for (const auto& inner : eq.at("equipped"))
      if (inner.is_array() && !inner.empty() && inner[0].is_number_integer() && inner[0].get<long long>() == n)
        return static_cast<int>(n);
    error = "no equipped list for the selected character";
    return -1;
  } catch (const std::exception& e) {
    error = e.what();
    return -1;
  }
}

void UI_OnlineGame::SetCosmetic(const std::string& cosmetic, bool isMe) {
  OnlineAvatar* avatar = isMe ? p1Character : p2Character;
  if (!avatar) return;
  std::string error;
  avatar->Dress(cosmetic, error);
  if (!error.empty()) engine::Log::Error("SetCosmetic: " + error);
}

// A word counts when the side's own layer is showing on each of its tiles: activeImage for this
// player, onlineImage for the opponent. Three lit tiles of four add nothing. For this player the
// call also writes isOn on tiles and words, so it is more than a query.
int UI_OnlineGame::CountBoardWordsOn(bool self) {
  if (!controller || !controller->OnlineCrossword || !controller->wpm) return 0;
  auto words = controller->OnlineCrossword->boardWords;  // a copy of the list, the same words
  int count = 0;
  for (const auto& w : words) {
    if (self && w->isOn) {
      ++count;
      continue;
    }
    // A word without tiles must not pass as complete just because no dark tile was met.
    bool all = !w->tiles.empty();
    for (const auto& t : w->tiles) {
      puzzle::BoardTile* tile = controller->wpm->TileAt(t->x, t->y);
      engine::GameObject* layer = tile ? (self ? tile->activeImage : tile->onlineImage) : nullptr;
      bool on = layer && layer->activeSelf();
      // Lit tiles are marked even in an unfinished word, which is why the loop does not stop at
      // the first dark one.
      if (self && on) t->isOn = true;
      if (!on) all = false;
    }
    if (all) {
      ++count;
      if (self) w->isOn = true;
    }
  }
  return count;
}

void UI_OnlineGame::UpdataProgress(bool self) {
  // A fresh count, not an increment, so calling this twice for the same word does no harm.
  int n = CountBoardWordsOn(self);
  (self ? p1_progress : p2_progress) = n;
  SetText(self ? p1Progress : p2Progress, std::to_string(n) + "/" + std::to_string(BoardWordCount(controller)));
}

void UI_OnlineGame::ShowScores() {
  SetText(p1Progress, std::to_string(p1_score()));
  SetText(p2Progress, std::to_string(p2_score()));
}

engine::Routine UI_OnlineGame::CalculateScore(bool self, int tileCount, bool hitObjective, puzzle::WordTilePtr wordTile) {
  auto* wpm = controller ? controller->wpm : nullptr;
  int combo;
  // Against a human the streaks are kept here, and a word by one side resets the other's.
  // Otherwise the board's own combo counters are used.
  if (controller && !controller->ai_Player) {
    if (self) {
      theirRun = 0;
      combo = ++myRun;
    } else {
      myRun = 0;
      combo = ++theirRun;
    }
  } else {
    combo = self ? puzzle::WordPuzzleManager::myCombo() : puzzle::WordPuzzleManager::p2Combo();
  }
  int tileScore = puzzle::WordPuzzleManager::tileScore;
  int bonus = hitObjective ? static_cast<int>(puzzle::WordPuzzleManager::objectiveScore) : 0;
  // The streak multiplies the item bonus too. If a tile gave 10 and the item 50, four tiles with
  // the item as the third word in a row would score (40 + 50) * 3 = 270.
  int score = (tileScore * tileCount + bonus) * combo;
  engine::Prefs::SetInt("online_tempScore", score);
  engine::Log::Info("online: " + std::string(self ? "my" : "their") + " word scored " + std::to_string(score) + " (" +
                    std::to_string(tileCount) + " tiles" + (hitObjective ? ", the item" : "") + ", combo " +
                    std::to_string(combo) + ", last tile " + (wordTile ? std::to_string(wordTile->x) + "," + std::to_string(wordTile->y) : "-") +
                    (wpm ? ", item at " + std::to_string(static_cast<int>(wpm->woodPlace.x)) + "," + std::to_string(static_cast<int>(wpm->woodPlace.y)) : "") + ")");
  // Stored before the first wait, so the total does not depend on the animation running to its
  // end.
  if (self) setP1_score(p1_score() + score);
  else setP2_score(p2_score() + score);
  // The points show on the word's tile and fly to the scorer's badge; the combo badge stands
  // beside the tile from the second word of a streak on.
  puzzle::BoardTile* tile = (wpm && wordTile) ? wpm->TileAt(wordTile->x, wordTile->y) : nullptr;
  if (scoreShine) {
    scoreShine->setText("+" + std::to_string(score));
    scoreShine->setColor(self ? engine::Color{0.3f, 0.85f, 0.4f, 1} : engine::Color{0.95f, 0.45f, 0.35f, 1});
    scoreShine->gameObject().SetActive(true);
    if (tile) scoreShine->gameObject().setPosition(tile->gameObject().position());
  }
  bool showCombo = self ? combo > 1 : combo >= 2;
  if (comboTr) {
    comboTr->SetActive(showCombo);
    if (showCombo) {
      SetText(comboLbl, "x" + std::to_string(combo));
      comboTr->setLocalRotation(20);
      if (comboTween) {
        // Rewound each time, so the badge grows from nothing again for every word of the streak.
        comboTween->from = {0, 0};
        comboTween->to = {1, 1};
        comboTween->ResetToBeginning();
        comboTween->PlayForward();
      }
      // With comboOffset 10 the badge stands at (-40, +40) from the tile.
      if (tile) comboTr->setPosition(tile->gameObject().position() +
                                     engine::Vec2{-static_cast<float>(comboOffset) - 30, static_cast<float>(comboOffset) + 30});
    }
  }
  float shine = wpm ? wpm->specialScoreShineTime : 0.3f;
  // The points fly from the word's tile to the scorer's badge.
  engine::GameObject* badge = self ? player1Color : player2Color;
  // The shine test also keeps the division below from dividing by zero; without a tile or badge
  // the points just stay up for the same time.
  if (scoreShine && tile && badge && shine > 0) {
    // Both ends are read once, before the first wait, so the flight does not touch the tile again
    // if the board changes meanwhile.
    const engine::Vec2 from = tile->gameObject().position(), to = badge->position();
    const double start = engine::Time::time();
    for (double t = 0; t < shine; t = engine::Time::time() - start) {
      scoreShine->gameObject().setPosition(from + (to - from) * static_cast<float>(t / shine));
      co_await engine::NextFrame();
    }
    // The loop ends on the first frame past shine, so its last step falls short of the badge; this
    // puts the points exactly there.
    scoreShine->gameObject().setPosition(to);
  } else {
    co_await engine::Seconds(shine);
  }
  if (scoreShine) scoreShine->gameObject().SetActive(false);
  // The cards change once the points have arrived. Stored totals are shown, so a word scored
  // during the flight is included.
  ShowScores();
  co_await engine::Seconds(shine);
  ShowScores();
  if (comboTr) comboTr->SetActive(false);
  if (controller && controller->host) controller->host->PlaySound("specialScoreSound");
  if (auto* particle = self ? p1ScoreParticle : p2ScoreParticle) particle->Play();
}

void UI_OnlineGame::TurnHandedOver(bool byMe) {
  // Handing the turn over ends both streaks; taking it starts the player's own afresh.
  myRun = 0;
  // When the turn is received, theirRun stays for now; my next word or my own hand-over clears it
  // before they can score again.
  if (byMe) theirRun = 0;
}

void UI_OnlineGame::AddOnlineBabyHints(int n) {
  // Changes the stored count alone; the labels and the button follow at the next InitOnlineHintUI.
  puzzle::BabyTuti::setOnlineBabyHintCount(puzzle::BabyTuti::onlineBabyHintCount() + n);
}

void UI_OnlineGame::HideBuyOnlineHint() {
  if (buyOnlineHint) buyOnlineHint->SetActive(false);
}

void UI_OnlineGame::InitOnlineHintUI() {
  int n = puzzle::BabyTuti::onlineBabyHintCount();
  SetText(onlineHintCountLbl, std::to_string(n));
  if (onlineHintBtn) onlineHintBtn->SetActive(n > 0);
  if (controller && controller->wpm && controller->wpm->onlineBabyTuti) controller->wpm->onlineBabyTuti->InitOnlineHintUI();
}

void UI_OnlineGame::ShowResult(const std::string& result) {
  if (!resultLbl) return;
  resultLbl->gameObject().SetActive(!result.empty());
  // Any non-empty text other than "win" and "even" shows as a loss.
  const char* text = result == "win" ? texts::kWin : result == "even" ? texts::kEven : texts::kLose;
  if (!result.empty()) resultLbl->setText(engine::text::Shape(text));
}

void UI_OnlineGame::SetNames(const std::string& mine, const std::string& theirs) {
  auto cap = [](const std::string& s) {
    std::u32string u = engine::text::ToU32(s);
    // Cut in code points, so a multi-byte letter is not split, and before shaping, so the letter
    // forms suit the shortened name.
    if (u.size() > OnlineWordPuzzleManager::kMaxNickname) u.resize(OnlineWordPuzzleManager::kMaxNickname);
    return engine::text::Shape(engine::text::ToUtf8(u));
  };
  SetText(p1Name, cap(mine));
  SetText(p2Name, cap(theirs));
}

}  // namespace online
