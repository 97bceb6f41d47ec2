/*
 * Builds the economy's share of the game scene: components on nodes under the hub, and their
 * widgets on popups and panels that the shell already owns. The gifts part has to come before the
 * free-coin part, which reaches GiftsScr through its instance to fill in invite labels and the
 * season card's button. Widgets are handed to the components as raw pointers, and a missing popup
 * or panel leaves them null. Components that hear timers are registered through their holder node,
 * and the gifts, ads and free-coin parts are also handed to the shell port with a lifetime token.
 */
#include "economy/EconomyScene.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "economy/AdsManager.h"
#include "economy/AdsTimer.h"
#include "economy/DailyGiftScr.h"
#include "economy/EconomyShellPort.h"
#include "economy/EconomyTexts.h"
#include "economy/EconomyWidgets.h"
#include "economy/FreeCoin.h"
#include "economy/InviteRewards.h"
#include "economy/GiftsScr.h"
#include "economy/ShopManager.h"
#include "economy/GiveItemPopup.h"
#include "economy/PellmarPlusInit.h"
#include "economy/UI_Ads.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Grid.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenGroup.h"
#include "engine/ui/TweenScale.h"
#include "shell/GameSceneParts.h"
#include "shell/PopupManager.h"
#include "shell/UIManager.h"
#include "puzzle/GameplayScreen.h"

