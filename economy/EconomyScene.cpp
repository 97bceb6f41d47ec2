#include "economy/EconomyScene.h"

#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "economy/EconomyLinks.h"
#include "economy/EconomyTexts.h"
#include "economy/EconomyWidgets.h"
#include "economy/GiftsScr.h"
#include "economy/GiveItemPopup.h"
#include "engine/core/Log.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenGroup.h"
#include "engine/ui/TweenScale.h"
#include "shell/GameSceneParts.h"
#include "shell/PopupManager.h"
#include "shell/ShellLinks.h"
#include "shell/UIManager.h"

namespace economy {

using namespace widgets;
using engine::Color;
using engine::GameObject;
using L = shell::ShellLinks;

namespace {

Gift FromLinks(const L::Gift& g) {
  return {g.id, GiftTypeFromInt(g.giftType).value_or(GiftType::None), g.amount, g.timer, g.chanceOfappearance};
}
L::Gift ToLinks(const Gift& g) { return {g.id, static_cast<int>(g.giftType), g.amount, g.timer, g.chanceOfappearance}; }

// A reward popup on the shell's card of `kind`: its cards, a collect button, the close button.
GiveItemPopup* RewardPopup(shell::PopupManager* stack, shell::PopupType kind, int cards, int depth) {
  GameObject* card = PopupCard(stack, kind);
  if (!card) {
    engine::Log::Error("economy: the scene has no popup of kind " + std::to_string(static_cast<int>(kind)));
    return nullptr;
  }
  auto* popup = card->AddComponent<GiveItemPopup>();
  popup->Build(card, cards, depth);
  popup->playTween->resetOnPlay = true;
  PopupCard(stack, kind, [popup] { popup->CLosePopup(); });
  MakeButton(card, "Collect", "button_green", {240, 90}, {0, -270}, texts::kCollect, depth + 4,
             Color{0.35f, 0.75f, 0.35f, 1}, [popup] { popup->CLosePopup(); });
  return popup;
}

// A countdown label of a running discount, on the game screen; hidden until one starts.
engine::ui::Label* DiscountLabel(GameObject* screen, const std::string& name, engine::Vec2 at, Color color) {
  GameObject* o = Node(screen, name, at);
  AddSprite(o, "lamp_on", {34, 34}, color, 46)->gameObject().setLocalPosition({-80, 0});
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
  auto& links = L::Get();
  links.DesignEvent = [](const std::string& id) { EconomyLinks::Design(id); };
  links.ResourceSourceEvent = [](const std::string& currency, int amount, const std::string& type,
                                 const std::string& id) { EconomyLinks::Resource(true, currency, amount, type, id); };

  GameObject* holder = Node(ctx.hub, "Gifts");
  auto* gifts = holder->AddComponent<GiftsScr>();
  gifts->LoadTables();
  if (ctx.gm) ctx.gm->giftsScr = gifts;
  if (ctx.timeManager) ctx.timeManager->AddListener(holder);

  shell::PopupManager* stack = ctx.ui ? ctx.ui->popupManager : nullptr;
  gifts->lootBoxPopup = RewardPopup(stack, shell::PopupType::lootBox, 6, 4);
  gifts->seasonChangeLootBoxPopup = RewardPopup(stack, shell::PopupType::seasonLootbox, 1, 4);

  if (GameObject* screen = ctx.ui ? ctx.ui->gamePagePanel : nullptr) {
    gifts->hintTimerLbl = DiscountLabel(screen, "HintDiscountTimer", {250, -380}, Color::White());
    gifts->mo_hintTimerLbl = DiscountLabel(screen, "MotherDiscountTimer", {250, -420}, Color{0.75f, 0.6f, 1, 1});
    gifts->b_hintTimerLbl = DiscountLabel(screen, "BabyDiscountTimer", {250, -460}, Color{0.6f, 1, 0.6f, 1});
  }

  auto alive = gifts->lifetime();
  links.GiftsUI_Init = [gifts, alive] {
    if (!alive.expired()) gifts->UI_Init();
  };
  links.GetGift = [gifts, alive] { return alive.expired() ? L::Gift{"coin", 1, 10, 0, 100} : ToLinks(gifts->GetGift()); };
  links.ShowLootBox = [gifts, alive](const L::Gift& gift, std::function<void()> onClose) {
    if (alive.expired() || !gifts->lootBoxPopup) {
      if (onClose) onClose();
      return;
    }
    gifts->lootBoxPopup->InitPopup(shell::PopupType::lootBox, FromLinks(gift), std::move(onClose));
  };
  links.ShowSeasonGift = [gifts, alive](const L::Gift& gift) {
    if (!alive.expired() && gifts->seasonChangeLootBoxPopup)
      gifts->seasonChangeLootBoxPopup->InitPopup(shell::PopupType::seasonLootbox, FromLinks(gift), {});
  };
  links.GrantGift = [gifts, alive](const L::Gift& gift) {
    if (!alive.expired()) gifts->GrantItem(FromLinks(gift));
  };
  links.InitHintDiscount = [gifts, alive](int kind, int seconds, int percent) {
    if (!alive.expired()) gifts->InitDiscount(GiftTypeFromInt(kind).value_or(GiftType::None), seconds, percent);
  };
  links.invitedGiftAmount = [gifts, alive] { return alive.expired() ? 0 : gifts->invitedGift.amount; };
}

}  // namespace economy
