/*
 * Runs two dated events from one list of entries: a challenge, whose steps are finished by
 * counting player actions, and a gift hall, whose levels open as points add up. Init loads the
 * list, then CheckChallenges selects an entry for each event by its dates and its stored id; the
 * selections are indexes into `challenges`. Progress lives in the player's store, while the object
 * holds the selections and the names the current step counts. Game code reports through
 * CheckChallengeWinConditions and CheckGiftHallCondition, and a finished challenge crossword
 * reports through the first of these as well.
 */
#include "competitions/ChallengeManager.h"

#include <algorithm>
#include <cstdio>

#include "competitions/DailyCrossword.h"
#include "competitions/DateSerial.h"
#include "competitions/GiftHallManager.h"
#include "competitions/UIChallenge.h"
#include "competitions/UIGiftHall.h"
#include "core/GameData.h"
#include "core/GameManager.h"
#include "core/PlayerData.h"
#include "core/Utils.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"
#include "puzzle/GameplayHost.h"
#include "puzzle/Level.h"
#include "puzzle/LevelCreator.h"
#include "puzzle/LevelData.h"
#include "puzzle/WordPuzzleManager.h"
#include "shell/PopupManager.h"
#include "shell/UIManager.h"

namespace competitions {

using engine::Prefs;
using core::PlayerData;

// Set in Awake; cleared when the manager it points to goes away.
ChallengeManager* ChallengeManager::instance = nullptr;

namespace {
constexpr const char* kPleaseWait = "لطفا کمی صبر کنید";
// Serves both as the stored value after a reset and as the default when nothing is stored, so
// CheckChallenges can parse either in the same way.
constexpr const char* kEmptyGifts = "{\"gift_list\": []}";
constexpr const char* kPending = "g_h_pending";

// Missing and null fields read as "". Integers become decimal text, so a count may arrive as 5 or
// "5". A boolean, array or object throws, which makes GetChallenges give up on the whole list.
std::string Text(const engine::Json& o, const char* key) {
  if (!o.contains(key) || o[key].is_null()) return "";
  const auto& v = o[key];
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return std::to_string(v.get<long long>());
  if (v.is_number()) return v.dump();
  throw std::runtime_error(std::string("field ") + key + " is not a text");
}

// Accepts a number or a text of digits; missing or null gives 0. A text that does not start with a
// number makes stoll throw, and that ends the parse like a wrong type does.
long long Stamp(const engine::Json& o, const char* key) {
  if (!o.contains(key) || o[key].is_null()) return 0;
  const auto& v = o[key];
  if (v.is_number()) return v.get<long long>();
  if (v.is_string()) return std::stoll(v.get<std::string>());
  throw std::runtime_error(std::string("field ") + key + " is not a number");
}

// R must be brace-constructible from two texts in the order item, count. A missing or non-array
// field gives an empty list instead of an error.
template <typename R> std::vector<R> Pairs(const engine::Json& o, const char* key) {
  std::vector<R> out;
  if (!o.contains(key) || !o[key].is_array()) return out;
  for (const auto& e : o[key]) out.push_back(R{Text(e, "item"), Text(e, "item_count")});
  return out;
}

// Pads level numbers for the event names: 7 becomes "007", while 1000 keeps its four digits.
std::string ThreeDigits(int n) {
  char b[16];
  std::snprintf(b, sizeof b, "%03d", n);
  return b;
}
}  // namespace

// Fills a list of its own and throws at the first bad field, so the caller's `challenges` is
// replaced by a fully read list or not at all. An entry without a steps array is kept with no
// steps.
std::vector<ChallengeManager::Challenge> ChallengeManager::ParseChallenges(const engine::Json& array) {
  if (!array.is_array()) throw std::runtime_error("challenges is not an array");
  std::vector<Challenge> out;
  for (const auto& e : array) {
    Challenge c;
    c.description = Text(e, "description");
    c.end_date = Stamp(e, "end_date");
    c.name = Text(e, "name");
    c.price = Text(e, "price");
    c.start_date = Stamp(e, "start_date");
    c.uid = Text(e, "uid");
    c.type = Text(e, "type");
    if (e.contains("steps") && e["steps"].is_array())
      for (const auto& s : e["steps"]) {
        Step step;
        step.description = Text(s, "description");
        step.name = Text(s, "name");
        step.price = Text(s, "price");
        step.rewards = Pairs<Reward>(s, "rewards");
        step.win_conditions = Pairs<WinCondition>(s, "win_conditions");
        c.steps.push_back(std::move(step));
      }
    out.push_back(std::move(c));
  }
  return out;
}

// The whole text must be a number that fits an int: "12" gives 12, while "12x", "1.5" and "" are
// logged and give 0. Comparing `used` with the size is what catches trailing characters, which
// stoll itself accepts.
int ChallengeManager::Count(const std::string& text) {
  try {
    size_t used = 0;
    const long long v = std::stoll(text, &used);
    if (used == text.size() && v >= INT32_MIN && v <= INT32_MAX) return static_cast<int>(v);
  } catch (...) {
  }
  engine::Log::Error("Challenge: the count \"" + text + "\" is not a whole number");
  return 0;
}

// Action names come from the event list and are used directly as store keys by Counter and
// SetCounter. This check keeps a list entry from reading or overwriting another key, such as
// "gh_point". Online modes add their names through onlineModeNames_.
bool ChallengeManager::IsActionName(const std::string& name) const {
  static const std::set<std::string> kActions = {"hint",       "b_hint",     "m_hint",        "gem",
                                                  "objective",  "turn_base_objective",        "spend_coin",
                                                  "spend_magic", "invite_friend", "e_win_game", "m_win_game",
                                                  "h_win_game", "time"};
  return kActions.count(name) > 0 || onlineModeNames_.count(name) > 0;
}

// ---- stored progress ----

int ChallengeManager::challeng_level() { return Prefs::GetInt("challeng_level", 0); }
// The level is the number of finished steps and so also the index of the current one. With 3 steps
// it runs 0, 1, 2, and 3 means finished.
void ChallengeManager::setChalleng_level(int v) { PlayerData::Save("challeng_level", v, true); }
int ChallengeManager::gift_hall_level() { return Prefs::GetInt("gift_hall_level", 0); }
void ChallengeManager::setGift_hall_level(int v) { PlayerData::Save("gift_hall_level", v, true); }
int ChallengeManager::gift_hall_VIP() { return Prefs::GetInt("g_h_VIP", 0); }
// The running total of points. Opening a level does not lower it; CheckGiftHallCondition subtracts
// the earlier thresholds afresh on each call.
int ChallengeManager::gh_point() { return Prefs::GetInt("gh_point", 0); }
int ChallengeManager::challenge_timer() { return Prefs::GetInt("challenge_timer", 0); }
void ChallengeManager::setChallenge_timer(int v) { Prefs::SetInt("challenge_timer", v); }

int ChallengeManager::Counter(const std::string& action) const {
  return IsActionName(action) ? Prefs::GetInt(action, 0) : 0;
}

// An unknown name is logged and dropped; Counter reads such a name as 0.
void ChallengeManager::SetCounter(const std::string& action, int value) {
  if (!IsActionName(action)) {
    engine::Log::Warning("Challenge: \"" + action + "\" is no counted action");
    return;
  }
  PlayerData::Save(action, value, true);
}

// Must follow a change to collectedGifts: CheckChallenges clears that list and reads it back from
// this key while the same gift hall runs.
void ChallengeManager::StoreCollectedGifts() {
  PlayerData::Save("g_h_gifts", engine::Json{{"gift_list", collectedGifts}}.dump(), true);
}

// Unreadable text is logged and gives an empty list; entries that are not strings are skipped.
std::vector<std::string> ChallengeManager::PendingGifts() {
  std::vector<std::string> out;
  try {
    auto j = engine::Json::parse(Prefs::GetString(kPending, "[]"));
    if (j.is_array())
      for (const auto& e : j)
        if (e.is_string()) out.push_back(e.get<std::string>());
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("GiftHall: the waiting gifts are unreadable: ") + e.what());
  }
  return out;
}

