// The free-coin page: one-time coin rewards for following the game on Instagram and Telegram
// and for rating it, the rewarded video, and the invite of friends (a share text with the
// referral link and this player's invite code, and the tier bar of invited friends).
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "services/AndroidServices.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace economy {

class FreeCoin : public engine::Component {
 public:
  static FreeCoin* instance;

  FreeCoin();
  ~FreeCoin() override;

  // ---- set in the scene ----
  engine::ui::Sprite* inviteProgressbaar = nullptr;
  std::vector<engine::ui::Sprite*> inviteCheckBoxes;
  engine::Color DisableColor{0.5f, 0.5f, 0.5f, 1};
  services::AppData instagramData{"com.instagram.android", "instagram://user?username=kalameh.game",
                                  "https://www.instagram.com/kalameh.game/", "kalameh.game"};
  engine::ui::Label* instagramLbl = nullptr;
  services::AppData telegramData{"org.telegram.messenger", "tg://resolve?domain=kalameh_game",
                                 "https://t.me/kalameh_game", "kalameh_game"};
  engine::ui::Label* telegramLbl = nullptr;
  // The game's store page, the rating target on iOS (a build value; the services settings'
  // "AppStoreProductUri" when this is empty).
  std::string iosStoreLink;
  engine::ui::Label* shareLbl = nullptr;
  engine::ui::Label* inviteLbl = nullptr;
  engine::ui::Label* adsLbl = nullptr;
  engine::ui::Label* rateUsLbl = nullptr;
  std::string shareText;
  int maxWidth = 0;
  int zone = 0;  // where the current invite was opened: 0 this page, 1 a season's end, 2 the story book

  void InitFreeCoin();
  void InitInstagram();
  void InitTelegram();
  void InitSuporUs();
  void InitInviteUI();
  void InitAds();
  void OpenInstagram();
  void OpenTelegram();
  void RateUs();
  void ShowAd(int zoinId);
  void ShareInviteCode(int zone);
  void Invite();
  std::string GetShareText() const;
  void SetInviteProgressbar();

 private:
  // One social reward: opens the target, pays once, marks it taken.
  void Social(const char* flagKey, const char* counterKey, const char* itemId, engine::ui::Label* label,
              void (FreeCoin::*open)());
  void OpenInstagramTarget();
  void OpenTelegramTarget();
  void OpenRateTarget();
  void Share();
  // On iOS the targets are links: the Instagram app's user page, the messenger's web link to
  // the channel, the store page. They go through the URL opener (web addresses only).
  static void OpenLink(const std::string& url);
};

// Draws a tier bar: a box per tier, lit up to the tiers paid, and the bar's width (negative
// with none paid, which the widget shows at its least). Returns the width it set.
int SetInviteProgressbaar(engine::ui::Sprite* progressBaar, int maxWidth, const std::vector<engine::ui::Sprite*>& checkBoxes);

}  // namespace economy
