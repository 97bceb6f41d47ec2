/*
 * Pays coins for actions outside the game and runs the invite flow, with amounts read from
 * GiftsScr and the taken marks kept in Prefs. The social buttons share one path, Social, and
 * differ only in their keys, their label and the member function that opens the target. An invite
 * goes from ShareInviteCode, which remembers where it was opened, to Invite, which makes sure
 * there is an invite code before the text goes to the device plug-in. InitFreeCoin has to run
 * before the tier bar is drawn, because it measures the full width the bar is scaled against.
 */
#include "economy/FreeCoin.h"

#include "core/GameManager.h"
#include "core/Utils.h"
#include "economy/AdsManager.h"
#include "economy/EconomyTexts.h"
#include "economy/GiftsScr.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "services/NuvekServices.h"
#include "shell/PopupManager.h"
#include "shell/Startup.h"
#include "shell/UrlOpener.h"
#include "shell/UIManager.h"

namespace economy {

using core::GameManager;

FreeCoin* FreeCoin::instance = nullptr;

FreeCoin::FreeCoin() {
  instance = this;
  Answers("OpenInstagram", [this] { OpenInstagram(); });
  Answers("OpenTelegram", [this] { OpenTelegram(); });
  Answers("RateUs", [this] { RateUs(); });
  Answers("Invite", [this] { Invite(); });
}

FreeCoin::~FreeCoin() {
  // The check keeps a newer page registered when an older one is destroyed after it.
  if (instance == this) instance = nullptr;
}

namespace {

// Read at each use rather than cached, so an amount that GiftsScr::LoadTables replaced is the one
// shown and paid; 0 without a GiftsScr.
int Support() { return GiftsScr::instance ? GiftsScr::instance->suportUsGift.amount : 0; }

// Shows what a tap would still pay: with a support gift of 50 the label reads "+ 50", and "+ 0"
// once the flag is stored.
void PlusLabel(engine::ui::Label* l, const char* flagKey) {
  if (l) l->setText("+ " + std::to_string(engine::Prefs::GetInt(flagKey, 0) != 0 ? 0 : Support()));
}

// Turns an exception from the services into null, so callers need one null test and a missing
// plug-in only means that nothing opens.
services::AndroidServices* Android() {
  try {
    return services::NuvekServices::instance()->androidServices();
  } catch (const std::exception& e) {
    engine::Log::Info(std::string("FreeCoin: the device plug-in is not available: ") + e.what());
    return nullptr;
  }
}

shell::PopupManager* Stack() {
  auto* ui = shell::UIManager::instance;
  return ui ? ui->popupManager : nullptr;
}

}  // namespace

void FreeCoin::InitFreeCoin() {
  // Must come before SetInviteProgressbar below, which overwrites the bar's width with a share of
  // this one.
  if (inviteProgressbaar) maxWidth = static_cast<int>(inviteProgressbaar->width());
  InitInstagram();
  InitTelegram();
  InitInviteUI();
  InitAds();
  InitSuporUs();
  SetInviteProgressbar();
}

void FreeCoin::InitInstagram() { PlusLabel(instagramLbl, "instagarmCheck"); }
void FreeCoin::InitTelegram() { PlusLabel(telegramLbl, "telegramCheck"); }
void FreeCoin::InitSuporUs() { PlusLabel(rateUsLbl, "rateUsCheck"); }

void FreeCoin::InitInviteUI() {
  if (inviteLbl) inviteLbl->setText(std::to_string(GiftsScr::instance ? GiftsScr::instance->invitedGift.amount : 0));
}

void FreeCoin::InitAds() {
  if (adsLbl) adsLbl->setText("+ " + std::to_string(GiftsScr::instance ? GiftsScr::instance->adsGift.amount : 0));
}

namespace {
bool OnIos() { return shell::Startup::platform == shell::Startup::Platform::iOS; }
}  // namespace

void FreeCoin::OpenLink(const std::string& url) {
  if (url.empty()) {
    engine::Log::Info("FreeCoin: no link to open on this platform");
    return;
  }
  shell::UrlOpener::current().Open(url);
}

// Android (and the desktop, whose stand-in of the plug-in opens the web pages) asks the
// device plug-in; iOS opens links.
void FreeCoin::OpenInstagramTarget() {
  if (OnIos()) OpenLink("instagram://user?username=" + instagramData.id);
  else if (auto* a = Android()) a->OpenApps(instagramData);
}
void FreeCoin::OpenTelegramTarget() {
  if (OnIos()) OpenLink("https://t.me/" + telegramData.id);
  else if (auto* a = Android()) a->OpenApps(telegramData);
}
void FreeCoin::OpenRateTarget() {
  if (!OnIos()) {
    if (auto* a = Android()) a->OpenVotePage();
    return;
  }
  std::string link = iosStoreLink;
  // The scene's own link wins; the services settings are asked only when it is empty. If both are
  // empty, OpenLink logs and opens nothing.
  if (link.empty())
    if (auto* s = services::NuvekServices::setting()) link = s->AppStoreProductUri;
  OpenLink(link);
}

// The target is opened before the flag is looked at, so a later tap still leads to the page but
// pays nothing.
void FreeCoin::Social(const char* flagKey, const char* counterKey, const char* itemId, engine::ui::Label* label,
                      void (FreeCoin::*open)()) {
  (this->*open)();
  if (engine::Prefs::GetInt(flagKey, 0) != 1) {
    if (auto* ui = shell::UIManager::instance) ui->Back();
    // Taken once, so the coins, the per-source counter and the analytics entry carry the same
    // number.
    const int amount = Support();
    if (GameManager::instance) GameManager::instance->AddGoldCoin(amount);
    else GameManager::goldCoin += amount;
    core::StoredInt counter{counterKey, 0};
    counter += amount;
    engine::platform::AnalyticsLog::Resource(true, "Coin", amount, "Gift", itemId);
  }
  // Stored before the label is redrawn, because PlusLabel reads this flag back to show 0.
  core::StoredInt flag{flagKey, 0};
  flag = 1;
  PlusLabel(label, flagKey);
}

void FreeCoin::OpenInstagram() {
  Social("instagarmCheck", "source_instagram_coin", "Instagram", instagramLbl, &FreeCoin::OpenInstagramTarget);
}
void FreeCoin::OpenTelegram() {
  Social("telegramCheck", "source_telegram_coin", "Telegram", telegramLbl, &FreeCoin::OpenTelegramTarget);
}
void FreeCoin::RateUs() { Social("rateUsCheck", "source_rate_coin", "Rate", rateUsLbl, &FreeCoin::OpenRateTarget); }

void FreeCoin::ShowAd(int zoinId) {
  if (auto* stack = Stack()) stack->ClosePopup(true);
  if (AdsManager::instance) AdsManager::instance->StartAd(zoinId);
}

void FreeCoin::ShareInviteCode(int where) {
  if (!core::Utils::IsConnected()) {
    // The double-coin zone shows the no-connection notice while offline.
    if (AdsManager::instance) AdsManager::instance->StartAd(1);
    return;
  }
  // Set before the popup opens, because GetShareText picks its opening line by it when the player
  // shares.
  zone = where;
  if (where == 2) engine::platform::AnalyticsLog::Design("InviteFromBook");
  else if (where == 1) engine::platform::AnalyticsLog::Design("InviteEndSeason" + std::to_string(GameManager::lastLevel.get()));
  else if (where == 0) engine::platform::AnalyticsLog::Design("InviteFreeCoin");
  if (auto* stack = Stack())
    stack->OpenPopup(where == 2 ? shell::PopupType::inviteCodeBook : shell::PopupType::inviteCodeSeason);
}

void FreeCoin::Share() {
  if (auto* a = Android()) a->Share(GetShareText());
}

void FreeCoin::Invite() {
  if (auto* stack = Stack()) stack->OpenPopup(shell::PopupType::inviteCallBack);
  // The share text ends with the invite code, so a player without one is registered first and the
  // sharing waits for the login's success callback.
  if (engine::Prefs::GetString("invitecode", "").empty()) {
    // The login may answer after this page is gone; the callback tests this handle before it
    // touches the page.
    auto alive = lifetime();
    services::NuvekServices::social().RegisterAndLogin(
        [this, alive] {
          if (!alive.expired()) Share();
        },
        [] { engine::Log::Info("Invite: no invite code without a login; nothing is shared"); });
    return;
  }
  Share();
}

// Builds four lines: an opening chosen by zone, the referral link, a fixed middle text and the
// code. Without services settings the link line is left empty.
std::string FreeCoin::GetShareText() const {
  auto* s = services::NuvekServices::setting();
  const std::string link = s ? s->GetApiLink(services::NuvekServicesSetting::RequestType::referral) : std::string();
  const std::string code = engine::Prefs::GetString("invitecode", "");
  const std::string opening = zone == 2 ? texts::kShareBook : texts::kShareOther;
  return opening + "\n" + link + "\n" + texts::kShareMiddle + "\n" + code;
}

void FreeCoin::SetInviteProgressbar() { SetInviteProgressbaar(inviteProgressbaar, maxWidth, inviteCheckBoxes); }

// Boxes with an index below the invite level are switched on, the others off; null entries are
// skipped but still count as lit.
int SetInviteProgressbaar(engine::ui::Sprite* bar, int maxWidth, const std::vector<engine::ui::Sprite*>& boxes) {
  const int level = GameManager::invite_level.get();
  // Starts at -1 so that n is the index of the last lit box: the first tier sits at the bar's left
  // end and the last at its right.
  int n = -1;
  for (size_t i = 0; i < boxes.size(); ++i) {
    bool lit = static_cast<int>(i) < level;
    if (boxes[i]) boxes[i]->gameObject().SetActive(lit);
    if (lit) ++n;
  }
  const int tiers = static_cast<int>(GameManager::invitedFriendsToRankup().size());
  // The division is done in float, since whole numbers would round the share down to 0. With five
  // tiers, a maxWidth of 400 and three lit boxes, n is 2 and the width 2 / 4 * 400 = 200; with no
  // box lit it is -100.
  const int width = static_cast<int>(static_cast<float>(n) / static_cast<float>(tiers - 1) * static_cast<float>(maxWidth));
  if (bar) bar->setWidth(static_cast<float>(width));
  return width;
}

}  // namespace economy