// Replaces the whole stored list, so adding one gift means reading PendingGifts first and writing
// back the extended list.
void ChallengeManager::SetPendingGifts(const std::vector<std::string>& ids) {
  Prefs::SetString(kPending, engine::Json(ids).dump());
}

ChallengeManager::ChallengeManager() = default;
ChallengeManager::~ChallengeManager() {
  // The comparison matters when a second manager has already put itself here in Awake: the old
  // one's end must not clear the new one's registration.
  if (instance == this) instance = nullptr;
}
void ChallengeManager::Awake() { instance = this; }
void ChallengeManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// ---- loading and selection ----

void ChallengeManager::Init() {
  // Must come first: the indexes that CheckChallenges chooses point into the list loaded here.
  GetChallenges();
  CheckChallenges();
  if (challengeIndex != -1) {
    SetUI(ChallengeType::challenge);
    // false keeps the stored counters, so a half-done step continues after a restart.
    SetChallengeWinConditions(false);
  }
  if (giftHullIndex != -1) SetUI(ChallengeType::gift_hall);
}

// Connected, the list comes from the app configuration and is also stored; offline, the stored
// copy is used. On an error `challenges` keeps what it held before.
void ChallengeManager::GetChallenges() {
  try {
    if (core::Utils::IsConnected()) {
      // Without a GameManager the text is empty; parsing it throws, and the catch below logs it.
      const std::string data = core::GameManager::instance ? core::GameManager::instance->appConfig.data : "";
      auto list = engine::Json::parse(data).at("challenges").at("challenges");
      challenges = ParseChallenges(list);
      loaded = true;
      // Reached after ParseChallenges has accepted the list, so a malformed one does not replace
      // the last good copy kept for offline use.
      Prefs::SetString("challenge", list.dump());
    } else {
      const std::string stored = Prefs::GetString("challenge", "");
      if (!stored.empty()) {
        challenges = ParseChallenges(engine::Json::parse(stored));
        loaded = true;
      }
    }
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("GetChallenge:") + e.what());
  }
}

