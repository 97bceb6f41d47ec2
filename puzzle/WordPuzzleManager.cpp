// The level's life: start, resume, objectives, board checks and clearing.
#include "puzzle/WordPuzzleManager.h"

#include <chrono>
#include <optional>

#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/Widget.h"
#include "puzzle/Board.h"
#include "puzzle/BoardTile.h"
#include "engine/ui/ParticleEffect.h"
#include "puzzle/StoryManager.h"
#include "puzzle/WordButton.h"

namespace puzzle {

using core::GameManager;
using engine::Prefs;

// The returned pointer is to a string literal, so callers need not copy or free it. A value
// outside the three enumerators falls through to the empty string.
const char* TriggerName(triggerType t) {
  switch (t) {
    case triggerType::Reapet: return "Reapet";
    case triggerType::Mean: return "Mean";
    case triggerType::LastBoardWord: return "LastBoardWord";
  }
  return "";
}

WordPuzzleManager::WordPuzzleManager() = default;

WordPuzzleManager::~WordPuzzleManager() {
  // Only the registered controller withdraws itself. Destroying a second one leaves the first
  // still reachable through GameManager.
  if (GameManager::instance && GameManager::instance->wordPuzzleManager == this)
    GameManager::instance->wordPuzzleManager = nullptr;
}

void WordPuzzleManager::Awake() {
  AnswerHintMessages();
  // The first controller to wake keeps the slot; a later one does not replace it while the pointer
  // is set.
  if (GameManager::instance && !GameManager::instance->wordPuzzleManager)
    GameManager::instance->wordPuzzleManager = this;
}

// ---- stored tuning values (direct keys) ----
int WordPuzzleManager::buyTime() { return Prefs::GetInt(kBuyTime, 100); }
void WordPuzzleManager::setBuyTime(int v) { Prefs::SetInt(kBuyTime, v); }
int WordPuzzleManager::buyTime_2() { return Prefs::GetInt(kBuyTime2, 200); }
void WordPuzzleManager::setBuyTime_2(int v) { Prefs::SetInt(kBuyTime2, v); }
int WordPuzzleManager::buyTime_3() { return Prefs::GetInt(kBuyTime3, 400); }
void WordPuzzleManager::setBuyTime_3(int v) { Prefs::SetInt(kBuyTime3, v); }
int WordPuzzleManager::addTime() { return Prefs::GetInt(kAddTime, 30); }
int WordPuzzleManager::addTime_Count() { return Prefs::GetInt(kAddTimeCount, 0); }
void WordPuzzleManager::setAddTime_Count(int v) { Prefs::SetInt(kAddTimeCount, v); }
// Reads 0 until a value has been stored. InitGameFromBackEnd stores either the remote number or
// 50000, so the 0 is seen only before the first puzzle starts.
int WordPuzzleManager::maxCoinToAnalytics() { return Prefs::GetInt(kMaxCoinToAnalytics, 0); }
void WordPuzzleManager::setMaxCoinToAnalytics(int v) { Prefs::SetInt(kMaxCoinToAnalytics, v); }
int WordPuzzleManager::level_time() { return Prefs::GetInt(kLevelTime, 0); }
void WordPuzzleManager::setLevel_time(int v) { Prefs::SetInt(kLevelTime, v); }
int WordPuzzleManager::level_timer() { return Prefs::GetInt(kLevelTimer, 0); }
void WordPuzzleManager::setLevel_timer(int v) { Prefs::SetInt(kLevelTimer, v); }
int WordPuzzleManager::helpTimerDuration() { return Prefs::GetInt(kHelpTimerDuration, 0); }
int WordPuzzleManager::collectScoreCoin() { return Prefs::GetInt(kCollectScoreCoin, 0); }
int WordPuzzleManager::myCombo() { return Prefs::GetInt(kMyCombo, 0); }
void WordPuzzleManager::setMyCombo(int v) { Prefs::SetInt(kMyCombo, v); }
int WordPuzzleManager::p2Combo() { return Prefs::GetInt(kP2Combo, 0); }
void WordPuzzleManager::setP2Combo(int v) { Prefs::SetInt(kP2Combo, v); }
int WordPuzzleManager::babyHintTutrial() { return Prefs::GetInt(kBabyHintTutrial, 0); }

// ---- start of a puzzle ----

void WordPuzzleManager::StartGame(GameTyp type, std::shared_ptr<Level> level, std::function<void()> onDone) {
  // The check comes before anything is touched: with a null level the puzzle already running keeps
  // its serial, callback and board, and onDone is dropped without being called.
  if (!level) {
    engine::Log::Error("StartGame: no level given");
    return;
  }
  // Raised before any other step, so a routine that kept the earlier number can tell that its
  // puzzle is over. ClearBoard compares it this way before it empties boardTiles.
  ++puzzleSerial;
  // Must be set before InitGame, which reads gameTyp to choose between hiding the ads button and
  // checking for ads.
  gameTyp = type;
  InitGame();
  endGame = std::move(onDone);
  switch (type) {
    case GameTyp::designed:
      SetLevelTimer();
      SetLevel(type, level);
      StartRoutine(I_HelpHint());
      break;
    case GameTyp::challenge:
      // The challenge's clock starts before its board is laid out.
      SetLevelTime();
      SetLevel(type, level);
      break;
    case GameTyp::daily:
    case GameTyp::realTime:
    case GameTyp::turnBase:
      SetLevel(type, level);
      break;
  }
  // Relies on SetLevel having assigned currentLevel, which each of its cases does; StartLevel
  // dereferences it without a check.
  StartLevel();
}

// Puts the per-puzzle state back to its start values and stops the clocks, before SetLevel turns
// on what the new game type needs. Scene objects and the host may be null; the steps that need
// them are then skipped.
void WordPuzzleManager::InitGame() {
  for (engine::GameObject* o : {notMyTurn, challengeTimer_obj, onlineTimerTitle ? &onlineTimerTitle->gameObject() : nullptr,
                                turnBaseSet.item})
    if (o) o->SetActive(false);
  // What the last puzzle left running stops here.
  StopTurnClock();
  StopLevelTimer();
  // An id of 0 means no such routine was started. It is set back to 0 afterwards so that a stale
  // id is never stopped later.
  if (initTurnBaseMode) StopRoutine(initTurnBaseMode);
  initTurnBaseMode = 0;
  buyBooster = false;
  if (host) {
    if (gameTyp == GameTyp::realTime || gameTyp == GameTyp::turnBase) host->SetAdsBtnUI(false);
    else host->CheckAds();
  }
  endLevel = false;
  loseGame = false;
  wordType = WordType::None;
  clearingBoard = false;
  lastWarnning = false;
  checkCrossword = 0;
  checkCrosswordTile = 0;
  for (engine::GameObject* o : {score, objectiveBoard, noInternetScore})
    if (o) o->SetActive(false);
  if (host) host->ReplaceCharacter();
  SetCoinCounter();
  InitGameFromBackEnd();
}

// Chooses one of two coin counters. With a host counter the screen's own is hidden and its number
// is left alone; without one, lastUIcoin restarts from the gold balance so that the label and the
// stored figure agree.
void WordPuzzleManager::SetCoinCounter() {
  const bool hostCounter = host && host->CoinDestination();
  // Two counters would stand one over the other.
  if (coindistination) coindistination->SetActive(!hostCounter);
  if (hostCounter) return;
  lastUIcoin = GameManager::goldCoin;
  if (coinLbl) coinLbl->setText(std::to_string(lastUIcoin));
}

namespace {

// The remote configuration's `data` object: held as JSON text under "data" (or already an
// object). Absent or unreadable: nullopt.
std::optional<engine::Json> RemoteData() {
  if (!GameManager::instance) return std::nullopt;
  return GameManager::instance->appConfig.DataObject();
}

// A whole number under `key`: a JSON integer or a text holding one.
bool WholeNumber(const engine::Json& data, const char* key, int& out, std::string& error) {
  // On each failing path `out` keeps its old value and `error` names the key, so a caller may log
  // the text directly.
  if (!data.contains(key)) {
    error = std::string("missing key ") + key;
    return false;
  }
  const engine::Json& v = data[key];
  // A JSON number with a fraction part, even 12.0, is not an integer here and ends in the error
  // below. The unsigned case is compared as unsigned because a huge value read as long long could
  // turn negative and pass the upper bound.
  if (v.is_number_integer()) {
    // An out-of-range value is refused rather than wrapped into a wrong one.
    if (v.is_number_unsigned() ? v.get<unsigned long long>() <= INT32_MAX
                               : (v.get<long long>() >= INT32_MIN && v.get<long long>() <= INT32_MAX)) {
      out = static_cast<int>(v.get<long long>());
      return true;
    }
  } else if (v.is_string()) {
    const std::string s = v.get<std::string>();
    try {
      size_t used = 0;
      // stoll stops at the first character that is no digit and reports how far it read. "250"
      // gives used 3 of 3 and is taken; "12.5" gives used 2 of 4 and is refused. Empty text, text
      // without a leading number and overflow throw, and the catch lets them reach the same error.
      long long n = std::stoll(s, &used);
      if (used == s.size() && n >= INT32_MIN && n <= INT32_MAX) {
        out = static_cast<int>(n);
        return true;
      }
    } catch (...) {
    }
  }
  error = std::string("not a whole number under ") + key;
  return false;
}

}  // namespace

// Fetches the configuration's data anew at each call, so a changed configuration is seen by the
// next read.
bool RemoteWholeNumber(const char* key, int& out, std::string& error) {
  auto data = RemoteData();
  if (!data) {
    error = "no remote configuration";
    return false;
  }
  return WholeNumber(*data, key, out, error);
}

// Reads the remote values as a chain that stops at the first failure. Each good value is stored at
// once, but a later failure overwrites them all: with buy_time 120 and no buy_time_2, the stored
// price is 120 for a moment and ends as 100. The prices are therefore either all remote or all
// defaults.
void WordPuzzleManager::InitGameFromBackEnd() {
  std::string error;
  // One variable serves all the reads, so each value must be stored before the next read replaces
  // it.
  int v = 0;
  // A price below zero would pay the player for bought time: refused like an unreadable one.
  auto price = [&v, &error](const char* key) {
    if (!RemoteWholeNumber(key, v, error)) return false;
    if (v >= 0) return true;
    error = std::string("a price below zero under ") + key;
    return false;
  };
  bool ok = price("buy_time");
  if (ok) setBuyTime(v);
  ok = ok && price("buy_time_2");
  if (ok) setBuyTime_2(v);
  ok = ok && price("buy_time_3");
  if (ok) setBuyTime_3(v);
  // Read without the price check: a negative number is accepted here and for the weather.
  ok = ok && RemoteWholeNumber("analytics_coin", v, error);
  if (ok) setMaxCoinToAnalytics(v);
  ok = ok && RemoteWholeNumber("weather", v, error);
  if (ok) {
    wether = v;
  } else {
    setBuyTime(100);
    setBuyTime_2(200);
    setBuyTime_3(400);
    setMaxCoinToAnalytics(50000);
    engine::Log::Error("get buy_time from back_end:=> " + error);
    wether = 4;
  }
  // Weather numbers count from 1 while the list counts from 0: 4, the fallback, shows the object
  // at index 3. A number outside the list, such as 0, hides them all.
  for (size_t i = 0; i < weatherObjects.size(); ++i)
    if (weatherObjects[i]) weatherObjects[i]->SetActive(static_cast<int>(i) + 1 == wether);
  // The count of time purchases belongs to one puzzle, so it starts again whether or not the
  // remote values could be read.
  setAddTime_Count(0);
}

void WordPuzzleManager::SetLevel(GameTyp type, std::shared_ptr<Level>& level) {
  switch (type) {
    case GameTyp::designed: {
      // An automatically generated objective level skips this block, so designedLevel, the saved
      // campaign progress, stays as it was.
      if (!levelObjective.autoGenerate) {
        const std::string bundle = host ? host->bundle() : "1";
        // Saved progress is taken up when it has board words and carries the same level number. If
        // the level is marked modified, the progress must also come from the current bundle, since
        // its words may no longer fit the changed level.
        bool resume = designedLevel && !designedLevel->boardWords.empty() &&
                      designedLevel->levelNumber == level->levelNumber &&
                      (!level->modified || designedLevel->bundleVersion == bundle);
        if (resume) {
          LoadFromSave(level, designedLevel);
        } else if (level->levelNumber == GameManager::lastLevel + 1) {
          // Only the level right after lastLevel becomes the saved one: with lastLevel 7, level 8
          // does, while replaying level 3 leaves the progress on 8 intact. Both pointers then
          // share one object, so the bundle version written next is also in the saved level.
          designedLevel = level;
          level->bundleVersion = bundle;
        }
      }
      InitLevelObjective();
      SetGamePanel(false);
      currentLevel = level;
      break;
    }
    case GameTyp::daily:
      // The daily crossword's special item is the daily crossword's own (it watches the board).
    case GameTyp::challenge:
      SetGamePanel(false);
      currentLevel = level;
      break;
    case GameTyp::realTime: {
      OnlineMatch* m = onlineMatch;
      if (OnlineMatchReady()) {
        if (m->ai_Player()) m->AI_Turn(false);
        if (onlineBabyTutiTweenScale) onlineBabyTutiTweenScale->PlayReverse();
        OpenOnlineHintOffer();
        buyBooster = true;
        StartRoutine(OnlineHintCounter());
      }
      if (m) m->EmojiInGameInitialize();
      SetGamePanel(true);
      currentLevel = level;
      if (m && m->ai_Player()) m->AI_Init();
      break;
    }
    case GameTyp::turnBase: {
      OnlineMatch* m = onlineMatch;
      if (onlineTimerTitle) onlineTimerTitle->gameObject().SetActive(true);
      // Nobody plays until the first turn is drawn (or given by the other device).
      myTurn = false;
      EnableDisableHoroofCollider(false, true);
      // The pair -1, -1 lies outside the board and stands for no item placed yet.
      woodPlace = {-1, -1};
      scoreShineTween = turnBaseSet.shine ? turnBaseSet.shine->GetComponent<engine::ui::TweenPosition>() : nullptr;
      turnBaseSpecialItemSprite = turnBaseSet.item ? turnBaseSet.item->GetComponent<engine::ui::Sprite>() : nullptr;
      if (OnlineMatchReady()) {
        OpenOnlineHintOffer();
        // The id is kept so that InitGame can stop this routine if another puzzle starts while it
        // is still waiting.
        initTurnBaseMode = StartRoutine(InitTurnBaseMode(level));
      }
      if (m) m->EmojiInGameInitialize();
      // Combos count words in a row within a turn: only a duel starts them again.
      setP2Combo(0);
      setMyCombo(0);
      SetGamePanel(true);
      currentLevel = level;
      if (m && m->ai_Player()) m->AI_Init();
      break;
    }
  }
}

// Takes the words, found hidden words, letters and bundle version from designedLevel; other fields
// of `level` keep their own values. The pointer is switched last, because designedLevel is the
// source of the copies until then. From there on, what the player finds in `level` is the saved
// progress.
void WordPuzzleManager::LoadFromSave(std::shared_ptr<Level>& level, const std::shared_ptr<Level>&) {
  level->boardWords = designedLevel->boardWords;
  level->findHidenWords = designedLevel->findHidenWords;
  level->Horoof = designedLevel->Horoof;
  level->bundleVersion = designedLevel->bundleVersion;
  designedLevel = level;
}

void WordPuzzleManager::SetLevelTimer() {
  // The start time is stamped only when no level is in progress, so starting a campaign puzzle
  // again before the flag is cleared keeps the first time.
  if (!levelInProgress)
    startLevelTime =
        std::chrono::duration_cast<std::chrono::seconds>(core::TimeManager::Now().time_since_epoch()).count();
  levelInProgress = true;
}

void WordPuzzleManager::SetGamePanel(bool online) {
  for (engine::GameObject* o : {offlinePanel_1, offlinePanel, offlinePanel1})
    if (o) o->SetActive(!online);
  for (engine::GameObject* o : {onlinePanel, onlinePanel1})
    if (o) o->SetActive(online);
}

void WordPuzzleManager::OpenOnlineHintOffer() {
  if (host) host->OpenPopupKind(PuzzlePopup::buyOnlineHint);
  if (buyOnlineHint) buyOnlineHint->SetActive(GameManager::CanPayGoldPrice(GameManager::online_b_HintPrice, false, 0));
}

void WordPuzzleManager::SetInGameBackGrounnd() {
  if (!storyManager || !inGamebackGround) return;
  // A season outside the list of backgrounds, including a negative one, leaves the sprite that is
  // already showing.
  int season = storyManager->lastActiveSeason;
  if (season >= 0 && season < static_cast<int>(inGameBackGrounds.size()))
    inGamebackGround->setSpriteName(inGameBackGrounds[static_cast<size_t>(season)]);
}

// Builds the wheel and the board from currentLevel. The order matters: the wheel's buttons must
// exist before their colliders are switched for a duel, and CheckLevel runs last because it counts
// the tiles and buttons made here.
void WordPuzzleManager::StartLevel() {
  if (host) host->UpdateProgressbar(GameManager::findHidenWord);
  wrongOrDuplicateWord = 0;
  SetInGameBackGrounnd();
  builtWord.clear();
  touchedButtons.clear();
  SetBuiltWordText(" ");
  SetWordButtons(*currentLevel);
  // A duel's letters wait for the player's turn.
  if (gameTyp == GameTyp::turnBase) EnableDisableHoroofCollider(myTurn, true);
  if (board) board->CreateBoard(*currentLevel, true);
  HintAndHiddenWordButton();
  if (rotationHandle) rotationHandle->SetActive(true);
  TutorialInit();
  CheckLevel();
}

// Trims what the scene holds beyond the level's data: surplus tiles on the board, then wheel
// buttons without a letter. A board of size 8 allows 64 tiles.
void WordPuzzleManager::CheckLevel() {
  if (!board || !currentLevel) return;
  const int cells = currentLevel->boardSize * currentLevel->boardSize;
  engine::GameObject& boardObject = board->gameObject();
  int live = 0;
  // Children already marked for destruction may still be listed, for instance tiles of the
  // previous board. Counting them would make live tiles of the new board look surplus.
  for (int i = 0; i < boardObject.childCount(); ++i)
    if (!boardObject.child(i)->destroyPending()) ++live;
  if (live > cells) {
    engine::Log::Warning("CheckLevel=> level need modification in bordTile Objects");
    // Collected first: a destroy outside a frame takes the child out of the list at once.
    std::vector<engine::GameObject*> surplus;
    // Collecting stops once removing the chosen tiles would leave exactly `cells`. With 66 live
    // tiles and 64 cells, the first two live children are taken.
    for (int i = 0; i < boardObject.childCount() && live - static_cast<int>(surplus.size()) > cells; ++i)
      if (!boardObject.child(i)->destroyPending()) surplus.push_back(boardObject.child(i));
    for (engine::GameObject* c : surplus) engine::GameObject::Destroy(c);
  }
  if (board->uIGrid) board->uIGrid->Reposition();
  int letters = 0;
  for (Harf h : currentLevel->Horoof)
    if (h != Harf::None) ++letters;
  // True when the wheel has more buttons than the level has letters. Five buttons with five
  // entries, one of them None, give letters 4, so the empty button is removed without a warning;
  // the warning is kept for a letter list that is itself too short.
  if (static_cast<int>(currentLevel->Horoof.size()) < static_cast<int>(wordButtons.size()) ||
      letters < static_cast<int>(wordButtons.size())) {
    if (static_cast<int>(currentLevel->Horoof.size()) < static_cast<int>(wordButtons.size()))
      engine::Log::Warning("CheckLevel=> level need modification in horoof objects");
    for (size_t i = 0; i < wordButtons.size();) {
      // The index moves on only when nothing was erased, since an erase shifts the next button
      // into the current position.
      if (wordButtons[i]->harf == Harf::None) {
        engine::GameObject::Destroy(&wordButtons[i]->gameObject());
        wordButtons.erase(wordButtons.begin() + static_cast<long>(i));
      } else {
        ++i;
      }
    }
  }
}

// Everything up to the first wait closes the current entry and the wheel; then the tiles start
// moving one after another and are destroyed together at the end. A new puzzle may start during
// the waits, which is why the serial and the list of tiles are taken beforehand.
engine::Routine WordPuzzleManager::ClearBoard() {
  const int serial = puzzleSerial;
  clearingBoard = true;
  // An open meaning closes; the meanings of the last tap stop.
  if (hidenWordButtonParticle) hidenWordButtonParticle->gameObject().SetActive(false);
  MeaningPanelOff();
  if (showMeanings) StopRoutine(showMeanings);
  showMeanings = 0;
  // The items leave with their shrinking tweens.
  for (ItemSet* set : {&gemSet, &turnBaseSet}) {
    if (!set->startTweenScale) {
      if (set->item) set->item->SetActive(false);
      continue;
    }
    // Earlier handlers are dropped first, so clearing twice does not stack them and a handler left
    // from the item's appearance does not run when it shrinks. The item is hidden only when the
    // reversed tween finishes; hiding it now would cut the animation.
    set->startTweenScale->onFinished.Clear();
    engine::GameObject* item = set->item;
    set->startTweenScale->onFinished.Add([item] {
      if (item) item->SetActive(false);
    });
    set->startTweenScale->PlayReverse();
  }
  // The entry ends here without waiting for a verdict: a clearing routine of the last release
  // may take the verdict first, and a wait for it would then never end (the board would stay).
  // Routines still waiting see Unvalid and finish.
  wordType = WordType::Unvalid;
  EndEntry();
  ClearResultLabel();
  for (WordButton* b : wordButtons) engine::GameObject::Destroy(&b->gameObject());
  wordButtons.clear();
  // These pointers refer to the buttons just destroyed, so the list must be emptied together with
  // wordButtons.
  touchedButtons.clear();
  if (!board) co_return;

  // The tiles may go while this runs (a scene change): hold them by their lifetimes.
  std::vector<std::pair<std::weak_ptr<const void>, engine::GameObject*>> children;
  engine::GameObject& boardObject = board->gameObject();
  std::weak_ptr<const void> boardAlive = board->lifetime();
  // A copy of the child list is walked rather than the list itself, because children can be added
  // or removed between the waits.
  for (int i = 0; i < boardObject.childCount(); ++i)
    children.emplace_back(boardObject.child(i)->lifetime(), boardObject.child(i));
  float duration = 0;
  for (auto& [alive, child] : children) {
    if (!engine::Alive(alive) || child->destroyPending()) continue;
    BoardTile* tile = child->GetComponent<BoardTile>();
    // Tiles with nothing visible are passed over without a delay, so gaps in the crossword do not
    // slow the animation. They are still destroyed in the last loop.
    if (!tile || !tile->image || !tile->image->enabled() || !child->activeSelf()) continue;
    if (tile->coin && tile->coin->activeSelf()) tile->coin->SetActive(false);
    if (tile->tweenPosition) {
      // The movement starts from where the tile stands now, not from the positions its tween was
      // last set to, so the tile does not jump.
      tile->tweenPosition->from = child->localPosition();
      tile->tweenPosition->to = child->localPosition() + engine::Vec2{0, board->tileDown};
      tile->tweenPosition->ResetToBeginning();
      tile->tweenPosition->PlayForward();
      // Holds the duration of the last tile moved. The wait after the loop lets that tile finish;
      // with no tile moved it stays 0.
      duration = tile->tweenPosition->duration;
    }
    co_await engine::Seconds(board->creatTimeDelay / 5);
  }
  co_await engine::Seconds(duration);
  if (!engine::Alive(boardAlive)) co_return;
  // Only the tiles of the board that was cleared: a puzzle started meanwhile keeps its own.
  for (auto& [alive, child] : children)
    if (engine::Alive(alive) && !child->destroyPending()) engine::GameObject::Destroy(child);
  // If another puzzle has started, boardTiles already belongs to its board and must not be
  // emptied.
  if (serial == puzzleSerial) board->boardTiles.clear();
}

// Switches off the given words and their tiles in the level data only; the board's objects are not
// touched. Null words and null tiles are skipped, and a tile reached through two crossing words is
// simply set to off twice.
void WordPuzzleManager::ClearLevel(const std::vector<BoardWordPtr>& words) {
  for (const BoardWordPtr& w : words) {
    if (!w) continue;
    w->isOn = false;
    for (const WordTilePtr& t : w->tiles)
      if (t) t->isOn = false;
  }
}

// Without a board the answer is null, the same as for a cell without a tile, so callers need a
// single check.
BoardTile* WordPuzzleManager::TileAt(int x, int y) const { return board ? board->TileAt(x, y) : nullptr; }

}  // namespace puzzle