namespace economy {

using namespace widgets;
using engine::Color;
using engine::GameObject;

namespace {

// A reward popup on the shell's card of `kind`: its cards, a collect button, the close button.
GiveItemPopup* RewardPopup(shell::PopupManager* stack, shell::PopupType kind, int cards, int depth) {
  // The caller stores whatever comes back, so a missing card leaves a null popup that users of it
  // have to check for, as the wheel does before showing a prize.
  GameObject* card = PopupCard(stack, kind);
  if (!card) {
    engine::Log::Error("economy: the scene has no popup of kind " + std::to_string(static_cast<int>(kind)));
    return nullptr;
  }
  auto* popup = card->AddComponent<GiveItemPopup>();
  popup->Build(card, cards, depth);
  // The same card is shown again for later rewards, so its opening animation has to start over on
  // each play.
  popup->playTween->resetOnPlay = true;
  // The close button and the Collect button below run the same action, so closing a reward card is
  // no way to lose the reward.
  PopupCard(stack, kind, [popup] { popup->CLosePopup(); });
  // However the cards leave the screen (the back key included), they are granted then.
  if (shell::Popups* row = stack->Entry(kind)) {
    auto alive = popup->lifetime();
    // The row belongs to the popup stack and may outlive this component, hence the lifetime check
    // before calling into it.
    row->left = [popup, alive, kind] {
      if (!alive.expired()) popup->Left(kind);
    };
  }
  MakeButton(card, "Collect", "button_green", {240, 90}, {0, -270}, texts::kCollect, depth + 4,
             Color{0.35f, 0.75f, 0.35f, 1}, [popup] { popup->CLosePopup(); });
  return popup;
}

// A countdown label of a running discount, on the game screen; hidden until one starts.
engine::ui::Label* DiscountLabel(GameObject* screen, const std::string& name, engine::Vec2 at, Color color) {
  // The node carries both the text and the tween, so switching this one object on or off shows or
  // hides the whole countdown.
  GameObject* o = Node(screen, name, at);
  AddSprite(o, "lamp_on", {34, 34}, color, 46)->gameObject().setLocalPosition({75, 0});
  auto* l = o->AddComponent<engine::ui::Label>("", 26);
  l->setDepth(47);
  l->setOverflow(engine::ui::Label::Overflow::ResizeFreely);
  l->outlineColor = Color{0, 0, 0, 0.6f};
  auto* pop = o->AddComponent<engine::ui::TweenScale>();
  pop->from = {0.2f, 0.2f};
  pop->to = {1, 1};
  pop->duration = 0.3f;
  o->SetActive(false);
  return l;
}

}  // namespace

void BuildGiftsPart(shell::GameSceneContext& ctx) {
  // Analytics events of every part of the game go to the stand-in's log in the data folder.
  engine::platform::AnalyticsLog::Open();
  GameObject* holder = Node(ctx.hub, "Gifts");
  auto* gifts = holder->AddComponent<GiftsScr>();
  // Must come before the widgets below: the update gift's label copies its amount once, while it
  // is being built, and isn't refreshed here afterwards.
  gifts->LoadTables();
  if (ctx.gm) ctx.gm->giftsScr = gifts;
  if (ctx.timeManager) ctx.timeManager->AddListener(holder);

  shell::PopupManager* stack = ctx.ui ? ctx.ui->popupManager : nullptr;
  // The loot box is built with room for six cards, the season change with one. Either pointer is
  // null when its card is missing from the scene.
  gifts->lootBoxPopup = RewardPopup(stack, shell::PopupType::lootBox, 6, 4);
  gifts->seasonChangeLootBoxPopup = RewardPopup(stack, shell::PopupType::seasonLootbox, 1, 4);

  // The update gift, on the popup that tells what a new version brings (once per version).
  if (GameObject* card = PopupCard(stack, shell::PopupType::newfeatures)) {
    GameObject* gift = Node(card, "UpdateGift", {0, 40});
    AddSprite(gift, "coin", {110, 110}, Color{1, 0.85f, 0.1f, 1}, 4);
    AddLabel(gift, "Amount", "+" + std::to_string(gifts->updateGift.amount), 40, {0, -90}, 5, kCardText);
    MakeButton(card, "GetUpdateGift", "button_green", {280, 90}, {0, -230}, texts::kUpdateGift, 5,
               Color{0.35f, 0.75f, 0.35f, 1}, [gifts, stack] {
                 // Only from its own popup: a second press while it closes pays nothing.
                 if (stack->count() > 0 && stack->topType() == shell::PopupType::newfeatures) gifts->GetUpdateGift();
               });
  }

  if (GameObject* screen = ctx.ui ? ctx.ui->gamePagePanel : nullptr) {
    // The general, mother and baby discounts can run at the same time, so each has its own line,
    // 40 units below the one before.
    gifts->hintTimerLbl = DiscountLabel(screen, "HintDiscountTimer", {255, -390}, Color::White());
    gifts->mo_hintTimerLbl = DiscountLabel(screen, "MotherDiscountTimer", {255, -430}, Color{0.75f, 0.6f, 1, 1});
    gifts->b_hintTimerLbl = DiscountLabel(screen, "BabyDiscountTimer", {255, -470}, Color{0.6f, 1, 0.6f, 1});
  }

  // The token goes with the pointer so that its holder can tell whether GiftsScr still exists.
  if (EconomyShellPort* port = EconomyShellPort::In(ctx)) port->giftsPart = {gifts, gifts->lifetime()};
}

namespace {

// A native ad panel: icon, title, description and the call to action.
UI_Ads* NativePanel(GameObject* parent, const std::string& name, engine::Vec2 at, engine::Vec2 size, int depth) {
  GameObject* o = Node(parent, name, at);
  auto* ad = o->AddComponent<UI_Ads>();
  AddSprite(o, "popup_card", size, Color{0.93f, 0.96f, 1, 1}, depth);
  // Positions follow from the panel size, with the icon on the right and the install button on the
  // left. At 520 by 300 the icon sits at x 190, the button at x -170 and the title at y 75; at 600
  // by 150 they are at 230, -210 and 37.5.
  ad->appIcon_img = AddSprite(Node(o, "Icon", {size.x * 0.5f - 70, 0}), "star", {90, 90}, Color{0.3f, 0.6f, 0.95f, 1},
                              depth + 1);
  // The texts start empty because they belong to the ad, which isn't known while the scene is
  // being built.
  ad->appName_lbl = AddLabel(o, "Title", "", 34, {-40, size.y * 0.25f}, depth + 2, kCardText);
  ad->description_lbl = AddLabel(o, "Description", "", 24, {-40, 0}, depth + 2, kCardText);
  ad->install_img = Node(o, "Install", {-size.x * 0.5f + 90, -size.y * 0.25f});
  AddSprite(ad->install_img, "button_green", {140, 56}, Color{0.35f, 0.75f, 0.35f, 1}, depth + 1);
  ad->install_Lbl = AddLabel(ad->install_img, "Caption", "", 26, {}, depth + 2);
  return ad;
}

}  // namespace

void BuildAdsPart(shell::GameSceneContext& ctx) {
  // The ad wrapper, the manager and its timer share this one node, so a single listener
  // registration below serves all of them.
  GameObject* holder = Node(ctx.hub, "Ads");
  auto* wrapper = holder->AddComponent<PellmarPlusInit>();
  wrapper->LoadSettings();
  wrapper->sdk = PellmarPlusInit::MakeSdk(*holder, ctx.uiRoot);
  auto* ads = holder->AddComponent<AdsManager>();
  ads->adsTimer = holder->AddComponent<AdsTimer>();
  if (ctx.gm) ctx.gm->adsManager = ads;
  if (ctx.timeManager) ctx.timeManager->AddListener(holder);
  shell::PopupManager* stack = ctx.ui ? ctx.ui->popupManager : nullptr;

  // The game screen's ads button: it grows in when a native ad is ready and opens it.
  if (GameObject* screen = ctx.ui ? ctx.ui->gamePagePanel : nullptr) {
    auto* button = MakeButton(screen, "AdsButton", "button_yellow", {84, 84}, {-75, 585}, texts::kAdTitle, 45,
                              Color{1, 0.8f, 0.3f, 1}, [ads] { ads->ShowNativeBanner(); });
    auto* grow = button->gameObject().AddComponent<engine::ui::TweenScale>();
    grow->from = {0, 0};
    grow->to = {1, 1};
    grow->duration = 0.3f;
    // Sets the scale to zero before the button is hidden, so that it grows from nothing when first
    // shown instead of appearing at full size for a moment.
    grow->ResetToBeginning();
    button->gameObject().SetActive(false);
    ads->adsBtnTweenScale = grow;
  }
  // The large native ad in its popup; taking it closes the popup and drops the cached ad.
  if (GameObject* card = PopupCard(stack, shell::PopupType::nativeAd)) {
    ads->adWithBanner = NativePanel(card, "NativeAd", {0, 40}, {520, 300}, 4);
    MakeButton(card, "Take", "button_green", {240, 90}, {0, -220}, texts::kNativeInstall, 8,
               Color{0.35f, 0.75f, 0.35f, 1}, [ads] { ads->OpenNativeBanner(); });
  }
  // The small native panel over the end-of-level panels, faded in and out.
  GameObject* over = ctx.screen && ctx.screen->endPanels ? ctx.screen->endPanels : (ctx.ui ? ctx.ui->gamePagePanel : nullptr);
  // The end-of-level panels are preferred as the parent, with the game page as fallback. With
  // neither, adWithNoBanner stays null.
  if (over) {
    GameObject* layer = Node(over, "SmallNativeAd", {0, -545});
    // A panel of its own at depth 70 keeps the small ad above the end panels it covers.
    layer->AddComponent<engine::ui::Panel>(70);
    ads->adWithNoBanner = NativePanel(layer, "Panel", {}, {600, 150}, 1);
    // The fade sits on the layer, not on one sprite, so card, icon, texts and button go in and out
    // together.
    auto* fade = layer->AddComponent<engine::ui::TweenAlpha>();
    fade->from = 0;
    fade->to = 1;
    // The length is read from the manager once, here; changing adWithNoBannerDuration later
    // doesn't alter this tween.
    fade->duration = ads->adWithNoBannerDuration;
    // Starts the panel at alpha 0, so nothing shows until the fade is played.
    fade->ResetToBeginning();
    ads->adWithNoBanner->adTweenAlpha = fade;
  }

  if (EconomyShellPort* port = EconomyShellPort::In(ctx)) port->adsPart = {ads, ads->lifetime()};
}

void BuildWheelPart(shell::GameSceneContext& ctx) {
  GameObject* holder = Node(ctx.hub, "DailyGift");
  auto* wheel = holder->AddComponent<DailyGiftScr>();
  if (ctx.timeManager) ctx.timeManager->AddListener(holder);
  shell::PopupManager* stack = ctx.ui ? ctx.ui->popupManager : nullptr;

  if (GameObject* card = PopupCard(stack, shell::PopupType::WheelOfFortune)) {
    // Looked up by name in the shell's card. The wheel hides this button during a spin and
    // tolerates a null one.
    wheel->closeBtn = card->Find("Close");
    // Everything that turns hangs under this node; what must stand still, such as the pointer and
    // the buttons, hangs on the card.
    GameObject* disc = Node(card, "Wheel", {0, 10});
    AddSprite(disc, "circle", {440, 440}, Color{0.98f, 0.75f, 0.3f, 1}, 2);
    AddSprite(Node(disc, "Hub"), "circle", {80, 80}, Color{0.85f, 0.35f, 0.25f, 1}, 6);
    const Color shades[2] = {Color{1, 0.93f, 0.8f, 1}, Color{0.99f, 0.84f, 0.6f, 1}};
    struct Icon {
      const char* name;
      const char* sprite;
      Color color;
    };
    // The order is a contract with InitWheelOfFortune, which switches icons on by number: Coin is
    // 0, Magic 1, and so on to Point at 7. Moving a row here would show the wrong picture for a
    // prize.
    const Icon icons[] = {{"Coin", "coin", Color{1, 0.85f, 0.1f, 1}},     {"Magic", "magic", Color{0.65f, 0.4f, 1, 1}},
                          {"BabyHint", "bird", Color{0.4f, 0.8f, 0.4f, 1}}, {"MotherHint", "bird", Color{0.6f, 0.4f, 0.9f, 1}},
                          {"HintDiscount", "lamp_on", Color::White()},     {"Book", "book", Color{0.85f, 0.5f, 0.2f, 1}},
                          {"Spin", "circle", Color{1, 0.55f, 0.2f, 1}},    {"Point", "star", Color{1, 0.9f, 0.3f, 1}}};
    for (int i = 0; i < DailyGiftScr::kSlices; ++i) {
      // Slice 0 sits at the top and the others follow counter-clockwise in steps of 45 degrees.
      // Slice 2 gets 90 + 90 = 180 degrees, which is x -150, y 0. StopAngle counts on this layout,
      // so the two must change together.
      const float a = (90.0f + 45.0f * static_cast<float>(i)) * 3.14159265f / 180.0f;
      GameObject* slice = Node(disc, "Slice" + std::to_string(i), {150 * std::cos(a), 150 * std::sin(a)});
      // Turns the slice by the same step, so its icon points away from the hub and stands upright
      // when the slice stops at the top.
      slice->setLocalRotation(45.0f * static_cast<float>(i));
      GiftCard c;
      c.backCardImg = AddSprite(slice, "circle", {110, 110}, shades[i % 2], 3);
      // Each slice gets all eight icons, hidden. A new deal then only switches objects on and off
      // and creates none.
      for (const Icon& icon : icons) {
        GameObject* o = Node(slice, icon.name, {0, 14});
        AddSprite(o, icon.sprite, {58, 58}, icon.color, 4);
        o->SetActive(false);
        c.giftsObj.push_back(o);
      }
      c.popupTitle = AddLabel(slice, "Amount", "", 26, {0, -34}, 5, kCardText);
      // Pushed in slice order, because the position in this list is the slice number used for the
      // gift, the stop angle and the prize. The length of the list is also the number of gifts
      // asked for.
      wheel->wheelGiftsUI.push_back(c);
    }
    // Spin sets the angles and the callback before each turn. Ease-out makes the disc slow down
    // towards the chosen slice during its 4 seconds.
    auto* turn = disc->AddComponent<engine::ui::TweenRotation>();
    turn->duration = 4;
    turn->method = engine::ui::Tween::Method::EaseOut;
    wheel->wheelRotation = turn;
    // The disc's centre is at y 10 with a radius of 220, so its top edge is at 230 and the arrow
    // at 232 points at the rim.
    AddSprite(Node(card, "Pointer", {0, 232}), "arrow_down", {44, 44}, Color{0.85f, 0.2f, 0.2f, 1}, 7);
    wheel->spinBtn = &MakeButton(card, "Spin", "button_green", {260, 90}, {0, -280}, texts::kSpin, 8,
                                 Color{0.35f, 0.75f, 0.35f, 1}, [wheel] { wheel->Spin(false); })
                          ->gameObject();
    // Shares its place with the ordinary spin button. The wheel shows at most one of the two: a
    // held spin goes first, and the video is offered when the count is 0.
    wheel->spinWithAdsBtn = &MakeButton(card, "SpinWithVideo", "button_yellow", {300, 90}, {0, -280},
                                        texts::kSpinWithVideo, 8, Color{1, 0.8f, 0.3f, 1}, [wheel] { wheel->Spin(true); })
                                 ->gameObject();
    wheel->spinWithAdsBtn->SetActive(false);
  }
  if (GameObject* card = PopupCard(stack, shell::PopupType::wheelFixture)) {
    AddLabel(card, "Owed", engine::text::Shape(texts::kWheelDebt), 34, {60, 80}, 4, kCardText);
    // Left empty here; WheelFixture writes the number of owed spins into it just before it opens
    // this popup.
    wheel->wheelLbl = AddLabel(card, "Count", "", 44, {-150, 80}, 4, kCardText);
    AddLabel(card, "Note", engine::text::Shape(texts::kWheelDebtNote), 26, {0, -20}, 4, kCardText);
    MakeButton(card, "OK", "button_green", {220, 90}, {0, -220}, texts::kOk, 5, Color{0.35f, 0.75f, 0.35f, 1},
               [stack] { stack->ClosePopup(true); });
  }
  // The main menu's wheel button with its spin count, among the right-hand buttons.
  if (ctx.ui && ctx.ui->rightPanel) {
    wheel->buttonGrid = ctx.ui->rightPanel;
    // Made as a child of the grid's own object, with no position of its own, because the grid
    // places it on Reposition.
    auto* b = MakeButton(&ctx.ui->rightPanel->gameObject(), "DailyGift", "button_daily", {120, 120}, {}, "", 3,
                         Color{1, 0.6f, 0.35f, 1}, [wheel] { wheel->OpenWheelPage(); });
    AddLabel(&b->gameObject(), "Name", engine::text::Shape(texts::kDailyGift), 26, {0, -77}, 5)->outlineColor =
        Color{0, 0, 0, 0.55f};
    GameObject* badge = Node(&b->gameObject(), "Badge", {45, 45});
    AddSprite(badge, "circle", {44, 44}, Color{0.9f, 0.2f, 0.2f, 1}, 6);
    wheel->spinCountLbl = AddLabel(badge, "Count", "0", 26, {}, 7);
    wheel->dailyGiftButton = &b->gameObject();
    // Hidden until the wheel's first refresh finds a spin to use, so a player without spins
    // doesn't see it appear and vanish at start.
    wheel->dailyGiftButton->SetActive(false);
  }
}

namespace {

// Shows this player's invite code whenever its popup opens (the login may store it late).
struct InviteCodeLabel : engine::Component {
  engine::ui::Label* label = nullptr;
  void OnEnable() override {
    // The label pointer is set after the component is added, so an enable during the add finds
    // null and is skipped.
    if (label) label->setText(engine::Prefs::GetString("invitecode", ""));
  }
};

// The free-coin page's own copy of the video limit's countdown (the shell counts it down on the
// home page's free-coin button): shown in place of the video's amount while the limit runs.
struct VideoLimitCountdown : engine::Component {
  engine::ui::Label* amount = nullptr;
  engine::ui::Label* countdown = nullptr;
  void Update() override {
    auto* ui = shell::UIManager::instance;
    // The shell's label being active is taken as the sign that the limit runs. This component
    // keeps no time itself, so the two displays can't drift apart.
    const bool limited = ui && ui->freeCoinLbl_Obj && ui->freeCoinLbl && ui->freeCoinLbl_Obj->activeSelf();
    // Amount and countdown occupy the same spot, so exactly one of them is shown.
    if (amount) amount->gameObject().SetActive(!limited);
    if (!countdown) return;
    countdown->gameObject().SetActive(limited);
    // The text is written only when it has changed, which spares setting the same label again on
    // every frame.
    if (limited && countdown->text() != ui->freeCoinLbl->text()) countdown->setText(ui->freeCoinLbl->text());
  }
};

// A tier bar: frame, fill (pivot left, `width` full) and one lit box per tier.
engine::ui::Sprite* TierBar(GameObject* parent, engine::Vec2 at, float width, int depth,
                            std::vector<engine::ui::Sprite*>& boxes) {
  GameObject* bar = Node(parent, "TierBar", at);
  AddSprite(bar, "bar_frame", {width + 8, 30}, Color{0.3f, 0.25f, 0.2f, 0.6f}, depth)->setPivot(engine::ui::Pivot::Left);
  // Shifts the bar by half its width plus the 4-unit border, because a left pivot would otherwise
  // start it at the centre. With x 0 and width 400 the frame runs from -204 to 204 and the fill
  // from -200 to 200.
  bar->setLocalPosition({at.x - width / 2 - 4, at.y});
  auto* fill = AddSprite(Node(bar, "Fill", {4, 0}), "bar_fill", {width, 22}, Color{0.95f, 0.75f, 0.2f, 1}, depth + 1);
  fill->setPivot(engine::ui::Pivot::Left);
  for (int i = 0; i < 5; ++i) {
    // Five tiers share four equal gaps, so the first mark is at the empty end and the fifth at the
    // full end: for width 400 they are at 4, 104, 204, 304 and 404 from the frame's left edge.
    GameObject* slot = Node(bar, "Tier" + std::to_string(i + 1), {4 + width * static_cast<float>(i) / 4.0f, 34});
    AddSprite(slot, "circle", {30, 30}, Color{1, 1, 1, 0.8f}, depth + 2);
    GameObject* lit = Node(slot, "Lit");
    // The star has a node of its own, hidden at first, so a tier lights up by activating that node
    // while its circle stays visible. Boxes are appended in tier order.
    boxes.push_back(AddSprite(lit, "star", {28, 28}, Color{1, 0.8f, 0.2f, 1}, depth + 3));
    lit->SetActive(false);
  }
  // The left pivot lets the owner show progress by changing the fill's width alone, since its left
  // edge stays put.
  return fill;
}

// A row of the five tier amounts.
std::vector<engine::ui::Label*> TierAmounts(GameObject* parent, float y, int depth) {
  std::vector<engine::ui::Label*> out;
  for (int i = 0; i < 5; ++i)
    out.push_back(AddLabel(parent, "TierAmount" + std::to_string(i + 1), "", 26,
                           {200.0f - 100.0f * static_cast<float>(i), y}, depth, kCardText));
  return out;
}

}  // namespace

void BuildFreeCoinPart(shell::GameSceneContext& ctx) {
  GameObject* holder = Node(ctx.hub, "FreeCoin");
  // The page and the invite rewards live on one node, so they share the listener registration and
  // one lifetime.
  auto* page = holder->AddComponent<FreeCoin>();
  auto* invites = holder->AddComponent<InviteRewards>();
  if (ctx.timeManager) ctx.timeManager->AddListener(holder);
  if (ctx.gm) ctx.gm->freeCoin = page;
  // Works only if the gifts part has already been built; otherwise GiftsScr would keep no link to
  // this page.
  if (GiftsScr::instance) GiftsScr::instance->freeCoin = page;
  shell::PopupManager* stack = ctx.ui ? ctx.ui->popupManager : nullptr;
  const Color green{0.35f, 0.75f, 0.35f, 1};

  // Stays null when the scene has no free-coin popup, and is passed to the port like that.
  GameObject* videoRow = nullptr;
  if (GameObject* card = PopupCard(stack, shell::PopupType::freeCoin)) {
    // The amount field points at the page's own label pointer, so the loop can create the label
    // and store it in the right member without knowing which row it is on.
    struct Row {
      const char* name;
      const char* caption;
      float y;
      Color color;
      engine::ui::Label** amount;
      std::function<void()> action;
    };
    const Row rows[] = {
        {"Instagram", texts::kInstagram, 180, Color{0.85f, 0.35f, 0.6f, 1}, &page->instagramLbl, [page] { page->OpenInstagram(); }},
        {"Telegram", texts::kTelegram, 90, Color{0.3f, 0.6f, 0.9f, 1}, &page->telegramLbl, [page] { page->OpenTelegram(); }},
        {"RateUs", texts::kRateUs, 0, Color{0.95f, 0.7f, 0.25f, 1}, &page->rateUsLbl, [page] { page->RateUs(); }},
        {"Video", texts::kWatchVideo, -90, green, &page->adsLbl, [page] { page->ShowAd(0); }},
        {"Invite", texts::kInviteFriends, -180, Color{0.6f, 0.45f, 0.9f, 1}, &page->inviteLbl, [page] { page->ShareInviteCode(0); }},
    };
    for (const Row& r : rows) {
      // The video row is drawn untinted: the ad limit's grey look replaces its tint.
      const bool video = std::string(r.name) == "Video";
      auto* b = MakeButton(card, r.name, video ? "button_green" : "button_row", {340, 76}, {60, r.y}, r.caption, 4,
                           video ? Color::White() : r.color, r.action);
      *r.amount = AddLabel(card, std::string(r.name) + "Amount", "", 32, {-190, r.y}, 5, kCardText);
      if (video) {
        videoRow = &b->gameObject();
        // Sits on the card and not on a label it switches off, so its updates go on while either
        // label is hidden.
        auto* mirror = card->AddComponent<VideoLimitCountdown>();
        mirror->amount = *r.amount;
        mirror->countdown = AddLabel(card, "VideoLimit", "", 26, {-190, r.y}, 5, kCardText);
        mirror->countdown->gameObject().SetActive(false);
        if (ctx.ui) {
          // The shell greys this button out when the video limit is reached, so it needs the
          // sprite and the caption. The caption is fetched as the button's first child, which
          // depends on MakeButton adding it before anything else.
          ctx.ui->adsBtnsprite = b->gameObject().GetComponent<engine::ui::Sprite>();
          ctx.ui->adsBtnText = b->gameObject().child(0)->GetComponent<engine::ui::Label>();
        }
      }
    }
    // The width given here is the fill's full length, and inviteCheckBoxes receives its five stars
    // in tier order.
    page->inviteProgressbaar = TierBar(card, {0, -275}, 400, 5, page->inviteCheckBoxes);
  }
  GiftsScr* gifts = GiftsScr::instance;
  // The two invite popups: the code, the tier amounts, the share button.
  for (auto [kind, labels] : {std::pair{shell::PopupType::inviteCodeBook, gifts ? &gifts->invite_book : nullptr},
                              std::pair{shell::PopupType::inviteCodeSeason, gifts ? &gifts->invite_season : nullptr}}) {
    // A missing popup skips only its own round. Without GiftsScr the labels pointer is null, and
    // the popup is built with the code and the share button but no tier amounts.
    GameObject* card = PopupCard(stack, kind);
    if (!card) continue;
    AddLabel(card, "CodeCaption", engine::text::Shape(texts::kInviteCodeCaption), 32, {80, 150}, 4, kCardText);
    auto* code = AddLabel(card, "Code", "", 40, {-150, 150}, 4, Color{0.2f, 0.4f, 0.8f, 1});
    code->gameObject().AddComponent<InviteCodeLabel>()->label = code;
    if (labels) *labels = TierAmounts(card, 20, 4);
    MakeButton(card, "Share", "button_green", {280, 90}, {0, -200}, texts::kShare, 5, green, [page] { page->Invite(); });
  }
  if (GameObject* card = PopupCard(stack, shell::PopupType::inviteCallBack)) {
    AddLabel(card, "Sent", engine::text::Shape(texts::kInviteSent), 30, {0, 40}, 4, kCardText);
    MakeButton(card, "OK", "button_green", {220, 90}, {0, -200}, texts::kOk, 5, green, [stack] { stack->ClosePopup(true); });
  }
  if (GameObject* card = PopupCard(stack, shell::PopupType::invitedReward)) {
    AddLabel(card, "FriendsCaption", engine::text::Shape(texts::kInvitedFriends), 32, {80, 170}, 4, kCardText);
    invites->inviteCountLbl = AddLabel(card, "Friends", "", 40, {-160, 170}, 4, kCardText);
    AddLabel(card, "RewardCaption", engine::text::Shape(texts::kInviteReward), 32, {80, 100}, 4, kCardText);
    invites->inviteRewardCostLbl = AddLabel(card, "Reward", "", 40, {-160, 100}, 4, Color{0.8f, 0.55f, 0.05f, 1});
    // Must equal the width passed to TierBar on the next line, as the rewards component has no
    // other record here of how long a full bar is.
    invites->inviteBarWidth = 400;
    invites->inviteProgressbaar = TierBar(card, {0, -10}, 400, 5, invites->inviteCheckBoxes);
    if (gifts) gifts->invite_reward = TierAmounts(card, -80, 4);
  }
  // The season-change card's invite button, shown from the second season on.
  if (GameObject* card = PopupCard(stack, shell::PopupType::seasonLootbox)) {
    // Reuses the card that BuildGiftsPart turned into a reward popup. Depth 8 matches the Collect
    // button there, above the reward card itself.
    auto* b = MakeButton(card, "Invite", "button_yellow", {260, 80}, {0, -180}, texts::kInviteFriends, 8,
                         Color{1, 0.8f, 0.3f, 1}, [page] { page->ShareInviteCode(1); });
    auto* grow = b->gameObject().AddComponent<engine::ui::TweenScale>();
    grow->from = {0.3f, 0.3f};
    grow->to = {1, 1};
    grow->duration = 0.3f;
    // Hidden here, with the tween handed to the popup below so that it can bring the button in. If
    // that popup is missing, the button simply stays hidden.
    b->gameObject().SetActive(false);
    if (gifts && gifts->seasonChangeLootBoxPopup) gifts->seasonChangeLootBoxPopup->inviteBtn = grow;
  }

  // One token is enough for both components, because they sit on the same node and go away
  // together.
  if (EconomyShellPort* port = EconomyShellPort::In(ctx))
    port->freeCoinPart = {page, invites, videoRow, invites->lifetime()};
}

}  // namespace economy