// The end day itself no longer counts, while Started includes the start day: an event from the 5th
// to the 8th runs on the 5th, 6th and 7th.
bool ChallengeManager::NotEnded(long long endStamp, const core::DateTime& today) {
  return CompareDays(today, core::Utils::StampToDateTime(static_cast<double>(endStamp))) < 0;
}

bool ChallengeManager::Started(long long startStamp, const core::DateTime& today) {
  return CompareDays(today, core::Utils::StampToDateTime(static_cast<double>(startStamp))) >= 0;
}

void ChallengeManager::EndChallenge() {
  setChalleng_level(0);
  // The counters have to be cleared before challengeIndex becomes -1, because SelectedChallenge
  // finds the steps through that index.
  if (const Challenge* c = SelectedChallenge())
    for (const auto& s : c->steps)
      for (const auto& w : s.win_conditions) SetCounter(w.item, 0);
  challengeIndex = -1;
  challengeActive = false;
  winConditions.clear();
}

// Clears level, VIP pass, points, collected gifts and waiting gifts, in the store and in memory.
// The stored gift_hall_id stays; CheckChallenges writes the new one after this call.
void ChallengeManager::ResetGiftHall() {
  setGift_hall_level(0);
  PlayerData::Save("g_h_VIP", 0, true);
  PlayerData::Save("g_h_gifts", std::string(kEmptyGifts), true);
  PlayerData::Save("gh_point", 0, true);
  collectedGifts.clear();
  SetPendingGifts({});
}

void ChallengeManager::EndGiftHall() {
  ResetGiftHall();
  giftHallActive = false;
  giftHullIndex = -1;
  if (giftHallManager) giftHallManager->SetGiftHall();
}

