/*
 * Holds the reward tables, draws from them for the loot box and the wheel, and grants what was
 * drawn. The constructor fills in built-in amounts, LoadTables replaces those a resource provides,
 * and SetInviteGifts then sets the invite amounts from the remote configuration or stored values.
 * The hint discounts share one implementation driven by the rows of DiscountOf: a stored flag, a
 * fraction on the GameManager and a named timer, with a coroutine showing the countdown. Init
 * resumes these after a restart. ShowOwed ties a prize to a token, so it is granted only while
 * still owed.
 */
#include "economy/GiftsScr.h"

#include <algorithm>
#include <exception>

#include "core/GameManager.h"
#include "core/PlayerData.h"
#include "core/TimeManager.h"
#include "economy/DailyGiftScr.h"
#include "economy/FreeCoin.h"
#include "economy/GiveItemPopup.h"
#include "economy/ShopManager.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenScale.h"
#include "puzzle/BabyTuti.h"
#include "puzzle/MotherTuti.h"
#include "puzzle/StoryManager.h"
#include "puzzle/TutorialManager.h"
#include "puzzle/WordPuzzleManager.h"
#include "shell/UIManager.h"

namespace economy {

using core::GameManager;

GiftsScr* GiftsScr::instance = nullptr;

// One row of the discount family: the stored flag, the fraction on the hub, the timer's name.
struct GiftsScr::Discount {
  // A reference, so setting the flag through a row changes the stored flag itself. The fields
  // below are member pointers, because the GameManager and GiftsScr objects they apply to can
  // change while the rows are static.
  const core::StoredFlag& flag;
  float GameManager::*fraction;
  const char* timerName;
  engine::ui::Label* GiftsScr::*label;
  core::TimerPtr GiftsScr::*timer;
};

// The row order (0 general, 1 M_, 2 B_) is also the order of kHintFractionKeys and routines_, so
// the three must stay aligned. An index out of range is clamped: 7 gives row 2.
GiftsScr::Discount& GiftsScr::DiscountOf(int index) {
  static Discount rows[3] = {
      {GameManager::hasHintDisCount, &GameManager::hintDiscountAmount, "HintDiscount", &GiftsScr::hintTimerLbl,
       &GiftsScr::hintTimer},
      {GameManager::has_M_HintDisCount, &GameManager::M_hintDiscountAmount, "M_HintDiscount", &GiftsScr::mo_hintTimerLbl,
       &GiftsScr::m_hinttimer},
      {GameManager::has_B_HintDisCount, &GameManager::B_hintDiscountAmount, "B_HintDiscount", &GiftsScr::b_hintTimerLbl,
       &GiftsScr::b_hinttimer},
  };
  return rows[std::clamp(index, 0, 2)];
}

GiftsScr::GiftsScr() {
  Answers("HintDiscount", [this] { HintDiscount(); });
  Answers("M_HintDiscount", [this] { M_HintDiscount(); });
  Answers("B_HintDiscount", [this] { B_HintDiscount(); });
  Answers("Day1", [this] { Day1(); });
  Answers("Day7", [this] { Day7(); });
  Answers("Day30", [this] { Day30(); });
  Answers("Init", [this] { Init(); });
  Answers("GetUpdateGift", [this] { GetUpdateGift(); });
  instance = this;
  // A single coin entry that the chance test never drops, so both draws have something to give
  // even when no table loads.
  Gift coin{"coin", GiftType::GoldCoin, 20, 0, 100};
  gifts_B = {coin};
  wheelGifts_B = {coin};
  adsGift = {"video", GiftType::GoldCoin, 30, 0, 100};
  invitedGift = {"invited", GiftType::GoldCoin, 200, 0, 100};
  suportUsGift = {"support", GiftType::GoldCoin, 50, 0, 100};
  updateGift = {"update", GiftType::GoldCoin, 100, 0, 100};
  // The amounts stay 0 until SetInviteGifts runs.
  for (int i = 0; i < 5; ++i) inviteGift.push_back({"invite_friends_" + std::to_string(i + 1), GiftType::GoldCoin, 0, 0, 100});
}

GiftsScr::~GiftsScr() {
  if (instance == this) instance = nullptr;
}

// Can be called with a partial resource: a key that is absent keeps what the constructor set, and
// so does a list with no usable entry.
void GiftsScr::LoadTables(const std::string& resource) {
  std::string text;
  if (!engine::Resources::TryLoadText(resource, text)) {
    engine::Log::Error("GiftsScr: the gift tables \"" + resource + "\" are missing; one coin entry each");
    return;
  }
  auto parsed = engine::ParseJson(text, resource);
  if (!parsed || !parsed->is_object()) {
    engine::Log::Error("GiftsScr: the gift tables \"" + resource + "\" are not a JSON object; one coin entry each");
    return;
  }
  const engine::Json& o = *parsed;
  auto table = [&](const char* key, std::vector<Gift>& into) {
    if (!o.contains(key)) return;
    auto list = GiftsFromJson(o[key], resource + "." + key);
    if (!list.empty()) into = std::move(list);
  };
  table("lootBox", gifts_B);
  table("wheel", wheelGifts_B);
  // A gift present here is replaced as a whole, not merged: a member left out of the object
  // becomes the Gift default, such as amount 0, and not the built-in amount.
  for (auto [key, gift] : {std::pair{"adsGift", &adsGift}, std::pair{"adsMagicGift", &adsMagicGift},
                           std::pair{"invitedGift", &invitedGift}, std::pair{"suportUsGift", &suportUsGift},
                           std::pair{"updateGift", &updateGift}})
    if (o.contains(key) && o[key].is_object()) *gift = Gift::FromJson(o[key]);
  if (o.contains("inviteTiers") && o["inviteTiers"].is_array()) {
    size_t i = 0;
    for (const auto& t : o["inviteTiers"]) {
      // Tiers beyond the ones made in the constructor are ignored. Only the id is taken; the
      // amount comes from SetInviteGifts, which builds its keys from the position and not from
      // this id.
      if (i >= inviteGift.size()) break;
      inviteGift[i].id = engine::JsonText(t, "id", inviteGift[i].id);
      ++i;
    }
  }
}

// Both ends are included, so Roll(1) gives 0 or 1 and an index needs Roll(size - 1). max must not
// be negative, which is why callers rule out empty lists first.
int GiftsScr::Roll(int max) { return std::uniform_int_distribution<int>(0, max)(random); }

// ---- start-up ----

void GiftsScr::UI_Init() {
  if (freeCoin) freeCoin->InitFreeCoin();
  SetInviteGifts();
}

void GiftsScr::SetInviteGifts() {
  GameManager* gm = GameManager::instance;
  static const int kDefaults[5] = {200, 500, 700, 1500, 3000};
  // Copies the remote amounts into Prefs one by one and stops at the first that cannot be read. If
  // the third is missing, the first two are updated and tiers 3 to 5 use earlier stored values, or
  // the defaults 700, 1500 and 3000.
  for (int i = 1; i <= 5; ++i) {
    std::string key = "invite_friends_" + std::to_string(i);
    std::optional<long long> v = gm ? gm->appConfig.DataInt(key) : std::nullopt;
    if (!v) {
      engine::Log::Error("SetInviteGifts: the remote key \"" + key + "\" cannot be read; the stored values stay");
      break;
    }
    engine::Prefs::SetInt(key, static_cast<int>(*v));
  }
  for (size_t i = 0; i < inviteGift.size() && i < 5; ++i) {
    int value = engine::Prefs::GetInt("invite_friends_" + std::to_string(i + 1), kDefaults[i]);
    inviteGift[i].amount = value;
    for (auto* list : {&invite_book, &invite_season, &invite_reward}) {
      // The label lists may be shorter than the tier list or hold null entries.
      if (i >= list->size()) continue;
      if (engine::ui::Label* l = (*list)[i]) l->setText(std::to_string(value));
    }
  }
  std::optional<long long> max = gm ? gm->appConfig.DataInt("magic_max") : std::nullopt;
  magicMax = max ? static_cast<int>(*max) : 1000;
}

// ---- draws ----

namespace {

// lastLevel counts from one lower than the thresholds do: a stored 24 is level 25 and meets a
// threshold of 25.
int LevelNow() { return GameManager::lastLevel.get() + 1; }

// The pointer to member names which limit to read; the fallback applies only when there is no
// UIManager.
int Threshold(int shell::UIManager::*field, int fallback) {
  auto* ui = shell::UIManager::instance;
  return ui ? ui->*field : fallback;
}

bool HintTutorialDone() {
  auto* ui = shell::UIManager::instance;
  if (ui && ui->tutorialManager) return puzzle::TutorialManager::Done("hintTutorialIsDon");
  return engine::Prefs::GetInt("hintTutorialIsDon", 0) != 0;
}

}  // namespace

void BuyBookPart(int parts) {
  auto* gm = GameManager::instance;
  // The storyManager belongs to the campaign; without it nothing is granted, and the season book
  // is not refreshed.
  if (!gm || !gm->storyManager) {
    engine::Log::Error("BuyBookPart: no campaign in this scene; the book parts are not granted");
    return;
  }
  gm->storyManager->BuyBookPart(parts);
  gm->UpdateSeasonBook();
}

void AddSpins(int amount) {
  // With the daily gift page present the change goes through it; otherwise the stored count is
  // raised directly.
  if (DailyGiftScr::instance) DailyGiftScr::instance->DailyGiftUpdateSatus(amount);
  else GiftsScr::dailyGiftCount += amount;
}

bool GiftHallRuns() { return shell::UIManager::ScenePorts().competitions().giftHullIndex() != -1; }

// Draws one loot box gift. Each round picks an entry at random, then tests its chance and its
// unlock condition; a failed entry leaves the copy of the table, so the loop ends after at most
// one round per entry. When none is left, the first table entry is given.
Gift GiftsScr::GetGift() {
  if (gifts_B.empty()) return Gift{};
  std::vector<Gift> candidates = gifts_B;
  while (!candidates.empty()) {
    size_t index = static_cast<size_t>(Roll(static_cast<int>(candidates.size()) - 1));
    const Gift c = candidates[index];
    // Roll(100) has 101 outcomes, 0 to 100. An entry with chance 30 stays for 0 to 30, that is 31
    // of 101 times, and one with 100 is never dropped here.
    if (c.chanceOfappearance < Roll(100)) {
      candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
      continue;
    }
    bool accepted = true;
    switch (c.giftType) {
      case GiftType::None: return gifts_B.front();
      case GiftType::MotherHint: accepted = LevelNow() >= Threshold(&shell::UIManager::motherHintLevel, 25); break;
      case GiftType::BabyHint: accepted = LevelNow() >= Threshold(&shell::UIManager::babyHintLevel, 15); break;
      case GiftType::HintDiscount: accepted = HintTutorialDone(); break;
      case GiftType::magic: accepted = LevelNow() >= Threshold(&shell::UIManager::onlineGameEnable, 71); break;
      // Points are of use only while a gift hall event is on.
      case GiftType::point: accepted = GiftHallRuns(); break;
      default: break;
    }
    if (accepted) return c;
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
  }
  return gifts_B.front();
}

// True means the wheel must refuse the entry, not that magic is allowed.
bool GiftsScr::CheckMagic(GiftType giftType) {
  if (giftType != GiftType::magic) return false;
  if (LevelNow() < Threshold(&shell::UIManager::onlineGameEnable, 71) || getMagic != 0) return true;
  // At or above the cap magic is refused about half the time, so two calls for the same entry can
  // differ.
  if (GameManager::magic.get() >= magicMax) return Roll(1) == 1;
  return false;
}

// Deals from a copy of the table without putting entries back, so an entry does not repeat until
// the copy runs out and is refilled. Refused entries are used up as well, which can bring the
// refill sooner.
std::vector<Gift> GiftsScr::GetWheelGifts(int count) {
  std::vector<Gift> result;
  if (count < 1 || wheelGifts_B.empty()) return result;
  auto refused = [this](const Gift& g) {
    return CheckMagic(g.giftType) || (g.giftType == GiftType::point && !GiftHallRuns()) ||
           (g.giftType == GiftType::spin && dailyGiftCount.get() <= 1);
  };
  // A table where nothing can be accepted now would deal for ever: after this many picks the
  // rest of the wheel is filled with the first entry that is acceptable (a plain coin entry
  // in the shipped table), or with the table's first entry.
  const size_t bound = wheelGifts_B.size() * static_cast<size_t>(count) * 4;
  std::vector<Gift> pool = wheelGifts_B;
  for (size_t picks = 0; result.size() < static_cast<size_t>(count); ++picks) {
    if (picks >= bound) {
      auto fallback = std::find_if(wheelGifts_B.begin(), wheelGifts_B.end(), [&](const Gift& g) {
        return g.giftType == GiftType::GoldCoin || !refused(g);
      });
      const Gift filler = fallback != wheelGifts_B.end() ? *fallback : wheelGifts_B.front();
      engine::Log::Warning("GetWheelGifts: no acceptable entry after " + std::to_string(picks) +
                           " picks; the wheel is filled with \"" + filler.id + "\"");
      while (result.size() < static_cast<size_t>(count)) result.push_back(filler);
      break;
    }
    if (pool.empty()) pool = wheelGifts_B;
    size_t index = static_cast<size_t>(Roll(static_cast<int>(pool.size()) - 1));
    Gift picked = pool[index];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    if (!refused(picked)) result.push_back(picked);
  }
  return result;
}

// ---- hint discounts ----

void GiftsScr::Init_HintDiscount(int time, int discount) { StartDiscount(0, time, discount); }
void GiftsScr::Init_M_HintDiscount(int time, int discount) { StartDiscount(1, time, discount); }
void GiftsScr::Init_B_HintDiscount(int time, int discount) { StartDiscount(2, time, discount); }

void GiftsScr::InitDiscount(GiftType kind, int time, int discount) {
  switch (kind) {
    case GiftType::HintDiscount: StartDiscount(0, time, discount); break;
    case GiftType::M_HintDiscount: StartDiscount(1, time, discount); break;
    case GiftType::B_HintDiscount: StartDiscount(2, time, discount); break;
    default: engine::Log::Error(std::string("InitDiscount: not a discount kind: ") + GiftTypeName(kind)); break;
  }
}

void GiftsScr::RefreshHintButtons() {
  GameManager* gm = GameManager::instance;
  float fraction = gm ? gm->hintDiscountAmount : 0;
  if (gm && gm->wordPuzzleManager)
    gm->wordPuzzleManager->SetHintPriceLabel(
        GameManager::HintPriceText(GameManager::hintPrice, GameManager::hasHintDisCount.get(), fraction));
  if (auto* ui = shell::UIManager::instance) ui->UpdateHintButtonIcon();
}

// Starts a discount or strengthens a running one; time is in seconds, discount in percent. Size
// and time are each kept at the larger value, and times are not added up.
void GiftsScr::StartDiscount(int index, int time, int discount) {
  Discount& d = DiscountOf(index);
  d.flag = true;
  GameManager* gm = GameManager::instance;
  float wanted = static_cast<float>(discount) / 100.0f;
  // 30 becomes 0.3, which replaces a smaller fraction but leaves a running 0.5 alone. The value is
  // also stored, because Init needs it to restore the size in the next run.
  if (gm && gm->*d.fraction < wanted) {
    gm->*d.fraction = wanted;
    engine::Prefs::SetFloat(kHintFractionKeys[index], wanted);
  }
  RefreshHintButtons();
  core::TimeManager* tm = gm ? gm->timeManager : nullptr;
  if (!tm) {
    engine::Log::Error("InitHintDiscount: no timer service; the discount has no end");
    return;
  }
  core::TimerPtr running = tm->Find(d.timerName);
  this->*d.timer = running;
  auto startLabel = [this, index] {
    // One countdown per discount: a routine still running is kept, since it reads the timer member
    // anew each second and so follows a replaced timer by itself.
    if (routines_[index] == 0 || !engine::Routines::IsRunning(routines_[index]))
      routines_[index] = StartRoutine(HintTimers(index));
  };
  // With 3600 seconds left, a new 1800 changes nothing here; with 600 left, the timer is replaced
  // by one of 1800.
  if (running && running->timeRemain >= time) {
    startLabel();
    return;
  }
  if (running) tm->RemoveTimer(d.timerName, true, true);
  core::Timer t(d.timerName, time, time, std::string(), std::string(), false, std::string("def"));
  this->*d.timer = tm->AddTimer(t);
  // Stored with the grant: a run that ends before the next save must not leave the flag
  // without its timer (the next start would end the discount).
  if (tm->persistence == core::TimeManager::Persistence::Store) tm->SaveTimers();
  startLabel();
}

// Shows the time left once a second until the timer is gone or at 0. It only draws: the flag is
// cleared in EndDiscount, not here.
engine::Routine GiftsScr::HintTimers(int index) {
  Discount& d = DiscountOf(index);
  engine::ui::Label* label = this->*d.label;
  engine::ui::TweenScale* scale = label ? label->gameObject().GetComponent<engine::ui::TweenScale>() : nullptr;
  if (label) {
    // Drops the handler a former countdown added below, which would otherwise hide the label when
    // this forward tween finishes.
    if (scale) scale->onFinished.Clear();
    label->gameObject().SetActive(true);
    if (scale) scale->PlayForward();
  }
  while (true) {
    core::TimerPtr t = this->*d.timer;
    if (!t || t->timeRemain <= 0) break;
    if (label) label->setText(core::TimeManager::FormatRemain(t->timeRemain));
    co_await engine::Seconds(1);
  }
  if (label) {
    label->setText("00:00:00");
    if (scale) {
      // The tween finishes later, so the handler tests that the label still exists before hiding
      // it.
      auto alive = label->lifetime();
      scale->onFinished.Add([label, alive] {
        if (!alive.expired()) label->gameObject().SetActive(false);
      });
      scale->PlayReverse();
    } else {
      label->gameObject().SetActive(false);
    }
  }
  // 0 marks the slot free, so StartDiscount and Init can start a new routine.
  routines_[index] = 0;
}

void GiftsScr::EndDiscount(int index) {
  // Cleared before the refresh, because the price label is worked out from this flag.
  DiscountOf(index).flag = false;
  RefreshHintButtons();
}

void GiftsScr::HintDiscount() { EndDiscount(0); }
void GiftsScr::M_HintDiscount() { EndDiscount(1); }
void GiftsScr::B_HintDiscount() { EndDiscount(2); }

void GiftsScr::Init() {
  // A discount bought in an earlier run keeps its size and its countdown while its timer runs.
  GameManager* gm = GameManager::instance;
  for (int i = 0; i < 3; ++i) {
    Discount& d = DiscountOf(i);
    // Without a GameManager the discount is left as stored, not ended, since its timer cannot be
    // looked up.
    if (!d.flag.get() || !gm) continue;
    core::TimerPtr running = gm->timeManager ? gm->timeManager->Find(d.timerName) : nullptr;
    if (!running) {
      // A discount whose timer is lost has no end: it ends now.
      engine::Log::Warning(std::string("GiftsScr: the ") + d.timerName + " discount has no timer; it ends");
      d.flag = false;
      continue;
    }
    float stored = engine::Prefs::GetFloat(kHintFractionKeys[i], 0.0f);
    // Raises the fraction to the stored one but never lowers a larger one already set.
    if (gm->*d.fraction < stored) gm->*d.fraction = stored;
    this->*d.timer = running;
    if (routines_[i] == 0 || !engine::Routines::IsRunning(routines_[i])) routines_[i] = StartRoutine(HintTimers(i));
  }
  RefreshHintButtons();
}

// ---- retention notices and the update gift ----

void GiftsScr::Day1() { core::PlayerData::Save("Day1", 1, true); }
void GiftsScr::Day7() { core::PlayerData::Save("Day7", 1, true); }
void GiftsScr::Day30() { core::PlayerData::Save("Day30", 1, true); }

void GiftsScr::GetUpdateGift() {
  auto* ui = shell::UIManager::instance;
  if (ui) ui->Back();
  GameManager::source_update_count += 1;
  int amount = updateGift.amount;
  // Without a GameManager the coins go straight into the stored balance, so the gift is paid
  // either way.
  if (GameManager::instance) GameManager::instance->AddGoldCoin(amount);
  else GameManager::goldCoin += amount;
  GameManager::source_update_coin += amount;
  engine::platform::AnalyticsLog::Resource(true, "Coin", amount, "Gift", "Update");
}

// ---- granting what a card showed ----

void GiftsScr::AddBirdHints(bool mother, int amount) {
  GameManager* gm = GameManager::instance;
  puzzle::WordPuzzleManager* wpm = gm ? gm->wordPuzzleManager : nullptr;
  if (mother && wpm && wpm->motherTuti) {
    wpm->motherTuti->AddMotherHint(amount);
    return;
  }
  if (!mother && wpm && wpm->babyTuti) {
    wpm->babyTuti->AddBabyHint(amount);
    return;
  }
  const char* key = mother ? "motherHintCount" : "babyHintCount";
  core::PlayerData::Save(key, engine::Prefs::GetInt(key, 0) + amount, true);
}

// Grants only the kinds that have a case here; the others, such as GoldCoin and magic, do nothing,
// so their callers must pay them through the grant function or another path.
void GiftsScr::GrantItem(const Gift& gift) {
  switch (gift.giftType) {
    case GiftType::MotherHint: AddBirdHints(true, gift.amount); break;
    case GiftType::BabyHint: AddBirdHints(false, gift.amount); break;
    case GiftType::HintDiscount:
    case GiftType::M_HintDiscount:
    // For a discount, timer is the length in seconds and amount the percent off.
    case GiftType::B_HintDiscount: InitDiscount(gift.giftType, gift.timer, gift.amount); break;
    case GiftType::bookPart: BuyBookPart(gift.amount); break;
    case GiftType::spin: AddSpins(gift.amount); break;
    case GiftType::point: shell::UIManager::ScenePorts().competitions().CheckGiftHallCondition(gift.amount); break;
    default: break;
  }
}

void GiftsScr::ShowOwed(const Gift& gift, const std::string& token, std::function<void()> grant,
                        std::function<void()> after) {
  // The closure owns copies of the gift, token and functions, because the popup may run it after
  // the caller has returned.
  auto give = [gift, token, grant = std::move(grant), after = std::move(after)] {
    {
      engine::Prefs::Transaction together;
      // Crossing the token off comes first and decides the grant, so running the closure twice
      // pays once.
      if (ShopManager::CrossOffOwed(token, false)) {
        if (grant) grant();
      } else {
        engine::Log::Error(std::string("Gifts: a ") + GiftTypeName(gift.giftType) + " prize is not owed (granted already)");
      }
    }
    // Outside the block, so the transaction has ended by then; it runs even when nothing was owed,
    // letting the caller's flow go on.
    if (after) after();
  };
  // Without a popup in the scene the prize is granted at once instead of being held back.
  if (lootBoxPopup) lootBoxPopup->InitPopup(shell::PopupType::lootBox, gift, std::move(give));
  else give();
}

std::string GiftsScr::FormatClock(int seconds) { return core::TimeManager::FormatRemain(seconds); }

}  // namespace economy
