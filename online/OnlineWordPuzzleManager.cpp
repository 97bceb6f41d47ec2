/*
 * Takes the player from the online button to a running match and holds the money side of it.
 * InitOnlineGame reads the settings and connects, SelectGame compares the balance and joins a
 * room, WaitForOtherPlayer waits for a peer or lets AIFallBack bring in the computer, and
 * ReadyGame charges the stake and waits for an accepted crossword before StartGame opens the
 * board. The steps meet through shared state more than through direct calls: ready_p1, ready_p2
 * and endGame on the launcher, the room property "Crossword", and the flags ai_Player, connection
 * and charged_.
 */
#include "online/OnlineWordPuzzleManager.h"

#include <algorithm>
#include <random>

#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "online/AIPlyer.h"
#include "online/EmojiManager.h"
#include "online/OnlineNotices.h"
#include "online/OnlineVorlenLuncher.h"
#include "online/UI_OnlineCrosswordPanel.h"
#include "online/UI_OnlineGame.h"
#include "engine/ui/Widget.h"
#include "puzzle/Board.h"
#include "puzzle/GameplayHost.h"
#include "puzzle/LevelCreator.h"
#include "puzzle/LevelJson.h"
#include "puzzle/WordPuzzleManager.h"
#include "shell/PopupManager.h"
#include "puzzle/TutorialManager.h"
#include "shell/UIManager.h"