// Runs at Init and again for each report of a counted action, so it has to be repeatable: an entry
// whose uid is already stored keeps its progress, and a new uid starts from zero.
void ChallengeManager::CheckChallenges() {
  if (challenges.empty()) {
    // Drops the selections but leaves the stored progress alone, so a list that failed to load
    // costs the player nothing.
    challengeIndex = giftHullIndex = -1;
    challengeActive = giftHallActive = false;
    if (giftHallManager) giftHallManager->SetGiftHall();
    return;
  }
  const core::DateTime today = core::Utils::Now();
  for (int i = 0; i < static_cast<int>(challenges.size()); ++i) {
    const Challenge& c = challenges[static_cast<size_t>(i)];
    const bool notEnded = NotEnded(c.end_date, today);
    const bool started = Started(c.start_date, today);
    if (c.type == "challenge") {
      if (notEnded) {
        // A different stored uid means a new challenge: level and counters may hold values from
        // the previous one, since both use the same keys.
        if (Prefs::GetString("challenge_id", "") != c.uid) {
          setChalleng_level(0);
          challengeIndex = i;
          for (const auto& s : c.steps)
            for (const auto& w : s.win_conditions) SetCounter(w.item, 0);
          PlayerData::Save("challenge_id", c.uid, true);
        } else {
          // A finished challenge is not selected again: with 3 steps, level 3 gives -1, while
          // levels 0 to 2 give i.
          challengeIndex = challeng_level() == static_cast<int>(c.steps.size()) ? -1 : i;
        }
        // An event is selected before its start day but not yet active, so code that counts
        // progress has to test both the index and this flag.
        challengeActive = started;
      } else {
        EndChallenge();
      }
    } else if (c.type == "gift_hall") {
      if (notEnded) {
        if (Prefs::GetString("gift_hall_id", "") != c.uid) {
          ResetGiftHall();
          PlayerData::Save("gift_hall_id", c.uid, true);
        } else {
          // The store is the authority here; the list in memory is rebuilt from it on each check.
          collectedGifts.clear();
          try {
            auto j = engine::Json::parse(Prefs::GetString("g_h_gifts", kEmptyGifts));
            for (const auto& g : j.at("gift_list"))
              if (g.is_string()) collectedGifts.push_back(g.get<std::string>());
          } catch (const std::exception& e) {
            engine::Log::Error(std::string("GiftHall: the collected gifts are unreadable: ") + e.what());
          }
        }
        giftHullIndex = i;
        if (giftHallManager) {
          giftHallManager->SetPointes();
          giftHallManager->SetGiftHall();
        }
        giftHallActive = started;
      } else {
        EndGiftHall();
      }
    }
    // An entry of another type is outside the contract: it never touches a running event's
    // progress (a bought VIP pass among it).
  }
}

// Does nothing when the event is not selected or its UI is absent.
void ChallengeManager::SetUI(ChallengeType type) {
  if (type == ChallengeType::gift_hall) {
    if (const Challenge* g = SelectedGiftHall(); g && uIGiftHall)
      uIGiftHall->Init(g->name, g->price, g->description, g->steps, g->start_date, g->end_date);
  } else if (type == ChallengeType::challenge) {
    if (const Challenge* c = SelectedChallenge(); c && challengeUI)
      challengeUI->Init(c->name, c->description, c->steps, c->start_date, c->end_date);
  }
}

// The pointer leads into `challenges` and is valid until GetChallenges replaces that list. Fetch
// it again after CheckChallenges, which may change the selection.
const ChallengeManager::Challenge* ChallengeManager::SelectedChallenge() const {
  if (challengeIndex < 0 || challengeIndex >= static_cast<int>(challenges.size())) return nullptr;
  return &challenges[static_cast<size_t>(challengeIndex)];
}

const ChallengeManager::Challenge* ChallengeManager::SelectedGiftHall() const {
  if (giftHullIndex < 0 || giftHullIndex >= static_cast<int>(challenges.size())) return nullptr;
  return &challenges[static_cast<size_t>(giftHullIndex)];
}

