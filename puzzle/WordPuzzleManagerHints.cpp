// Hints: the paid hint, the reveal of one letter, the choice of the cell, taps on board cells,
// the hint and hidden-word buttons with their prices, and the free letters of the hint-help
// reminder.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "core/Timer.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Label.h"
#include "puzzle/BabyTuti.h"
#include "puzzle/Board.h"
#include "puzzle/BoardTile.h"
#include "puzzle/MotherTuti.h"
#include "puzzle/StoryManager.h"
#include "puzzle/WordPuzzleManager.h"

namespace puzzle {

using core::GameManager;

namespace {
// One text ties three things together: the timer CreateHintHelp adds, the entry RemoveHintHelp
// looks for, and the message name under which the expiry handler is registered.
constexpr const char* kHintHelpTimer = "HintHelp";

// The game's wall clock (tests move it).
long long SecondsNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(core::TimeManager::Now().time_since_epoch()).count();
}

// Gives 0 to 23 in the device's time zone. It starts from SecondsNow, so moving the game clock
// moves the hour too.
int LocalHourNow() {
  std::time_t now = static_cast<std::time_t>(SecondsNow());
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_hour;
}
}  // namespace

void WordPuzzleManager::AnswerHintMessages() {
  // A board tile's sender calls the tap by name, with the tile's cell.
  Answers("HitTile", [this](const engine::MessageArg& a) {
    // get_if gives null when the argument holds another type, so such a tap is logged and dropped
    // instead of throwing.
    if (auto* cell = std::get_if<engine::Vec2>(&a)) HitTile(*cell);
    else engine::Log::Error("HitTile: the tap carries no cell");
  });
  // The timer service: the reminder's expiry, and its start-up report.
  Answers(kHintHelpTimer, [this] { HintHelpExpired(); });
  Answers("Init", [this] { RemoveHintHelp(); });
}