namespace online {

using engine::Log;
using puzzle::GameTyp;

OnlineWordPuzzleManager* OnlineWordPuzzleManager::instance = nullptr;

namespace {
// Seeded once, on first use, and then shared by later draws. The generator has no lock, so it
// relies on the main-thread rule.
std::mt19937& Rng() {
  static std::mt19937 rng{std::random_device{}()};
  return rng;
}
}  // namespace

OnlineWordPuzzleManager::OnlineWordPuzzleManager() = default;
// Clears the pointer only while it still names this object, so destroying an old controller after
// a new one woke up leaves the new one registered.
OnlineWordPuzzleManager::~OnlineWordPuzzleManager() {
  if (instance == this) instance = nullptr;
}
void OnlineWordPuzzleManager::Awake() { instance = this; }
void OnlineWordPuzzleManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// Needs both the in-game screen and an online game type: a campaign puzzle shows the same screen,
// and gameTyp alone says nothing about what is on show. OnRemoteCall holds early words and turn
// changes while this is false.
bool OnlineWordPuzzleManager::inMatch() const {
  if (!ui || !wpm) return false;
  return ui->currentState == shell::UIState::InGame &&
         (wpm->gameTyp == GameTyp::realTime || wpm->gameTyp == GameTyp::turnBase);
}

void OnlineWordPuzzleManager::FitBoardToMatch(bool match) {
  // Between the cards' row (the banner, the timer and an emoji's balloon end near y 405) and
  // the built word above the wheel (near y -50).
  static constexpr float kMatchBoardSide = 450, kMatchBoardY = 178;
  engine::ui::Widget* area = wpm && wpm->board ? wpm->board->boardWidget : nullptr;
  // A repeated call with the same value must do nothing: a second `true` would save the 450 by 450
  // match size as the campaign's, and the real one would be lost.
  if (!area || match == boardFitted_) return;
  engine::GameObject& board = area->gameObject();
  if (match) {
    campaignBoardSize_ = area->size();
    campaignBoardAt_ = board.localPosition();
    area->setSize({kMatchBoardSide, kMatchBoardSide});
    board.setLocalPosition({campaignBoardAt_.x, kMatchBoardY});
  } else {
    area->setSize(campaignBoardSize_);
    board.setLocalPosition(campaignBoardAt_);
  }
  boardFitted_ = match;
}

// Computed anew on each call, not remembered from the charge. PayBack therefore returns the right
// sum only while gameModeInfo and the stored fee are what they were when ReadyGame took the stake.
int OnlineWordPuzzleManager::Stake() const {
  return gameModeInfo.costType == "Magic" ? gameModeInfo.cost() : onlineCoinFee.get();
}

// Dropped silently against the computer or without a client, so callers need no check of their own
// when a message is merely unneeded.
void OnlineWordPuzzleManager::Send(const std::string& name, const std::string& argument) {
  if (ai_Player || !vorlenLuncher || !vorlenLuncher->client) return;
  vorlenLuncher->client->SendToOthers(name, argument);
}

void OnlineWordPuzzleManager::ReportDesign(const std::string& name) {
  if (host) host->DesignEvent(name);
}
// `source` is true for currency gained and false for currency spent; a returned stake is sent as
// spending with a negative amount.
void OnlineWordPuzzleManager::ReportResource(bool source, const std::string& currency, int amount,
                                             const std::string& itemType, const std::string& itemId) {
  if (host) host->ResourceEvent(source, currency, amount, itemType, itemId);
}
void OnlineWordPuzzleManager::ReportProgression(const std::string& status, const std::string& name) {
  if (host) host->ProgressionEvent(status, name, 0);
}

std::string OnlineWordPuzzleManager::NickName() const {
  std::string name = engine::Prefs::GetString("name", "");
  if (!name.empty()) return name;
  std::string id = engine::Prefs::GetString("client_id", "");
  // Half of the id, rounded down: "abcdefg" gives "Guest_abc", and a missing id gives just
  // "Guest_".
  return "Guest_" + id.substr(0, id.size() / 2);
}

// ---------------- set-up ----------------

void OnlineWordPuzzleManager::InitOnlineGame() {
  bool feeRead = false;
  if (gm) {
    if (auto c = gm->appConfig.DataBool("connection")) {
      // Without the "connection" setting the member keeps its earlier value, and the fee setting
      // is not looked at either, so the fee falls back to 200 below.
      connection = *c;
      if (auto fee = gm->appConfig.DataInt("online_fee")) {
        onlineCoinFee = static_cast<int>(*fee);
        feeRead = true;
      }
    }
  }
  if (!feeRead) onlineCoinFee = 200;
  // The first visit ends with the tutorial; connecting happens on a later call, once the tutorial
  // counts as done.
  if (auto* ui = shell::UIManager::instance; ui && ui->tutorialManager && !puzzle::TutorialManager::Done("onlineGame")) {
    ui->ShowTutorial(puzzle::TutorialType::onlineGame);
    return;
  }
  ShowWaiting(*this, texts::kPleaseWait);
  // With no remote service to reach, the internet check is pointless and is skipped, so the mode
  // also opens offline.
  bool localService = !connection || !vorlenLuncher || vorlenLuncher->client == nullptr;
  if (!localService && !core::Utils::IsConnected() && !serverIsLocal) {
    Notice(*this, texts::kCheckInternet);
    return;
  }
  // Set before Connect because SetPlayerInfo later hands this name to the client.
  P1Name = NickName();
  if (ui_onlineCrosswordPanel) ui_onlineCrosswordPanel->InitSelectGame(tempGameconfig);
  if (connection && vorlenLuncher) vorlenLuncher->Connect();
  else OpenOnlineGamePanel();
}

void OnlineWordPuzzleManager::OpenOnlineGamePanel() {
  HideWaiting(*this);
  if (ui_onlineCrosswordPanel) ui_onlineCrosswordPanel->OpenOnlineSelectPanel();
}

// Only compares the balance; nothing is deducted until ReadyGame. A mode whose cost type is
// neither "Coin" nor "Magic" is ignored.
void OnlineWordPuzzleManager::SelectGame(const GameModeInfo& mode) {
  if (mode.costType == "Coin") {
    if (!core::GameManager::CanPayGoldPrice(onlineCoinFee, false, 0)) {
      if (ui && ui->popupManager) ui->popupManager->OpenPopup(shell::PopupType::noMoney);
      return;
    }
  } else if (mode.costType == "Magic") {
    if (!core::GameManager::CanPayMagicPrice(mode.cost(), false, 0)) {
      if (ui && ui->popupManager) ui->popupManager->OpenPopup(shell::PopupType::noMagic);
      return;
    }
  } else {
    return;
  }
  // Stored only after the checks, so a mode the player cannot afford leaves the previous choice in
  // place. The stake, the crossword's size and the validation all read it from here.
  gameModeInfo = mode;
  if (ui_onlineCrosswordPanel) ui_onlineCrosswordPanel->OpenStartGamePanel();
  // Nickname and properties are set before the join starts, so they are in place when the room is
  // entered.
  SetPlayerInfo();
  if (vorlenLuncher) {
    // The join routine runs on the launcher, so it must be stopped there too; a second choice
    // replaces a join still under way.
    vorlenLuncher->StopRoutine(joinRoom);
    joinRoom = vorlenLuncher->StartRoutine(vorlenLuncher->JoinRoom(mode.modeName, mode.gameType, mode.maxPlayer));
  }
}

void OnlineWordPuzzleManager::SetPlayerInfo() {
  shell::UIManager::ScenePorts().economy().CosmeticSave();
  std::string cosmetic = engine::Prefs::GetString("cosmetics", "{}");
  if (!vorlenLuncher || !vorlenLuncher->client) return;
  const std::string version = gm ? gm->online_version : std::string("1.0.0.1");
  vorlenLuncher->client->SetNickname(P1Name);
  vorlenLuncher->client->SetLocalProperties({{"cosmetic", cosmetic}, {"gameVersion", version}});
}

// The result arrives in a callback, possibly after the room has changed, so the conditions for
// publishing are tested there and not here. The mode is captured by value so that a later choice
// cannot alter the request being checked.
void OnlineWordPuzzleManager::CreateGame() {
  if (!levelCreator) return;
  GameModeInfo mode = gameModeInfo;
  levelCreator->CreatCrossWordFromBoard(
      std::make_shared<puzzle::Level>(-2), GameTyp::realTime, mode.minWordSize, mode.boardSize, mode.horoofNo,
      mode.minValidWordsNo, mode.minBoardWordsNo, [this, mode](std::shared_ptr<puzzle::Level> made) {
        auto* client = vorlenLuncher ? vorlenLuncher->client.get() : nullptr;
        if (!made) return;
        if (connection && (!client || !client->InRoom())) return;
        // A mode with 6 wheel letters drops a crossword made with 5: ValidateCrossword would
        // refuse it on both sides anyway.
        if (static_cast<int>(made->Horoof.size()) != mode.horoofNo) {
          Log::Warning("online: a crossword with " + std::to_string(made->Horoof.size()) + " letters was dropped");
          return;
        }
        puzzle::Level copy(*made);
        level = puzzle::LevelJson::Write(copy);
        if (connection) {
          auto it = client->RoomProperties().find("Crossword");
          // A crossword already in the room stands. This is why ReadyGame blanks the property
          // before it asks for a replacement.
          if (it != client->RoomProperties().end() && !it->second.empty()) return;
          // The joiner makes the crossword, so the master stays out, except against the computer,
          // where there is no joiner to do it.
          if (client->IsMasterClient() && !ai_Player) return;
          client->SetRoomProperties({{"Crossword", level}});
        } else {
          OnlineCrossword = std::make_shared<puzzle::Level>(copy);
        }
      });
}

engine::Routine OnlineWordPuzzleManager::WaitForOtherPlayer() {
  StopRoutine(aiFallBack);
  aiFallBack = 0;
  bool aiAllowed = true;
  // A "pa_def" of 0 turns the computer opponent off; a missing setting leaves it allowed.
  if (gm)
    if (auto pa = gm->appConfig.DataInt("pa_def")) aiAllowed = *pa != 0;
  if (aiAllowed) {
    std::uniform_real_distribution<float> wait(min_findPlayerTimeOut, max_findPlayerTimeOut);
    const float seconds = wait(Rng());
    Log::Info("online: waiting for an opponent, at most " + std::to_string(seconds) + " s");
    aiFallBack = core::Utils::TimerStart(this, seconds, [this] {
      aiFallBack = 0;
      AIFallBack();
    });
  } else {
    Log::Info("online: waiting for another player only");
  }
  // Two things can end this wait: the peer's PlayerReady call, or AIFallBack calling PlayerReady
  // for the computer. The fall-back timer is not stopped when a peer comes first; AIFallBack
  // returns at once when ready_p2 is set.
  co_await engine::Until([this] { return vorlenLuncher->ready_p2; });
  if (!ai_Player) Send("PlayerReady");
  StopRoutine(readyGame);
  readyGame = StartRoutine(ReadyGame());
}

void OnlineWordPuzzleManager::AIFallBack() {
  auto* client = vorlenLuncher->client.get();
  if (connection && (!client || !client->InRoom())) return;
  if (vorlenLuncher->ready_p2) return;
  auto computerComes = [this] {
    // Set before the two calls below: CreateGame's callback lets a master publish only with this
    // flag, and WaitForOtherPlayer reads it to decide whether to send PlayerReady.
    ai_Player = true;
    CreateGame();
    PlayerReady();
    ReportProgression("Start", "PA_" + gameModeInfo.modeName + "_Start");
  };
  if (!connection) {
    computerComes();
    return;
  }
  // The room is closed and the computer takes the free place in one step, only while nobody
  // has come in: a joiner who got in first plays this player, never a player who thinks it
  // plays the computer.
  std::weak_ptr<const void> alive = gameObject().lifetime();
  // Remembered because the answer may come after the player has left and joined elsewhere; the
  // name then differs and the computer does not enter the new room.
  const std::string room = client->roomName();
  client->CloseIfAlone([this, alive, room, computerComes](bool closed) {
    // Tested before any member is touched, since the controller may have been destroyed while the
    // request was out.
    if (!engine::Alive(alive)) return;
    auto* now = vorlenLuncher->client.get();
    if (!closed) {
      Log::Info("online: a player came in before the computer; the match is against the player");
      return;
    }
    if (!now || !now->InRoom() || now->roomName() != room || vorlenLuncher->ready_p2 || !vorlenLuncher->ready_p1) return;
    computerComes();
  });
}

// Order matters: the stake is taken first, then the crossword is awaited, with the pay-back timer
// covering that wait. The routine ends in StartGame, or early when the stake cannot be paid.
engine::Routine OnlineWordPuzzleManager::ReadyGame() {
  // From here on OnRemoteCall keeps a faster opponent's words and turn changes for StartGame to
  // replay.
  vorlenLuncher->endGame = false;
  crosswordRequests_ = 0;
  bool armPayBack = false;
  if (gm)
    if (auto pb = gm->appConfig.DataInt("pay_back")) armPayBack = *pb != 0;
  StopRoutine(payBack);
  payBack = 0;
  // Started only when "pay_back" is set and not 0. If no usable crossword has come within 20
  // seconds, PayBack leaves the room and returns the stake.
  if (armPayBack) payBack = core::Utils::TimerStart(this, 20.0f, [this] {
      payBack = 0;
      PayBack();
    });
  // The stake: the balance was only compared when the mode was chosen, so a balance spent
  // meanwhile must not start a match that was never paid for.
  int stake = Stake();
  bool paid = false;
  if (gameModeInfo.costType == "Coin") {
    // Without a GameManager nothing can be charged, which counts as unpaid and stops the match.
    paid = gm && gm->PayGoldCoinPrice(stake, false, 0);
    if (paid) {
      core::GameManager::sink_online_coin += stake;
      ReportResource(false, "Coin", stake, "Online_Vs_Mode", "Online_Vs_Mode");
    }
  } else {
    paid = gm && gm->PayMagicPrice(stake, false, 0);
    if (paid) {
      core::GameManager::sink_online_magic += stake;
      ReportResource(false, "Magic", stake, "Online_Vs_Mode", "Online_Vs_Mode");
    }
  }
  // PayBack refunds only while this is set.
  charged_ = paid;
  if (!paid) {
    Log::Warning("online: the stake could not be paid; the match does not start");
    // Left running, the timer would later call PayBack and send the player back to the mode
    // selection.
    StopRoutine(payBack);
    payBack = 0;
    readyGame = 0;
    if (ui_onlineCrosswordPanel) ui_onlineCrosswordPanel->LeaveGame();
    if (ui && ui->popupManager)
      ui->popupManager->OpenPopup(gameModeInfo.costType == "Coin" ? shell::PopupType::noMoney : shell::PopupType::noMagic);
    co_return;
  }
  if (gm) gm->SaveOnline();
  co_await engine::Until([this] { return !ui_onlineCrosswordPanel || ui_onlineCrosswordPanel->waitForPlayerUI == 0; });
  auto* client = vorlenLuncher->client.get();
  while (true) {
    if (connection) {
      co_await engine::Until([client] {
        auto it = client->RoomProperties().find("Crossword");
        return it != client->RoomProperties().end() && !it->second.empty();
      });
    } else {
      // Offline there is no room property; CreateGame's callback replaces the empty placeholder
      // level, and its board words end the wait.
      co_await engine::Until([this] { return OnlineCrossword && !OnlineCrossword->boardWords.empty(); });
    }
    if (!connection) break;
    std::string text = client->RoomProperties().at("Crossword");
    auto read = puzzle::LevelJson::Read(text, "room property Crossword");
    std::string why = read ? "" : "it cannot be read";
    if (read && ValidateCrossword(*read, why)) {
      OnlineCrossword = std::make_shared<puzzle::Level>(*read);
      break;
    }
    // A crossword that cannot be played here: ask for another one.
    Log::Error("online: the room's crossword is refused (" + why + "); asking for a new one");
    // Blanked first, or CreateGame's callback would find a crossword in place and publish nothing.
    client->SetRoomProperties({{"Crossword", ""}});
    // The master asks the joiner, who makes the crosswords; the joiner, or a player facing the
    // computer, makes the new one itself.
    if (client->IsMasterClient() && !ai_Player) Send("RequestCrossword");
    else CreateGame();
    co_await engine::NextFrame();
  }
  StopRoutine(payBack);
  payBack = 0;
  readyGame = 0;
  StartGame();
}

bool OnlineWordPuzzleManager::ValidateCrossword(const puzzle::Level& lv, std::string& error) const {
  if (lv.boardWords.empty()) {
    error = "no board words";
    return false;
  }
  if (lv.boardSize != gameModeInfo.boardSize) {
    error = "board size " + std::to_string(lv.boardSize) + ", the mode has " + std::to_string(gameModeInfo.boardSize);
    return false;
  }
  if (static_cast<int>(lv.Horoof.size()) != gameModeInfo.horoofNo) {
    error = std::to_string(lv.Horoof.size()) + " wheel letters, the mode has " + std::to_string(gameModeInfo.horoofNo);
    return false;
  }
  if (!puzzle::LevelJson::ValidateBoardWords(lv.boardWords, lv.boardSize, error)) return false;
  // Each board word must be spelled by the wheel, each letter used at most once.
  for (const auto& w : lv.boardWords) {
    // A fresh copy of the wheel for each word: letters are used up within a word, not across
    // words. With a wheel of A, B, C, the word ABA fails at its second A, because the first one
    // was erased from the pool.
    std::vector<puzzle::Harf> pool = lv.Horoof;
    for (const auto& t : w->tiles) {
      puzzle::Harf h = puzzle::Harf::None;
      auto it = pool.end();
      if (puzzle::TryParseHarf(t->text, h)) it = std::find(pool.begin(), pool.end(), h);
      if (h == puzzle::Harf::None || it == pool.end()) {
        error = "the wheel does not spell \"" + w->word + "\"";
        return false;
      }
      pool.erase(it);
    }
  }
  return true;
}

void OnlineWordPuzzleManager::PayBack() {
  if (vorlenLuncher) vorlenLuncher->LeaveRoom();
  if (ui_onlineCrosswordPanel) ui_onlineCrosswordPanel->OpenOnlineSelectPanel();
  if (!charged_) return;
  // Cleared before the refund so the same stake cannot be returned twice.
  charged_ = false;
  int stake = Stake();
  if (gameModeInfo.costType == "Coin") {
    if (gm) gm->AddGoldCoin(stake);
    // Takes the spending back instead of booking income: a stake of 200 raises the counter by 200
    // in ReadyGame and lowers it by 200 here, for a net 0.
    core::GameManager::sink_online_coin -= stake;
    ReportResource(false, "Coin", -stake, "Online_Vs_Mode", "Online_Vs_Mode");
  } else {
    if (gm) gm->AddMagic(stake);
    core::GameManager::sink_online_magic -= stake;
    ReportResource(false, "Magic", -stake, "Online_Vs_Mode", "Online_Vs_Mode");
  }
  if (gm) gm->SaveOnline();
}

void OnlineWordPuzzleManager::StartGame() {
  if (ui && ui->currentState == shell::UIState::InGame) {
    Log::Error("OnlineWordPuzzleManager => StartGame call in UIState.InGame");
    ui->Back();
  }
  disconected = false;
  conected = true;
  if (host) host->ToggleShowBanner(false);
  // What the previous match left behind is cleared before the board starts: an old queued word or
  // a set turnPassed_ would otherwise carry over, and the latter would keep TurnPass from handing
  // over the first turn.
  lastResult.clear();
  incomingWords_.clear();
  StopRoutine(incomingRoutine_);
  incomingRoutine_ = 0;
  turnOnBoardWord = 0;
  StopRoutine(turnPassRoutine_);
  turnPassRoutine_ = 0;
  turnPassed_ = false;
  localFinished_ = false;
  verdictRefused_ = false;
  if (ui && ui->popupManager) ui->popupManager->ClosePopup(true);
  FitBoardToMatch(true);
  if (ui) ui->Switch(shell::UIState::InGame);
  auto* client = vorlenLuncher->client.get();
  // The master client draws who begins a duel; until then (and until the other side's
  // ChangeTurn when it draws this side) the turn is the master's.
  peerTurn_ = connection && client && !client->IsMasterClient();
  // Only the master reports, so a match between two players is counted once.
  if (!connection || (client && client->IsMasterClient())) {
    const std::string& n = gameModeInfo.modeName;
    if (n.find("TurnBase") != std::string::npos) {
      std::string stripped = n;
      // Removes each "TurnBase" (8 characters) from the name, so "TurnBaseSmall" is reported as
      // "TurnBase:Small".
      for (size_t p; (p = stripped.find("TurnBase")) != std::string::npos;) stripped.erase(p, 8);
      ReportDesign("TurnBase:" + stripped);
    } else {
      ReportDesign("RealTime:" + n);
    }
  }
  GameTyp typ;
  std::function<void()> done;
  if (gameModeInfo.gameType == "real_time") {
    typ = GameTyp::realTime;
    done = [this] { RealTimeDone(); };
  } else if (gameModeInfo.gameType == "turn_base") {
    typ = GameTyp::turnBase;
    done = [this] { TurnBaseDone(); };
  } else {
    return;
  }
  if (ui_onlineGame) ui_onlineGame->SetOnlineVsMode(typ);
  if (wpm) wpm->StartGame(typ, OnlineCrossword, done);
  // Replayed only after wpm->StartGame, because both handlers check the game type and the board.
  // The calls keep their order of arrival, so words sent before a ChangeTurn are still handled
  // within the opponent's turn.
  auto held = std::move(beforeBoard_);
  beforeBoard_.clear();
  for (const auto& [name, argument] : held) {
    if (name == "ChangeTurn") ChangeTurn();
    else UpdateGameStatus(argument);
  }
}

void OnlineWordPuzzleManager::BuyOnlineHint() {
  // Hints, counters and reports follow only a successful payment; the offer is closed in either
  // case.
  if (gm && gm->PayGoldCoinPrice(core::GameManager::online_b_HintPrice, false, 0)) {
    if (ui_onlineGame) ui_onlineGame->AddOnlineBabyHints(2);
    core::GameManager::sink_booster_online_coin += core::GameManager::online_b_HintPrice;
    ReportDesign("Buy_Online_Hint");
    ReportResource(false, "Coin", core::GameManager::online_b_HintPrice, "Hint", "OnlineHint");
  }
  if (ui_onlineGame) {
    ui_onlineGame->HideBuyOnlineHint();
    ui_onlineGame->InitOnlineHintUI();
  }
}

// Moves a used name out of the pool so that names do not repeat until it runs dry. With A and B,
// using A leaves B; using B then refills the pool with A alone, so B does not come up twice in a
// row.
void OnlineWordPuzzleManager::AI_NamesReFine(const std::string& name) {
  auto it = std::find(aiNames.begin(), aiNames.end(), name);
  if (it != aiNames.end()) aiNames.erase(it);
  if (aiNames.empty()) {
    aiNames = used_AI_names;
    used_AI_names.clear();
  }
  used_AI_names.push_back(name);
}

// The payBack timer is not among the routines stopped, so a stake already charged can still be
// returned after the set-up was broken off.
void OnlineWordPuzzleManager::StopMatchRoutines() {
  beforeBoard_.clear();
  StopRoutine(C_Rematch);
  C_Rematch = 0;
  if (vorlenLuncher) {
    // Routines are stopped on the component that runs them, hence the launcher here and wpm below.
    // Handles are zeroed because other code reads 0 as not running.
    vorlenLuncher->StopRoutine(vorlenLuncher->waitForPlayer);
    vorlenLuncher->waitForPlayer = 0;
  }
  if (ui_onlineCrosswordPanel) ui_onlineCrosswordPanel->StopRematchAI();
  StopRoutine(aiFallBack);
  aiFallBack = 0;
  StopRoutine(readyGame);
  readyGame = 0;
  StopRoutine(turnPassRoutine_);
  turnPassRoutine_ = 0;
  if (wpm) {
    wpm->StopRoutine(wpm->turnTime);
    wpm->turnTime = 0;
    wpm->StopRoutine(wpm->initTurnBaseMode);
    wpm->initTurnBaseMode = 0;
  }
}

void OnlineWordPuzzleManager::SetCosmetic(const std::string& jCosmetic, bool isMe) {
  if (ui_onlineGame) ui_onlineGame->SetCosmetic(jCosmetic, isMe);
}

}  // namespace online