// Reads the first win condition alone, as a gift hall level has one price in points. A step out of
// range or without conditions gives 0.
int ChallengeManager::Threshold(const std::vector<Step>& steps, int k) {
  if (k < 0 || k >= static_cast<int>(steps.size()) || steps[static_cast<size_t>(k)].win_conditions.empty()) return 0;
  return Count(steps[static_cast<size_t>(k)].win_conditions.front().item_count);
}

// ---- the challenge's counters ----

void ChallengeManager::SetChallengeWinConditions(bool reset) {
  // This list is the filter CheckChallengeWinConditions tests first, so it has to match the
  // current step; it stays empty when no step is left. `reset` also zeroes the step's counters,
  // for entering it fresh.
  winConditions.clear();
  const Challenge* c = SelectedChallenge();
  const int k = challeng_level();
  if (!c || k < 0 || k >= static_cast<int>(c->steps.size())) return;
  for (const auto& w : c->steps[static_cast<size_t>(k)].win_conditions) {
    if (reset) SetCounter(w.item, 0);
    winConditions.push_back(w.item);
  }
}

// Zeroes the counters of all steps, not just the current one; level and winConditions stay as they
// are.
void ChallengeManager::ResetChallengesWinConditions() {
  const Challenge* c = SelectedChallenge();
  if (!c) return;
  for (const auto& s : c->steps)
    for (const auto& w : s.win_conditions) SetCounter(w.item, 0);
}

// Adds `amount` to one counter and finishes the step once all its conditions are met. Say the step
// needs hint 3 and gem 10, and the counters stand at 2 and 10: a report of hint with 1 gives 3 and
// 10, so `met` is 2, the step is done and both counters return to 0.
void ChallengeManager::CheckChallengeWinConditions(const std::string& winCondition, int amount) {
  if (std::find(winConditions.begin(), winConditions.end(), winCondition) == winConditions.end()) return;
  if (!IsActionName(winCondition)) return;
  // Dates are checked again at each report, so a challenge that ended while the game was open
  // takes no more counts. The selection is therefore read after this call.
  CheckChallenges();
  const Challenge* c = SelectedChallenge();
  if (!c || !challengeActive) return;
  const int k = challeng_level();
  if (k < 0 || k >= static_cast<int>(c->steps.size())) return;
  const Step& step = c->steps[static_cast<size_t>(k)];
  size_t met = 0;
  for (const auto& w : step.win_conditions) {
    // The stored counter does not include this report yet, so `amount` is added for the reported
    // item; long long keeps the sum from overflowing.
    const long long have = static_cast<long long>(Counter(w.item)) + (w.item == winCondition ? amount : 0);
    if (have >= Count(w.item_count)) ++met;
  }
  SetCounter(winCondition, static_cast<int>(std::clamp<long long>(
                               static_cast<long long>(Counter(winCondition)) + amount, INT32_MIN, INT32_MAX)));
  // Goes before the counters are zeroed below, so the UI shows the finished step's full count.
  UpdateChallengeStepCondition(k, winCondition);
  if (met < step.win_conditions.size()) return;
  SendChallengeCompleteIngameNotif(k);
  // The level rises later, in the routine. If an earlier one is still waiting for the menu, it is
  // replaced, so the same step does not raise the level twice.
  if (C_ChallengeLevelComplete) StopRoutine(C_ChallengeLevelComplete);
  C_ChallengeLevelComplete = StartRoutine(ChallengeLevelComplete());
  for (const auto& w : step.win_conditions) SetCounter(w.item, 0);
}

void ChallengeManager::UpdateChallengeStepCondition(int step, const std::string& winCondition) {
  if (winCondition == "time") return;
  const Challenge* c = SelectedChallenge();
  if (!c || step < 0 || step >= static_cast<int>(c->steps.size())) return;
  for (const auto& w : c->steps[static_cast<size_t>(step)].win_conditions)
    if (w.item == winCondition) {
      // The shown count is capped at the required one: a counter of 12 for a required 10 appears
      // as 10 of 10.
      const int required = Count(w.item_count);
      if (challengeUI)
        challengeUI->UI_UpdateChallengeStepCondition(step, std::min(Counter(winCondition), required), required);
      return;
    }
}