// The discount is the fraction taken off, not the fraction left: 100 with 0.25 shows 75. Without
// the flag the whole number is printed and the fraction is ignored.
std::string WordPuzzleManager::PriceText(int price, bool discounted, float discount) {
  if (!discounted) return std::to_string(price);
  // The fraction the charge uses too (GameManager::ChargeFor): a broken one shows no odd price.
  if (!std::isfinite(discount)) discount = 0;
  // Keeps the result between zero and the full price: 1.5 counts as 1, and -0.2 counts as 0. NaN
  // has to be gone before this step, because comparisons with it are false and clamp would let it
  // through.
  discount = std::clamp(discount, 0.0f, 1.0f);
  float value = static_cast<float>(price) - static_cast<float>(price) * discount;
  char buf[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same float,
  // whatever the locale: 7.5 and not 7.500000. It adds no terminator, hence the string built from
  // two pointers.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, end) : std::to_string(value);
}

// FindTile answers x = -1 when no cell is left to light. HintAnimate repeats the same search, so a
// true answer holds for it as long as the board does not change in between.
bool WordPuzzleManager::HintCanReveal() const {
  return currentLevel && !clearingBoard && !endLevel && FindTile(true).x >= 0;
}

void WordPuzzleManager::Hint() {
  GameManager* gm = GameManager::instance;
  if (!gm || !currentLevel) return;
  const std::string levelName = StoryManager::GetLevelName(currentLevel->levelNumber);
  // A hint that would reveal nothing (the board clears, every cell is lit) costs nothing.
  if (!HintCanReveal()) {
    if (host) host->UpdateHintButtonIcon();
    return;
  }
  // The balance is read on both sides of the charge: 120 before and 95 after give an amount of 25.
  // Nothing else may change goldCoin between the two reads.
  const int before = GameManager::goldCoin;
  if (gm->PayGoldCoinPrice(GameManager::hintPrice, GameManager::hasHintDisCount, gm->hintDiscountAmount)) {
    // What the balance lost is what the counter records, whatever the rounding of the price.
    const int amount = before - GameManager::goldCoin;
    GameManager::sink_hint_coin += amount;
    GameManager::sink_hint_count += 1;
    if (host) {
      host->CheckChallengeWinConditions("hint", 1);
      if (GameManager::sink_hint_count > 0) host->SetTutorialDone("hintTutorialIsDon");
      host->ResourceEvent(false, "Coin", amount, "Hint", "Hint");
      host->DesignEvent("Hint:" + levelName);
    }
    // The -1 lets HintAnimate choose the cell. Lighting may add a coin to goldCoin, so the amount
    // must have been measured before this starts.
    StartRoutine(HintAnimate(hintTileSpawnPoint, {-1, -1}));
  } else if (host) {
    host->OpenPopupKind(PuzzlePopup::noMoney);
    host->DesignEvent("Hint:" + levelName + ":NoMoney");
  }
  if (host) host->UpdateHintButtonIcon();
}

// Charges nothing itself, since I_HelpHint and ShowStartHints use it for free letters. hintPlace
// is (board word index, tile index), not a board x and y; a negative x asks for a search.
engine::Routine WordPuzzleManager::HintAnimate(engine::GameObject* spawnPoint, engine::Vec2 hintPlace) {
  if (hintTutorial) {
    // The tutorial's free hint is used: the plain price again.
    hintTutorial = false;
    GameManager::hasHintDisCount = false;
    if (GameManager::instance) GameManager::instance->hintDiscountAmount = 0;
    if (hintPriceCost) hintPriceCost->setText(PriceText(GameManager::hintPrice, false, 0));
    if (host) host->OffTutorial();
  }
  if (clearingBoard) co_return;
  // Kept because the lighting below takes time, and by its end another puzzle may have replaced
  // this one.
  const int serial = puzzleSerial;
  // Counts hints in flight. When two overlap, the first to end lowers it from 2 to 1 and skips the
  // level check; the second reaches 0 and runs it.
  ++checkCrosswordTile;
  if (hintPlace.x < 0) hintPlace = FindTile(true);
  const int w = static_cast<int>(hintPlace.x), t = static_cast<int>(hintPlace.y);
  // A place that fails these tests lights nothing but still reaches the decrement below, so the
  // count stays balanced.
  if (w >= 0 && currentLevel && w < static_cast<int>(currentLevel->boardWords.size())) {
    const BoardWordPtr& word = currentLevel->boardWords[static_cast<size_t>(w)];
    if (word && t >= 0 && t < static_cast<int>(word->tiles.size()) && word->tiles[static_cast<size_t>(t)]) {
      const WordTilePtr& source = word->tiles[static_cast<size_t>(t)];
      // One cell as a word of its own: it lights, pays its coin, and marks no board word found.
      auto one = std::make_shared<BoardWord>();
      auto tile = std::make_shared<WordTile>(source->x, source->y);
      tile->hasCoin = source->hasCoin;
      one->tiles.push_back(tile);
      ingameBackEnable = false;
      // Read before the lighting, because afterwards nothing would tell whether this hint or an
      // earlier word lit the cell.
      const bool wasLit = TileAt(source->x, source->y) && TileAt(source->x, source->y)->isLit();
      co_await TurnOnWordBoard(one, spawnPoint, true);
      if (!wasLit && serial == puzzleSerial) ++hintsRevealed;
    }
  }
  // A puzzle started meanwhile keeps its own count and its own end.
  if (serial != puzzleSerial) co_return;
  --checkCrosswordTile;
  if (checkCrosswordTile == 0) {
    ingameBackEnable = true;
    // The lighting marked only the one-cell copy as on, so this check is what notices that a real
    // word, or the whole level, is now complete.
    if (currentLevel) CheckCrosswordCondition(currentLevel->boardWords);
  }
}

// Takes the board word with the most unlit cells and returns (word index, tile index) of its first
// unlit cell, or of its last when first is false.
engine::Vec2 WordPuzzleManager::FindTile(bool first) const {
  if (!currentLevel) return {-1, -1};
  int bestWord = -1, bestCount = 0;
  const auto& words = currentLevel->boardWords;
  auto unlit = [this](const WordTilePtr& t) {
    // A position without a BoardTile does not count as unlit, so a hint is not spent on a cell
    // that cannot light.
    BoardTile* bt = t ? TileAt(t->x, t->y) : nullptr;
    return bt && !bt->isLit();
  };
  for (size_t i = 0; i < words.size(); ++i) {
    if (!words[i]) continue;
    int count = 0;
    for (const WordTilePtr& t : words[i]->tiles)
      if (unlit(t)) ++count;
    // The strict comparison keeps the earliest word on a tie: unlit counts of 2, 4 and 4 choose
    // the second word. Counts of zero leave bestWord at -1.
    if (count > bestCount) {
      bestCount = count;
      bestWord = static_cast<int>(i);
    }
  }
  if (bestWord < 0) return {-1, -1};
  const auto& tiles = words[static_cast<size_t>(bestWord)]->tiles;
  const int n = static_cast<int>(tiles.size());
  for (int k = 0; k < n; ++k) {
    const int j = first ? k : n - 1 - k;
    if (unlit(tiles[static_cast<size_t>(j)])) return {static_cast<float>(bestWord), static_cast<float>(j)};
  }
  return {-1, -1};
}

// Walks back along a word from a crossing. With a crossing at index 3 and index 2 unlit, the
// result moves to 2, or further if 2 is a crossing as well. A place out of range comes back
// unchanged.
engine::Vec2 WordPuzzleManager::CheckTileConnection(engine::Vec2 tilePos) const {
  engine::Vec2 result = tilePos;
  if (!currentLevel) return result;
  const auto& words = currentLevel->boardWords;
  const int a = static_cast<int>(tilePos.x), y = static_cast<int>(tilePos.y);
  if (a < 0 || a >= static_cast<int>(words.size()) || !words[static_cast<size_t>(a)]) return result;
  const auto& tiles = words[static_cast<size_t>(a)]->tiles;
  if (y < 0 || y >= static_cast<int>(tiles.size()) || !tiles[static_cast<size_t>(y)]) return result;
  const WordTilePtr& cell = tiles[static_cast<size_t>(y)];
  for (size_t b = 0; b < words.size(); ++b) {
    if (static_cast<int>(b) == a || !words[b]) continue;
    for (const WordTilePtr& other : words[b]->tiles) {
      if (!other || other->x != cell->x || other->y != cell->y || y < 1) continue;
      const WordTilePtr& before = tiles[static_cast<size_t>(y - 1)];
      BoardTile* bt = before ? TileAt(before->x, before->y) : nullptr;
      // The recursion ends because the index falls by one each time and index 0 is refused above.
      if (bt && !bt->isLit()) result = CheckTileConnection({static_cast<float>(a), static_cast<float>(y - 1)});
    }
  }
  return result;
}

// An active babyTuti takes the tap first, then an active onlineBabyTuti; with neither, the tap
// shows meanings. With onlineBabyTuti active in a turnBase game, a tap outside the player's turn
// does nothing.
void WordPuzzleManager::HitTile(engine::Vec2 tilePlace) {
  if (babyTuti && babyTuti->active) {
    babyTuti->BabyHint(tilePlace);
  } else if (!onlineBabyTuti || !onlineBabyTuti->active) {
    ShowBoardWordsMeaning(tilePlace);
  } else if (myTurn || gameTyp != GameTyp::turnBase) {
    onlineBabyTuti->OnlineBabyHint(tilePlace);
  }
}

void WordPuzzleManager::HintAndHiddenWordButton() {
  const int level = currentLevel ? currentLevel->levelNumber : 0;
  if (hidenWordButton) {
    const bool tutorialDone = host && host->TutorialDone("hiddenWordButtonTutorialIsDone");
    hidenWordButton->SetActive(level > 3 || GameManager::allFindHidenWord > 0 || tutorialDone);
  }
  // Only ever shows the parent; a level below hintTutorialLevel leaves it as it was.
  if (hintParent && (level < 0 || level >= hintTutorialLevel)) hintParent->SetActive(true);
  GameManager* gm = GameManager::instance;
  const float hintOff = gm ? gm->hintDiscountAmount : 0;
  const float babyOff = gm ? gm->B_hintDiscountAmount : 0;
  const float motherOff = gm ? gm->M_hintDiscountAmount : 0;
  if (hintPriceCost) hintPriceCost->setText(PriceText(GameManager::hintPrice, GameManager::hasHintDisCount, hintOff));
  const std::string baby = PriceText(GameManager::b_HintPrice, GameManager::has_B_HintDisCount, babyOff);
  if (babyHintPriceCost) babyHintPriceCost->setText(baby);
  if (babyHintPriceCost1) babyHintPriceCost1->setText(baby);
  if (motherHintPriceCost)
    motherHintPriceCost->setText(PriceText(GameManager::m_HintPrice, GameManager::has_M_HintDisCount, motherOff));
  if (host) host->UpdateHintButtonIcon();
}

void WordPuzzleManager::SetHintPriceLabel(const std::string& shapedText) {
  if (hintPriceCost) hintPriceCost->setText(shapedText);
  if (motherTuti) motherTuti->InitHintUI();
  if (babyTuti) babyTuti->InitHintUI();
}

engine::Routine WordPuzzleManager::I_HelpHint() {
  const int serial = puzzleSerial;
  co_await engine::Until([this] { return !board || board->creatBoardDone; });
  // Leaving here keeps helpIsOn at 1, so the free letter remains for a later run.
  if (serial != puzzleSerial || clearingBoard) co_return;
  if (helpIsOn == 1) {
    StartRoutine(HintAnimate(hintTileSpawnPoint, {-1, -1}));
    helpIsOn = 0;
  }
}

engine::Routine WordPuzzleManager::ShowStartHints(std::shared_ptr<Level> level) {
  co_await engine::Until([this] { return !board || board->creatBoardDone; });
  // Half the number of board words, rounded down: 7 words give 3 letters, and a single word gives
  // none.
  const int n = level ? static_cast<int>(level->boardWords.size()) / 2 : 0;
  // Awaited one by one so that each search sees the letter before it lit; started together, they
  // could choose the same cell.
  for (int i = 0; i < n; ++i) co_await HintAnimate(hintTileSpawnPoint, {-1, -1});
}

// ---- the hint-help reminder ----

void WordPuzzleManager::CreateHintHelp() {
  if (!storyManager || storyManager->lastActiveSeason <= 0) return;
  int duration = host ? static_cast<int>(host->ServicesWhole("helpTimerDuration")) : 0;
  // From hour 20 on, a fixed duration replaces the one from the service. localHour, when set,
  // supplies the hour instead of the clock.
  if ((localHour ? localHour() : LocalHourNow()) >= 20) duration = 43200;
  // Stored before the guards below, so the value is kept even when no timer is added.
  engine::Prefs::SetInt(kHelpTimerDuration, duration);
  const long long levelTime = SecondsNow() - startLevelTime;
  if (!levelInProgress) return;
  if (levelTime <= sessionTime) return;
  core::TimeManager* tm = GameManager::instance ? GameManager::instance->timeManager : nullptr;
  if (!tm) return;
  RemoveHintHelp();
  core::Timer timer(kHintHelpTimer, duration, duration, host ? host->ServicesText("HelpNotifTitle") : std::string(),
                    host ? host->ServicesText("HelpNotifMsg") : std::string(), false, std::nullopt);
  tm->AddTimer(timer);
}

void WordPuzzleManager::RemoveHintHelp() {
  core::TimeManager* tm = GameManager::instance ? GameManager::instance->timeManager : nullptr;
  if (!tm) return;
  for (const core::TimerPtr& t : tm->timers)
    if (t && t->timerName == kHintHelpTimer) {
      // The loop must end with this call, since the removal may change the list being walked.
      tm->RemoveTimer(kHintHelpTimer, true, true);
      return;
    }
}

// Only raises a flag; I_HelpHint gives the letter when it next runs. Two expiries before that
// still give one letter.
void WordPuzzleManager::HintHelpExpired() { helpIsOn = 1; }

}  // namespace puzzle
