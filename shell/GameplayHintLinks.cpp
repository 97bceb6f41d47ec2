#include "shell/GameplayHintLinks.h"

#include "engine/text/Shaper.h"
#include "engine/ui/Button.h"
#include "puzzle/BabyTuti.h"
#include "puzzle/Board.h"
#include "puzzle/BoardTile.h"
#include "puzzle/MotherTuti.h"
#include "puzzle/ScreenWidgets.h"
#include "puzzle/UIStoryPage.h"
#include "puzzle/WordPuzzleManager.h"
#include "shell/MessageButton.h"
#include "shell/PopupManager.h"
#include "shell/RotationHandle.h"
#include "shell/UIManager.h"

namespace shell {

namespace {
// "Hidden words found toward the next loot box", in logical order.
constexpr const char* kHiddenWordsFound =
    "\u06a9\u0644\u0645\u0647\u200c\u0647\u0627\u06cc \u067e\u0646\u0647\u0627\u0646 \u067e\u06cc\u062f\u0627 "
    "\u0634\u062f\u0647 \u062a\u0627 \u062c\u0639\u0628\u0647 \u0628\u0639\u062f\u06cc";
// "Unlocks at level", in logical order; the level number follows.
constexpr const char* kUnlocksAt = "\u0627\u0632 \u0645\u0631\u062d\u0644\u0647";
constexpr const char* kOpens = "\u0628\u0627\u0632 \u0645\u06cc\u200c\u0634\u0648\u062f";
// What each bird does, shown on its card the first time it is there (logical order): the mother
// opens three letters at a tap, the baby the letter of the cell tapped after its button; the
// first two uses are a gift.
constexpr const char* kMotherTeaches =
    "پرنده‌ی مادر رسید! دکمه‌اش را بزن تا سه حرف از جدول را برایت باز کند. دو بار اول هدیه است.";
constexpr const char* kBabyTeaches =
    "جوجه رسید! دکمه‌اش را بزن و بعد روی خانه‌ای از جدول بزن که حرفش را می‌خواهی. دو بار اول هدیه است.";
}  // namespace

void WireGameplayHints(puzzle::GameplayScreen& s, UIManager* ui) {
  using namespace puzzle::screen;
  puzzle::WordPuzzleManager* wpm = s.wordPuzzleManager;
  if (!wpm) return;
  const auto alive = wpm->lifetime();

  // Every letter tile carries a sender that calls HitTile with its cell.
  if (s.board) {
    s.board->letterTileTemplate.Adjust([](engine::GameObject& root) {
      auto* tile = root.GetComponent<puzzle::BoardTile>();
      if (!tile) return;
      auto* sender = root.AddComponent<MessageButton>();
      sender->trigger = MessageButton::Trigger::OnClick;
      sender->functionName = "HitTile";
      sender->Access.vector2 = true;
      tile->messageButton = sender;
    });
    s.board->aimTileSender = [wpm, alive](puzzle::BoardTile& tile) {
      auto* sender = dynamic_cast<MessageButton*>(tile.messageButton);
      if (!sender || alive.expired()) return;
      sender->target = &wpm->gameObject();
      sender->Value.vector2 = {static_cast<float>(tile.x), static_cast<float>(tile.y)};
    };
  }

  // The shuffle handle: a tap or a downward swipe reshuffles (its press, not a click).
  if (s.shuffleButton) {
    if (auto* b = s.shuffleButton->GetComponent<engine::ui::Button>()) b->onClick.Clear();
    auto* handle = s.shuffleButton->AddComponent<RotationHandle>();
    handle->reshuffle = [wpm, alive] {
      if (!alive.expired()) wpm->GetNewPlaces();
    };
  }

  if (ui && ui->popupManager) {
    if (Popups* entry = ui->popupManager->Entry(PopupType::hiddenWord); entry && entry->popup) {
      engine::GameObject* card = entry->popup->childCount() > 0 ? entry->popup->child(0) : entry->popup;
      MakeSprite(card, "Star", "star", {120, 120}, {0, 120}, 4, Color{1, 0.85f, 0.2f, 1});
      wpm->hidenWordsCount = MakeLabel(card, "Count", "0/10", 64, {0, -20}, 5, Color{0.3f, 0.2f, 0.1f, 1});
      MakeLabel(card, "Caption", engine::text::Shape(kHiddenWordsFound), 32, {0, -110}, 5, Color{0.35f, 0.3f, 0.25f, 1});
    }
    // A bird's card says when the bird opens while it is locked; on its unlock level the
    // bird's tutorial switches it to what the bird does.
    struct BirdCard {
      PopupType kind;
      int level;
      const char* teaches;
      Color body;  // the bird button's figure
      std::vector<engine::GameObject*>* teach;
      std::vector<engine::GameObject*>* locked;
    };
    const BirdCard birds[] = {
        {PopupType::motherHint, ui->motherHintLevel, kMotherTeaches, Color{0.3f, 0.62f, 0.85f, 1}, &wpm->motherHintEnableObjs,
         &wpm->motherHintDisableObjs},
        {PopupType::babyHint, ui->babyHintLevel, kBabyTeaches, Color{0.98f, 0.82f, 0.3f, 1}, &wpm->babyHintEnableObjs,
         &wpm->babyHintDisableObjs}};
    for (const BirdCard& b : birds)
      if (Popups* entry = ui->popupManager->Entry(b.kind); entry && entry->popup) {
        engine::GameObject* card = entry->popup->childCount() > 0 ? entry->popup->child(0) : entry->popup;
        engine::ui::Label* unlock =
            MakeLabel(card, "Unlock", engine::text::Shape(std::string(kUnlocksAt) + " " + std::to_string(b.level) + " " + kOpens),
                      40, {0, 0}, 5, Color{0.3f, 0.2f, 0.1f, 1});
        engine::GameObject* teach = engine::GameObject::Create("Teach", card);
        teach->setLocalPosition({0, 0});
        MakeBirdFigure(teach, 140, b.body, 5)->gameObject().setLocalPosition({0, 140});
        MakeLabel(teach, "Text", puzzle::UIStoryPage::PageText(b.teaches, 28), 34, {0, -60}, 5, Color{0.3f, 0.2f, 0.1f, 1});
        teach->SetActive(false);
        b.teach->push_back(teach);
        b.locked->push_back(&unlock->gameObject());
      }
  }

  puzzle::BabyTuti* baby = wpm->babyTuti;
  puzzle::MotherTuti* mother = wpm->motherTuti;
  if (ui) {
    ui->hintButtonScale = s.hintPayFace;
    ui->hintFreeCoinScale = s.hintFreeCoinFace;
    ui->hintCoinLbl = wpm->hintPriceCost;
    ui->babyTutiObg = s.babyBirdButton;
    ui->motherTutiObg = s.motherBirdButton;
    if (baby) baby->unlockLevel = ui->babyHintLevel;
    if (mother) mother->unlockLevel = ui->motherHintLevel;
  }
}

}  // namespace shell