void ChallengeManager::SendChallengeCompleteIngameNotif(int challengeStep) {
  // lastCompleteChallenge holds the highest step announced so far, so a step gets one notice even
  // if its conditions are met again before the level rises.
  if (challengeStep <= lastCompleteChallenge) return;
  lastCompleteChallenge = challengeStep;
  completionNoticeStarted = true;
  if (!challengeUI) return;
  // The notice runs on challengeUI, so its handle has to be stopped there and not on this manager.
  if (C_ChallengeCompleteNotif) challengeUI->StopRoutine(C_ChallengeCompleteNotif);
  C_ChallengeCompleteNotif = challengeUI->StartRoutine(challengeUI->ShowChallengeCompleteNotif());
}

// Waits until the player is back at the main menu before advancing, so a step finished in the
// middle of a crossword changes nothing on the board. With a challengeUI, the advance is handed to
// its LevelComplete; without one it happens at once.
engine::Routine ChallengeManager::ChallengeLevelComplete() {
  engine::Until atMenu([this] { return !ui || ui->currentState == shell::UIState::MainMenu; });
  co_await atMenu;
  auto onComplete = [this] {
    // With 3 steps, going from 1 to 2 loads the last step's conditions with zeroed counters. Going
    // from 2 to 3 leaves no step, and the emptied winConditions makes later reports return at
    // once.
    setChalleng_level(challeng_level() + 1);
    if (challengeUI) challengeUI->SetChallengeBtnUI();
    const Challenge* c = SelectedChallenge();
    if (c && challeng_level() < static_cast<int>(c->steps.size())) SetChallengeWinConditions(true);
    else winConditions.clear();
  };
  if (challengeUI) co_await challengeUI->LevelComplete(onComplete);
  else onComplete();
  // Clears the handle so the next finished step does not try to stop a routine that has ended.
  C_ChallengeLevelComplete = 0;
}

// ---- the challenge crossword ----

void ChallengeManager::CreatePresetCrossword(const std::string& levelType) {
  // The preset object set on this manager comes first, the global instance second.
  const DailyCrossword* p = dailyCrossword ? dailyCrossword : DailyCrossword::instance;
  if (!p) {
    engine::Log::Error("Challenge crossword: no daily crossword presets in the scene");
    return;
  }
  // Any name other than the easy and medium ones gets the H_ presets. The name travels on as the
  // action that is counted when the crossword is finished.
  if (levelType == "e_win_game")
    CreateCrossword(levelType, p->E_minWordSize, p->E_boardSize, p->E_numberOfHoroof, p->E_minValidWord,
                    p->E_minNumberOfWordsInCrossword);
  else if (levelType == "m_win_game")
    CreateCrossword(levelType, p->M_minWordSize, p->M_boardSize, p->M_numberOfHoroof, p->M_minValidWord,
                    p->M_minNumberOfWordsInCrossword);
  else
    CreateCrossword(levelType, p->H_minWordSize, p->H_boardSize, p->H_numberOfHoroof, p->H_minValidWord,
                    p->H_minNumberOfWordsInCrossword);
}

