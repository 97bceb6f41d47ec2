// The remote calls of a match and their handlers, and the end of a match with its rewards and
// the rematch (the controller's second half).
#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"
#include "online/AIPlyer.h"
#include "online/EmojiManager.h"
#include "online/OnlineNotices.h"
#include "online/OnlineVorlenLuncher.h"
#include "online/OnlineWordPuzzleManager.h"
#include "online/UI_OnlineCrosswordPanel.h"
#include "online/UI_OnlineGame.h"
#include "puzzle/Board.h"
#include "puzzle/BoardTile.h"
#include "puzzle/BoardWordPayload.h"
#include "puzzle/GameplayHost.h"
#include "puzzle/LevelJson.h"
#include "puzzle/WordPuzzleManager.h"
#include "shell/PopupManager.h"
#include "shell/UIManager.h"

namespace online {

using engine::Log;
using puzzle::GameTyp;

namespace {
// A peer's text as the log shows it: the start of it and its length.
std::string Cut(const std::string& text) {
  constexpr size_t kShown = 160;
  if (text.size() <= kShown) return text;
  return text.substr(0, kShown) + "... (" + std::to_string(text.size()) + " bytes)";
}
}  // namespace

// ---------------- sending ----------------

void OnlineWordPuzzleManager::SendChanges(const std::string& jBoardWord) {
  if (ai_Player || !vorlenLuncher->roomFull()) return;
  Send("UpdateGameStatus", jBoardWord);
}

void OnlineWordPuzzleManager::TurnPass() {
  if (ai_Player) return;
  // The clock can run out while the player's last word is still being revealed; the turn is
  // then handed over after that word (its UpdateGameStatus first), and only once, however
  // often the board gives the turn away meanwhile. Both boards so light, score and place the
  // item in the same order.
  if (turnPassed_ || engine::Routines::IsRunning(turnPassRoutine_)) return;
  turnPassRoutine_ = StartRoutine(PassTurnWhenSettled());
}

bool OnlineWordPuzzleManager::Revealing() const {
  return engine::Routines::IsRunning(incomingRoutine_) ||
         (turnOnBoardWord != 0 && engine::Routines::IsRunning(turnOnBoardWord)) ||
         (wpm && wpm->calculateScore != 0 && engine::Routines::IsRunning(wpm->calculateScore));
}

engine::Routine OnlineWordPuzzleManager::PassTurnWhenSettled() {
  auto busy = [this] { return wpm && (wpm->checkCrossword > 0 || Revealing() || wpm->collectObjective != 0); };
  if (busy()) {
    const engine::Vec2 item = wpm->woodPlace;
    bool collected = false;
    // A bound, so that a reveal that never ends cannot hold the match up for good.
    const double until = engine::Time::time() + 10;
    co_await engine::While([&busy, &collected, until, this] {
      collected = collected || wpm->collectObjective != 0;
      return busy() && engine::Time::time() < until;
    }, until);
    if (collected) co_await ItemPlacedAnew(item);
  }
  turnPassRoutine_ = 0;
  if (vorlenLuncher->endGame || !inMatch()) co_return;
  turnPassed_ = true;
  peerTurn_ = true;
  if (ui_onlineGame) ui_onlineGame->TurnHandedOver(true);
  Log::Info("online: the turn is handed over");
  Send("ChangeTurn");
}

// ---------------- receiving ----------------

void OnlineWordPuzzleManager::OnRemoteCall(const std::string& name, const std::string& argument) {
  // No call of a match carries more than a word: a longer one is refused unread.
  if (argument.size() > kMaxCallArgument) {
    Log::Error("online: the remote call \"" + Cut(name) + "\" with " + std::to_string(argument.size()) +
               " bytes was refused unread");
    return;
  }
  // Between this side's ready and its board's start (endGame is cleared at the ready), so
  // nothing of a finished match is held for the next one.
  if ((name == "UpdateGameStatus" || name == "ChangeTurn") && !ai_Player && !vorlenLuncher->endGame && !inMatch() &&
      vorlenLuncher->roomFull()) {
    if (beforeBoard_.size() < 64) beforeBoard_.emplace_back(name, argument);
    Log::Info("online: " + name + " waits for this board to start");
    return;
  }
  if (name == "PlayerReady") PlayerReady();
  else if (name == "UpdateGameStatus") UpdateGameStatus(argument);
  else if (name == "ChangeTurn") ChangeTurn();
  else if (name == "EndGame") EndGame();
  else if (name == "OpenWinPanel") OpenWinPanel();
  else if (name == "OpenLosePanel") OpenLosePanel();
  else if (name == "OpenEvenPanel") OpenEvenPanel();
  else if (name == "RematchChat") RematchChat();
  else if (name == "RequestCrossword") RequestCrossword();
  else if (name == "ReciveEmoji") {
    // A whole number only; the catalogue bound is the emoji manager's check.
    try {
      size_t used = 0;
      long long v = std::stoll(argument, &used);
      if (used != argument.size() || v < INT32_MIN || v > INT32_MAX) throw std::invalid_argument("not a whole number");
      ReciveEmoji(static_cast<int>(v));
    } catch (const std::exception&) {
      Log::Error("ReciveEmoji: refused the emoji index \"" + argument + "\"");
    }
  } else {
    Log::Warning("online: unknown remote call \"" + name + "\" ignored");
  }
}

void OnlineWordPuzzleManager::PlayerReady() {
  if (ui_onlineCrosswordPanel) ui_onlineCrosswordPanel->ShowOpponentStake(Stake());
  vorlenLuncher->ready_p2 = true;
}

void OnlineWordPuzzleManager::RequestCrossword() {
  // The other side refused the published crossword: only the client that makes the crossword
  // of this match answers.
  auto* client = vorlenLuncher->client.get();
  if (!client || !client->InRoom() || client->IsMasterClient()) return;
  // Counted per match set-up (ReadyGame starts the count again).
  if (++crosswordRequests_ > 5) {
    if (crosswordRequests_ == 6) Log::Error("online: the other player refused five crosswords in a row; no more are made");
    return;
  }
  CreateGame();
}

puzzle::BoardWordPtr OnlineWordPuzzleManager::BoardWordAt(const std::vector<std::pair<int, int>>& cells) const {
  if (!OnlineCrossword || cells.empty()) return nullptr;
  for (const auto& w : localFinished_ ? finishedWords_ : OnlineCrossword->boardWords) {
    if (!w || w->tiles.size() != cells.size()) continue;
    bool all = true;
    for (const auto& t : w->tiles) {
      // Each cell of the word once: with equal counts, no cell can be given twice.
      if (!t || std::count(cells.begin(), cells.end(), std::make_pair(t->x, t->y)) != 1) {
        all = false;
        break;
      }
    }
    if (all) return w;
  }
  return nullptr;
}

int OnlineWordPuzzleManager::OpponentWordsOn(const std::vector<puzzle::BoardWordPtr>& words) const {
  int n = 0;
  for (const auto& w : words) {
    if (!w || w->tiles.empty()) continue;
    n += std::all_of(w->tiles.begin(), w->tiles.end(), [this](const puzzle::WordTilePtr& t) {
      puzzle::BoardTile* tile = t && wpm ? wpm->TileAt(t->x, t->y) : nullptr;
      return tile && tile->onlineImage && tile->onlineImage->activeSelf();
    });
  }
  return n;
}

void OnlineWordPuzzleManager::RefuseWord(const std::string& jBoardWord, const std::string& why) const {
  if (wpm && wpm->gameTyp == GameTyp::realTime)
    Log::Error("UpdateGameStatus: otherPlayer boardWord:" + Cut(jBoardWord) + " gameTyp == GameTyp.realTime my crossword:" +
               (OnlineCrossword ? puzzle::LevelJson::Write(*OnlineCrossword) : std::string()) + " (" + why + ")");
  else
    Log::Error("UpdateGameStatus: refused the opponent's word " + Cut(jBoardWord) + " (" + why + ")");
}

void OnlineWordPuzzleManager::UpdateGameStatus(const std::string& jBoardWord) {
  if (!wpm) return;
  const bool race = wpm->gameTyp == GameTyp::realTime;
  // After this client finished a race, the opponent's words still mark the board until the
  // end panel shows: it may have finished at the same moment (a draw), its last words on the
  // way when this EndGame went out.
  const bool afterFinish = race && localFinished_ && !(wpm->EndGamePanels && wpm->EndGamePanels->activeSelf());
  if (vorlenLuncher->endGame && !afterFinish) return;
  if (!race && wpm->gameTyp != GameTyp::turnBase) return;
  // The word must be one board word of this crossword, all of it and nothing else, that the
  // opponent may still light: in a race one it has not lit yet, in a duel one nobody has lit,
  // sent in the opponent's own turn.
  int boardSize = OnlineCrossword ? OnlineCrossword->boardSize : 0;
  std::vector<std::pair<int, int>> cells;
  std::string error;
  puzzle::BoardWordPtr word;
  auto tileOn = [this](const puzzle::WordTilePtr& t, bool opponent) {
    puzzle::BoardTile* tile = wpm->TileAt(t->x, t->y);
    if (!tile) return false;
    if (opponent) return tile->onlineImage && tile->onlineImage->activeSelf();
    return tile->isLit();
  };
  if (jBoardWord.size() > kMaxCallArgument) {
    error = "too long";
  } else if (!puzzle::BoardWordPayload::Read(jBoardWord, boardSize, cells, error)) {
  } else if (!(word = BoardWordAt(cells))) {
    error = "not the cells of one board word";
  } else if (race) {
    if (std::all_of(word->tiles.begin(), word->tiles.end(), [&](const auto& t) { return tileOn(t, true); }))
      error = "a word the opponent lit already";
  } else if (!ai_Player && !peerTurn_) {
    error = "sent out of the opponent's turn";
  } else {
    // Lit here already, or waiting to be lit (the queue holds copies on the same cells).
    auto queued = [&](const puzzle::BoardWordPtr& w) {
      return w->word == word->word && w->tiles.front()->x == word->tiles.front()->x &&
             w->tiles.front()->y == word->tiles.front()->y;
    };
    if (word->isOn || std::all_of(word->tiles.begin(), word->tiles.end(), [&](const auto& t) { return tileOn(t, false); }) ||
        std::any_of(incomingWords_.begin(), incomingWords_.end(), queued))
      error = "a word lit already";
  }
  if (!error.empty()) {
    RefuseWord(jBoardWord, error);
    return;
  }
  if (race) {
    for (const auto& t : word->tiles)
      if (puzzle::BoardTile* tile = wpm->TileAt(t->x, t->y); tile && tile->onlineImage) tile->onlineImage->SetActive(true);
    if (ui_onlineGame && !localFinished_) ui_onlineGame->UpdataProgress(false);
    return;
  }
  // New tiles (no coin) on the word's cells, in the word's order.
  std::vector<puzzle::WordTilePtr> tiles;
  for (const auto& t : word->tiles) tiles.push_back(std::make_shared<puzzle::WordTile>(t->x, t->y));
  auto lit = std::make_shared<puzzle::BoardWord>(tiles);
  lit->word = word->word;
  // While this board is still being set up, the item's first place is yet to be chosen, and
  // it waits for the back action: the word is held until then (LightIncomingWords).
  // Neither while words are being lit: an item collected meanwhile waits for the back action
  // to take its new place, which must come before the next word.
  if (!SettingUp() && !engine::Routines::IsRunning(incomingRoutine_)) wpm->ingameBackEnable = false;
  // The opponent's words are lit one after the other, each with the item placed anew before
  // the next, as they were on the opponent's board: both boards then score the same.
  incomingWords_.push_back(lit);
  if (!engine::Routines::IsRunning(incomingRoutine_)) {
    incomingRoutine_ = StartRoutine(LightIncomingWords());
    turnOnBoardWord = incomingRoutine_;
  }
}

engine::Routine OnlineWordPuzzleManager::ItemPlacedAnew(engine::Vec2 collectedAt) {
  // The collection ends when the item has shrunk away (its handle is cleared then); the board
  // then chooses the new place once the back action is free (bounded: a board with no unlit
  // tile left has no new place).
  const double until = engine::Time::time() + 5;
  co_await engine::While([this, until] { return wpm->collectObjective != 0 && conected && engine::Time::time() < until; }, until);
  for (int frames = 0; frames < 30 && wpm->woodPlace.x == collectedAt.x && wpm->woodPlace.y == collectedAt.y; ++frames)
    co_await engine::NextFrame();
}

bool OnlineWordPuzzleManager::SettingUp() const {
  return wpm && wpm->initTurnBaseMode != 0 && engine::Routines::IsRunning(wpm->initTurnBaseMode);
}

engine::Routine OnlineWordPuzzleManager::LightIncomingWords() {
  // The other side may start a few seconds earlier: its first words wait until this board has
  // put the item in its first place, which both boards choose on the same empty board.
  co_await engine::While([this] { return SettingUp(); });
  while (!incomingWords_.empty()) {
    puzzle::BoardWordPtr word = incomingWords_.front();
    incomingWords_.pop_front();
    wpm->ingameBackEnable = false;
    const engine::Vec2 item = wpm->woodPlace;
    co_await TurnOnBoardWord(word);
    turnOnBoardWord = incomingRoutine_;
    bool hit = false;
    for (const auto& t : word->tiles) hit = hit || (t->x == static_cast<int>(item.x) && t->y == static_cast<int>(item.y));
    // A collected item takes its new place on this board as it stands now, before the next
    // word (the other side chose it so: its letters wait for that place).
    if (hit) co_await ItemPlacedAnew(item);
  }
  turnOnBoardWord = 0;
  incomingRoutine_ = 0;
}

engine::Routine OnlineWordPuzzleManager::TurnOnBoardWord(puzzle::BoardWordPtr word) {
  co_await wpm->TurnOnWordBoard(word, wpm->tileSpawnPoint, false);
  auto words = wpm->currentLevel ? wpm->currentLevel->boardWords : std::vector<puzzle::BoardWordPtr>{};
  if (ai_Player) {
    wpm->CheckCrosswordCondition(words);
  } else {
    std::vector<puzzle::BoardWordPtr> off;
    wpm->CheckBoardWords(words, off);
  }
  turnOnBoardWord = 0;
  wpm->ingameBackEnable = true;
}

void OnlineWordPuzzleManager::OpponentTurnOverdue() {
  StopRoutine(turnOverdue);
  turnOverdue = StartRoutine([](OnlineWordPuzzleManager* self) -> engine::Routine {
    const int serial = self->wpm ? self->wpm->puzzleSerial : 0;
    co_await engine::RealSeconds(self->turnGraceSeconds);
    self->turnOverdue = 0;
    auto* w = self->wpm;
    if (!w || w->puzzleSerial != serial || w->gameTyp != GameTyp::turnBase || w->myTurn || self->vorlenLuncher->endGame)
      co_return;
    Log::Warning("online: the opponent's turn ran out " + std::to_string(static_cast<int>(self->turnGraceSeconds)) +
                 " s ago and its turn never came back; the duel ends on the scores here");
    self->EndGame();
  }(this));
}

void OnlineWordPuzzleManager::ChangeTurn() {
  StopRoutine(turnOverdue);
  turnOverdue = 0;
  if (!wpm || wpm->gameTyp != GameTyp::turnBase || vorlenLuncher->endGame) return;
  // The opponent's words after this one are out of its turn, even while this side is still
  // lighting the last of them.
  peerTurn_ = false;
  // The turn comes after the opponent's last word has been lit and scored here, so both sides
  // light and score the same tiles in the same order.
  StartRoutine([](OnlineWordPuzzleManager* self) -> engine::Routine {
    co_await engine::While([self] { return self->SettingUp() || self->Revealing(); });
    if (self->vorlenLuncher->endGame || self->wpm->gameTyp != GameTyp::turnBase) co_return;
    self->turnPassed_ = false;
    if (self->ui_onlineGame) self->ui_onlineGame->TurnHandedOver(false);
    Log::Info("online: the turn is taken");
    self->wpm->SetTurn(true);
  }(this));
}

// The verdicts of the other side come only as the answer to this client's finish (it lit the
// last word and sent EndGame): one that arrives before is refused, so a peer cannot end a
// running match with a result of its own. The result is always this board's: in a race the
// answer to this client's finish is a win (only OpenWinPanel answers it), in a duel the
// scores as counted here decide, and a verdict that says otherwise is refused.
void OnlineWordPuzzleManager::RefuseVerdict(const std::string& message) {
  if (verdictRefused_) return;
  verdictRefused_ = true;
  Log::Error("online: " + message + " (later verdicts of this match that disagree are refused silently)");
}
bool OnlineWordPuzzleManager::VerdictExpected(const char* verdict) {
  if (vorlenLuncher->endGame && localFinished_) return true;
  RefuseVerdict(std::string("a verdict (") + verdict + ") before this client finished was refused");
  return false;
}
void OnlineWordPuzzleManager::OpenWinPanel() {
  if (!VerdictExpected("win")) return;
  if (wpm && wpm->gameTyp == GameTyp::turnBase) StartRoutine(LocalVerdict("win"));
  else StartRoutine(OpenEndGamePanel(true, false));
}
void OnlineWordPuzzleManager::OpenLosePanel() {
  if (!VerdictExpected("lose")) return;
  if (wpm && wpm->gameTyp == GameTyp::turnBase) StartRoutine(LocalVerdict("lose"));
  else RefuseVerdict("a loss announced for a race this client finished first was refused");
}
void OnlineWordPuzzleManager::OpenEvenPanel() {
  if (!VerdictExpected("even")) return;
  if (wpm && wpm->gameTyp == GameTyp::turnBase) StartRoutine(LocalVerdict("even"));
  else RefuseVerdict("a draw announced for a race this client finished first was refused");
}

engine::Routine OnlineWordPuzzleManager::LocalVerdict(std::string announced) {
  // Every word already received is lit and scored first (not only the one being shown).
  co_await engine::While([this] { return Revealing(); });
  int p1 = UI_OnlineGame::p1_score(), p2 = UI_OnlineGame::p2_score();
  std::string mine = p1 > p2 ? "win" : p1 < p2 ? "lose" : "even";
  if (mine != announced)
    RefuseVerdict("the judge announced " + announced + " but the scores here (" + std::to_string(p1) + " to " +
                  std::to_string(p2) + ") say " + mine + "; the scores here stand");
  co_await OpenEndGamePanel(mine == "win", mine == "even");
}

void OnlineWordPuzzleManager::RematchChat() {
  if (ui_onlineCrosswordPanel) ui_onlineCrosswordPanel->ShowRematchChat(true);
}

void OnlineWordPuzzleManager::ReciveEmoji(int emojiIndex) {
  if (emojiManager) emojiManager->ShowEmoji(false, emojiIndex);
}

void OnlineWordPuzzleManager::OnPlayerLeftRoom() {
  StopRoutine(readyGame);
  readyGame = 0;
  if (wpm) {
    wpm->StopRoutine(wpm->turnTime);
    wpm->turnTime = 0;
    wpm->StopRoutine(wpm->initTurnBaseMode);
    wpm->initTurnBaseMode = 0;
  }
  if (vorlenLuncher->ready_p1 && vorlenLuncher->ready_p2) {
    // A forfeit: nobody else is coming, so neither the wait nor the AI fall-back may go on.
    vorlenLuncher->StopRoutine(vorlenLuncher->waitForPlayer);
    vorlenLuncher->waitForPlayer = 0;
    StopRoutine(aiFallBack);
    aiFallBack = 0;
    if (ui && ui->popupManager) ui->popupManager->CloseAll();
    if (ui && ui->currentState != shell::UIState::InGame) {
      ui->Switch(shell::UIState::InGame);
      if (wpm) wpm->StartGame(GameTyp::realTime, std::make_shared<puzzle::Level>(-2), [] {});
      ReportDesign(gameModeInfo.modeName + "Start");
    }
    StartRoutine(OpenEndGamePanel(true, false));
  }
  vorlenLuncher->ready_p2 = false;
  if (ui_onlineCrosswordPanel) {
    ui_onlineCrosswordPanel->ShowRematchChat(false);
    ui_onlineCrosswordPanel->HideRematchButton();
  }
}

// ---------------- the end ----------------

void OnlineWordPuzzleManager::RealTimeDone() {
  if (!vorlenLuncher->endGame) {
    localFinished_ = true;
    finishedWords_ = OnlineCrossword ? OnlineCrossword->boardWords : std::vector<puzzle::BoardWordPtr>{};
    vorlenLuncher->endGame = true;
    if (ai_Player) EndGame();
    else Send("EndGame");
  }
  auto* client = vorlenLuncher->client.get();
  if (connection && client && client->InRoom()) client->SetRoomProperties({{"Crossword", ""}});
  else OnlineCrossword = std::make_shared<puzzle::Level>(-2);
}

void OnlineWordPuzzleManager::TurnBaseDone() {
  if (wpm) {
    wpm->StopRoutine(wpm->turnTime);
    wpm->turnTime = 0;
  }
  if (!vorlenLuncher->endGame) {
    localFinished_ = true;
    vorlenLuncher->endGame = true;
    if (ai_Player) EndGame();
    else Send("EndGame");
  }
  auto* client = vorlenLuncher->client.get();
  if (connection && client && client->InRoom()) client->SetRoomProperties({{"Crossword", ""}});
  else OnlineCrossword = std::make_shared<puzzle::Level>(-2);
}

void OnlineWordPuzzleManager::EndGame() {
  if (!wpm) return;
  const std::string& mode = gameModeInfo.modeName;
  if (wpm->gameTyp == GameTyp::realTime) {
    if (ai_Player) {
      StartRoutine(OpenEndGamePanel(!ai_win, false));
      if (ai_win) ReportProgression("Complete", "PA_" + mode + "_Win");
      else ReportProgression("Fail", "PA_" + mode + "_Lose");
    } else {
      // The opponent says it lit every word. Believe it only when this board agrees: the
      // opponent's own marks cover every board word here too (a draw when this client
      // finished as well).
      const bool finishedHere = vorlenLuncher->endGame && localFinished_;
      const std::vector<puzzle::BoardWordPtr> none;
      const auto& words = finishedHere ? finishedWords_ : OnlineCrossword ? OnlineCrossword->boardWords : none;
      int total = static_cast<int>(words.size());
      int theirs = OpponentWordsOn(words);
      if (total == 0 || theirs < total) {
        Log::Error("online: the opponent's EndGame refused: it lit " + std::to_string(theirs) + " of " +
                   std::to_string(total) + " words here");
        return;
      }
      if (vorlenLuncher->endGame) {
        StartRoutine(OpenEndGamePanel(false, true));
        return;
      }
      vorlenLuncher->endGame = true;
      StartRoutine(OpenEndGamePanel(false, false));
      Send("OpenWinPanel");
    }
  } else if (wpm->gameTyp == GameTyp::turnBase) {
    wpm->StopRoutine(wpm->turnTime);
    wpm->turnTime = 0;
    vorlenLuncher->endGame = true;
    StartRoutine(EndTurnBaseGame());
  }
}

engine::Routine OnlineWordPuzzleManager::EndTurnBaseGame() {
  // The judge counts every word that reached it before EndGame: the whole queue of the
  // opponent's words is lit and scored first, not only the one being shown.
  co_await engine::While([this] { return Revealing(); });
  int p1 = UI_OnlineGame::p1_score(), p2 = UI_OnlineGame::p2_score();
  const std::string& mode = gameModeInfo.modeName;
  if (p1 > p2) {
    StartRoutine(OpenEndGamePanel(true, false));
    if (ai_Player) ReportProgression("Fail", "PA_" + mode + "_Lose");
    else Send("OpenLosePanel");
  } else if (p1 < p2) {
    StartRoutine(OpenEndGamePanel(false, false));
    if (ai_Player) ReportProgression("Complete", "PA_" + mode + "_Win");
    else Send("OpenWinPanel");
  } else {
    StartRoutine(OpenEndGamePanel(false, true));
    if (ai_Player) ReportProgression("Undefined", "PA_" + mode + "_Even");
    else Send("OpenEvenPanel");
  }
}

engine::Routine OnlineWordPuzzleManager::OpenEndGamePanel(bool win, bool even) {
  if (!wpm || (wpm->EndGamePanels && wpm->EndGamePanels->activeSelf())) co_return;
  if (wpm->EndGamePanels) wpm->EndGamePanels->SetActive(true);
  if (emojiManager) emojiManager->InGameInitialize();
  vorlenLuncher->ready_p1 = vorlenLuncher->ready_p2 = false;
  disconected = true;
  conected = false;
  vorlenLuncher->endGame = true;
  // However the match ended, the stake is settled here: no pay-back afterwards.
  StopRoutine(payBack);
  payBack = 0;
  charged_ = false;
  const std::string& mode = gameModeInfo.modeName;
  lastResult = win ? "win" : even ? "even" : "lose";
  ++matchesEnded;
  Log::Info("online: match " + mode + " ended: " + lastResult);
  if (win) {
    shell::PortsOf(ui).competitions().CheckChallengeWinConditions(mode, 1);
    int reward = gameModeInfo.reward();
    core::GameManager::source_online_win_magic += reward;
    if (gm) gm->AddMagic(reward);
    ReportResource(true, "Magic", reward, gameModeInfo.costType == "Coin" ? "Woodden_Online_Vs_Mode" : "Online_Vs_Mode",
                   gameModeInfo.costType == "Coin" ? "Woodden_Online_Vs_Mode" : "Online_Vs_Mode");
  } else if (even) {
    if (gameModeInfo.costType == "Coin") {
      int fee = onlineCoinFee;
      core::GameManager::source_online_coin += fee;
      if (gm) gm->AddGoldCoin(fee);
      ReportResource(true, "Coin", fee, "Online_Vs_Mode", "Online_Vs_Mode");
    } else {
      int cost = gameModeInfo.cost();
      core::GameManager::source_online_even_magic += cost;
      if (gm) gm->AddMagic(cost);
      ReportResource(true, "Magic", cost, "Online_Vs_Mode", "Online_Vs_Mode");
    }
  }
  if (win && !even) wpm->endLevel = true;
  if (host) host->ReplaceCharacter();
  auto show = [](engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
  };
  show(wpm->levelsToSaesonObj, false);
  show(wpm->levelTextLbl_Obj, false);
  show(wpm->ChallengeText_Obj, false);
  engine::GameObject* onlineText = ui_onlineGame ? ui_onlineGame->onlineText_Obj : nullptr;
  engine::GameObject* evenText = ui_onlineGame ? ui_onlineGame->evenPanelText_obj : nullptr;
  show(onlineText, true);
  show(wpm->timeupText_obj, false);
  if (wpm->loseLevel) wpm->loseLevel->setText(texts::kEndedShaped);
  co_await wpm->ClearBoard();
  if (host) host->PlaySound(win ? "winPopup" : even ? "evenPopup" : "loosePopup");
  if (wpm->levelNo) wpm->levelNo->gameObject().SetActive(false);
  if (ui && ui->popupManager) ui->popupManager->CloseAll();
  if (win) {
    show(wpm->winPanel, true);
    int points = host ? host->GiftHallAddPoint(mode) : -1;
    bool shown = false;
    if (host) host->UpdateGiftHallPoint(points, [&shown] { shown = true; });
    co_await engine::Until([&shown] { return shown; });
    // The bird cheers once it is in view (bounded: a scene without it goes on).
    const double until = engine::Time::time() + 2;
    co_await engine::Until([this, until] {
      return !wpm->birdAniamton || wpm->birdAniamton->gameObject().activeInHierarchy() || engine::Time::time() > until;
    }, until);
    co_await engine::NextFrame();
    if (wpm->birdAniamton) wpm->birdAniamton->SetTrigger("Win");
    if (host) host->PlaySound("winVocal");
  } else {
    show(even ? evenText : wpm->loosPanelText_obj, true);
    show(wpm->timeUpPanel, true);
    co_await engine::NextFrame();
  }
  if (ui_onlineGame) ui_onlineGame->ShowResult(lastResult);
  co_await engine::Seconds(tmeUpPanelTime);
  if (host) host->HideGiftHallPoint();
  show(wpm->winPanel, false);
  show(wpm->timeUpPanel, false);
  show(onlineText, false);
  show(wpm->EndGamePanels, false);
  show(wpm->loosPanelText_obj, false);
  show(evenText, false);
  show(wpm->timeupText_obj, true);
  if (ui_onlineGame) ui_onlineGame->ShowResult("");
  if (ui) ui->Switch(shell::UIState::MainMenu);
  if (ui_onlineCrosswordPanel) ui_onlineCrosswordPanel->OpenRematcPanel();
}

engine::Routine OnlineWordPuzzleManager::Rematch() {
  co_await engine::Until([this] { return vorlenLuncher->ready_p1 && vorlenLuncher->ready_p2; });
  ai_win = false;
  if (ui_onlineCrosswordPanel) {
    ui_onlineCrosswordPanel->HideRematchButton();
    ui_onlineCrosswordPanel->ShowOpponentStake(Stake());
  }
  auto* client = vorlenLuncher->client.get();
  if (!(client && client->InRoom() && client->IsMasterClient()) || ai_Player) CreateGame();
  if (ui_onlineCrosswordPanel) ui_onlineCrosswordPanel->StartFindPlayer();
  if (ai_Player) ReportProgression("Start", "PA_" + gameModeInfo.modeName + "_Start");
  StopRoutine(readyGame);
  readyGame = StartRoutine(ReadyGame());
  C_Rematch = 0;
}

}  // namespace online