// Generation answers later through one of the two callbacks: the first saves the crossword and
// starts the game, the second logs the error. Both lift the waiting cover that is put up here.
void ChallengeManager::CreateCrossword(const std::string& levelType, int minWordSize, int boardSize,
                                       int numberOfHoroof, int minValidWord, int minNumberOfWordsInCrossword) {
  if (ui && ui->popupManager) ui->popupManager->ClosePopup(true);
  if (host) host->SetBackGroundOn(engine::text::Shape(kPleaseWait));
  if (!LevelCreator) return;
  if (!challengeCrossword) challengeCrossword = std::make_shared<puzzle::Level>(-3);
  // The callbacks may run after this manager is gone, so each one tests `alive` before it touches
  // a member.
  auto alive = lifetime();
  LevelCreator->CreatCrossWordFromBoard(
      challengeCrossword, puzzle::GameTyp::challenge, minWordSize, boardSize, numberOfHoroof, minValidWord,
      minNumberOfWordsInCrossword,
      [this, alive, levelType](std::shared_ptr<puzzle::Level> level) {
        if (alive.expired() || !level) return;
        challengeCrossword = std::make_shared<puzzle::Level>(*level);
        // Kept at once: the clock counts down in the store, so a game that dies mid-crossword
        // must find this crossword again, not a new one against the old clock.
        SaveLevelState();
        if (host) host->SetBackGroundOff();
        if (ui) ui->Switch(shell::UIState::InGame);
        if (!wordPuzzleManager) return;
        wordPuzzleManager->StartGame(puzzle::GameTyp::challenge, challengeCrossword, [this, alive, levelType] {
          if (alive.expired()) return;
          // The clock stops first; after that the win and the time played are reported as two
          // separate actions, since a step may ask for either or both.
          if (wordPuzzleManager) wordPuzzleManager->StopLevelTimer();
          CheckChallengeWinConditions(levelType, 1);
          CheckChallengeWinConditions("time", challenge_time);
          setChallenge_timer(0);
          // A new Level takes the finished one's place before the save, so the solved crossword is
          // not what the next start finds.
          challengeCrossword = std::make_shared<puzzle::Level>(-3);
          SaveLevelState();
          StartRoutine(OpenChallengeCrosswordDonePanel());
        });
      },
      [this, alive](const std::string& error) {
        if (alive.expired()) return;
        engine::Log::Error("Challenge crossword: " + error);
        if (host) host->SetBackGroundOff();
      });
}

// Gives nullopt when there is no crossword or it has no words on the board, so an ungenerated
// level is not written.
std::optional<engine::Json> ChallengeManager::SavedCrossword(const std::string& bundleVersion) const {
  if (!challengeCrossword || challengeCrossword->boardWords.empty()) return std::nullopt;
  return puzzle::LevelData::Of(*challengeCrossword, bundleVersion).ToJson();
}

// An unreadable save is logged, and the current crossword stays in place. Nothing is started here.
void ChallengeManager::RestoreCrossword(const engine::Json& saved) {
  std::string error;
  auto level = DailyCrossword::SavedLevel(saved, -3, error);
  if (!level) {
    engine::Log::Error("saved challenge crossword dropped: " + error);
    return;
  }
  challengeCrossword = level;
}

// Does nothing before the GameManager and its game data exist.
void ChallengeManager::SaveLevelState() {
  if (auto* gm = core::GameManager::instance; gm && gm->gameData) gm->gameData->SaveCroswords();
}

// Plays the end of a challenge crossword: clear the board, show the win panel, then put the level
// display back and return to the menu with the challenge popup open. The steps are spread over
// frames, and each optional part is tested before use.
engine::Routine ChallengeManager::OpenChallengeCrosswordDonePanel() {
  puzzle::WordPuzzleManager* wpm = wordPuzzleManager;
  if (host) host->ReplaceCharacter();
  if (wpm) {
    if (wpm->levelsToSaesonObj) wpm->levelsToSaesonObj->SetActive(false);
    if (wpm->levelTextLbl_Obj) wpm->levelTextLbl_Obj->SetActive(false);
    if (wpm->ChallengeText_Obj) wpm->ChallengeText_Obj->SetActive(true);
    co_await wpm->ClearBoard();
  }
  // Gives a step notice that has been started half the panel time before the win panel appears.
  if (completionNoticeStarted) co_await engine::Seconds(tmeUpPanelTime * 0.5f);
  if (host) host->PlaySound("winPopup");
  if (wpm && wpm->EndGamePanels) wpm->EndGamePanels->SetActive(true);
  if (wpm && wpm->levelNo) wpm->levelNo->gameObject().SetActive(false);
  // Closes the open popups one by one. The guard ends the loop after 16 calls, in case Back leaves
  // the count unchanged.
  for (int guard = 0; ui && ui->popupManager && ui->popupManager->count() > 0 && guard < 16; ++guard) ui->Back();
  if (wpm && wpm->winPanel) wpm->winPanel->SetActive(true);
  if (wpm && wpm->birdAniamton) {
    engine::ui::Animator* bird = wpm->birdAniamton;
    const double until = engine::Time::time() + 3.0;
    // Waits for the bird to become active in the scene, for at most 3 seconds of game time, so an
    // inactive bird cannot hold up the rest of the routine.
    engine::Until shown([bird, until] { return bird->gameObject().activeInHierarchy() || engine::Time::time() > until; }, until);
    co_await shown;
    co_await engine::EndOfFrame();
    bird->SetTrigger("Win");
  }
  if (host) host->PlaySound("winVocal");
  co_await engine::Seconds(tmeUpPanelTime);
  if (wpm) {
    if (wpm->winPanel) wpm->winPanel->SetActive(false);
    if (wpm->EndGamePanels) wpm->EndGamePanels->SetActive(false);
    if (wpm->ChallengeText_Obj) wpm->ChallengeText_Obj->SetActive(false);
    if (wpm->levelTextLbl_Obj) wpm->levelTextLbl_Obj->SetActive(true);
    if (wpm->levelNo) wpm->levelNo->gameObject().SetActive(true);
  }
  // Reaching the main menu also releases ChallengeLevelComplete, which waits for this state when
  // the crossword has finished a step.
  if (ui) ui->Switch(shell::UIState::MainMenu);
  if (ui && ui->popupManager) ui->popupManager->OpenPopup(shell::PopupType::challenge);
}

// ---- the gift hall ----

void ChallengeManager::CheckGiftHallCondition(int amount) {
  // Summed in 64 bits, then held between 0 and INT32_MAX. The total is saved before the gift hall
  // is looked up, so points count even with no gift hall selected or with its levels all open.
  const long long sum = static_cast<long long>(gh_point()) + amount;
  const int total = static_cast<int>(std::clamp<long long>(sum, 0, INT32_MAX));
  PlayerData::Save("gh_point", total, true);
  const Challenge* g = SelectedGiftHall();
  const int n = g ? static_cast<int>(g->steps.size()) : 0;
  if (!g || gift_hall_level() >= n) return;
  int level = gift_hall_level();
  long long remainder = total;
  // Takes off what the open levels cost, leaving the points towards the next one. With thresholds
  // 10, 20 and 30, level 1 and a total of 35, the remainder is 25; that opens level 2 and leaves
  // 5, short of 30. A large amount can open several levels in one call.
  for (int k = 0; k < level; ++k) remainder -= Threshold(g->steps, k);
  while (level < n && remainder >= Threshold(g->steps, level)) {
    remainder -= Threshold(g->steps, level);
    ++level;
    // Saved and reported inside the loop, so a jump over two levels sends two events.
    setGift_hall_level(level);
    if (host) host->DesignEvent("GiftHall_ID_" + g->uid + ":" + ThreeDigits(level));
  }
  if (uIGiftHall) uIGiftHall->UpdateGiftHallButtonUI();
  if (giftHallManager) giftHallManager->SetGiftHall();
}

// True while a gift hall is selected, has started and still has a level to open.
bool ChallengeManager::CheckGiftHallActive() const {
  const Challenge* g = SelectedGiftHall();
  return g && giftHallActive && gift_hall_level() != static_cast<int>(g->steps.size());
}

void ChallengeManager::ActivateGiftHallVIP() {
  const Challenge* g = SelectedGiftHall();
  // Without a selected gift hall the event goes out with an empty id, and the pass is still stored
  // below.
  if (host) host->DesignEvent("GiftHall_VIP_" + (g ? g->uid : std::string()) + ":" + ThreeDigits(gift_hall_level()));
  PlayerData::Save("g_h_VIP", 1, true);
  if (uIGiftHall) {
    uIGiftHall->SetGiftHallVIP_Btn();
    uIGiftHall->StartRoutine(uIGiftHall->UnLockVIP());
  }
}

}  // namespace competitions
