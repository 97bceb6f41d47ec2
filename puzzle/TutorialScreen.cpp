// The tutorial overlay: the backdrop (its tap closes the tutorial when allowed), a speech
// panel per kind with its Persian text (resource "Campaign/Tutorials"), the intro's two pages
// of lines, the hand over the play button, and the hooks the level controller calls.
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenPosition.h"
#include "puzzle/GameplayScreen.h"
#include "puzzle/ScreenWidgets.h"
#include "puzzle/TutorialManager.h"
#include "puzzle/UIStoryPage.h"
#include "puzzle/WordPuzzleManager.h"

namespace puzzle {

using namespace screen;

namespace {

const Color kInk{0.2f, 0.12f, 0.05f, 1};
constexpr Vec2 kScreen{2000, 3000};

struct KindPanel {
  TutorialType kind;
  const char* key;
  float y;
};
// Where each kind's speech panel stands (clear of what it points at).
constexpr KindPanel kPanels[] = {
    {TutorialType::Book, "Book", 330},
    {TutorialType::HiddenWordLootBox, "HiddenWordLootBox", 250},
    {TutorialType::Hint, "Hint", 120},
    {TutorialType::HiddenWordButton, "HiddenWordButton", 250},
    {TutorialType::Meaning, "Meaning", 450},
    {TutorialType::DailyCrossword, "DailyCrossword", 250},
    {TutorialType::playGame, "playGame", -420},
    {TutorialType::scoreOnline, "scoreOnline", 250},
    {TutorialType::leaderBoard, "leaderBoard", 250},
    {TutorialType::onlineGame, "onlineGame", 250},
    {TutorialType::shop, "shop", 250},
    {TutorialType::timeObjective, "timeObjective", 250},
    {TutorialType::itemObjective, "itemObjective", 250},
    {TutorialType::encourage, "encourage", 450},
};

std::string Text(const engine::Json& texts, const char* kind, const char* field = "text") {
  if (!texts.is_object() || !texts.contains(kind) || !texts[kind].is_object()) return std::string();
  return engine::JsonText(texts[kind], field);
}

GameObject* Speech(GameObject* parent, const char* name, const std::string& text, float y, Vec2 size = {600, 220}) {
  GameObject* bubble = &MakeSprite(parent, name, "popup_card", size, {0, y}, 2, Color{0.98f, 0.94f, 0.86f, 1})->gameObject();
  MakeLabel(bubble, "Text", UIStoryPage::PageText(text, 32), 32, {0, 0}, 3, kInk);
  return bubble;
}

}  // namespace

TutorialManager* BuildTutorials(GameObject* uiRoot, GameplayScreen& s, GameplayHost* host, GameObject* seasonBook,
                                GameObject* playButton) {
  engine::Json texts;
  std::string raw;
  if (engine::Resources::TryLoadText("Campaign/Tutorials", raw)) {
    if (auto parsed = engine::ParseJson(raw, "Campaign/Tutorials")) texts = *parsed;
  } else {
    engine::Log::Error("tutorials: Campaign/Tutorials is missing; the tutorials show without texts");
  }

  GameObject* root = Node(uiRoot, "Tutorial");
  auto* tm = root->AddComponent<TutorialManager>();
  tm->host = host;
  GameObject* overlay = Node(root, "TutorialPanel");
  overlay->AddComponent<ui::Panel>(250);
  tm->tutorialPanel = overlay;
  // The backdrop: dims the screen; while its collider is on, a tap on it closes the tutorial.
  ui::Sprite* dim = MakeSprite(overlay, "Backdrop", "white", kScreen, {}, 0, Color::Clear());
  tm->tutorialBackColor = dim->gameObject().AddComponent<ui::TweenColor>();
  tm->tutorialBackColor->duration = 0.3f;
  tm->tutorialBackColor->setEnabled(false);
  // The game screen's backdrop dims the screen behind the board and the wheel, which stay
  // bright: the create-word prompts ask for both.
  if (s.inGame) {
    ui::Sprite* gameDim = MakeSprite(s.inGame, "TutorialBackdrop", "dim", kScreen, {}, 3, Color::Clear());
    tm->ingameTutorialBackColor = gameDim->gameObject().AddComponent<ui::TweenColor>();
    tm->ingameTutorialBackColor->duration = 0.3f;
    tm->ingameTutorialBackColor->setEnabled(false);
  } else {
    tm->ingameTutorialBackColor = tm->tutorialBackColor;
  }
  tm->backgroundActive = dim->gameObject().AddComponent<ui::Collider>();
  dim->gameObject().AddComponent<ui::Button>()->onClick.Add([tm] {
    if (tm->backgroundOn()) tm->OffTutorial();
  });

  for (const KindPanel& k : kPanels) {
    GameObject* p = Speech(overlay, k.key, Text(texts, k.key), k.y);
    p->SetActive(false);
    tm->panels[static_cast<size_t>(k.kind)] = p;
  }
  tm->timerLbl = MakeLabel(tm->panels[static_cast<size_t>(TutorialType::timeObjective)], "Clock", "", 40, {0, -150}, 3, kInk);
  tm->itemCount = MakeLabel(tm->panels[static_cast<size_t>(TutorialType::itemObjective)], "Count", "", 40, {0, -150}, 3, kInk);

  // The create-word prompts, above the first level's board (its top row starts at about 380)
  // and over the header, which waits meanwhile.
  GameObject* create = Node(overlay, "CreateWord", {0, 515});
  create->SetActive(false);
  tm->panels[static_cast<size_t>(TutorialType::CreateWord)] = create;
  tm->createFirstWord = Speech(create, "FirstWord", Text(texts, "CreateWord", "createFirstWord"), 0, {640, 196});
  tm->createSecondeWord = Speech(create, "SecondWord", Text(texts, "CreateWord", "createSecondeWord"), 0, {640, 196});

  // The intro: two pages of lines revealed one by one; a tap anywhere moves on.
  tm->startPage = Node(overlay, "StartPage");
  ui::Sprite* sheet = MakeSprite(tm->startPage, "Sheet", "white", kScreen, {}, 1, Color{0.1f, 0.12f, 0.2f, 0.92f});
  sheet->gameObject().AddComponent<ui::Collider>();
  sheet->gameObject().AddComponent<ui::Button>()->onClick.Add([tm] { tm->NextLine(); });
  // Top to bottom; a line marked as joining shows together with the one above it.
  struct IntroLine {
    const char* name;
    bool joins;
  };
  const std::vector<std::vector<IntroLine>> pages = {
      {{"line1", false}, {"line2", false}, {"line2_1", true}, {"line3", false}},
      {{"line4", false}, {"line5", false}, {"line5_1", true}, {"line6", false}}};
  for (size_t p = 0; p < pages.size(); ++p) {
    GameObject* pageObject = Node(tm->startPage, p == 0 ? "Page1" : "Page2");
    std::vector<ui::TweenAlpha*> lines, companions;
    for (size_t i = 0; i < pages[p].size(); ++i) {
      const IntroLine& l = pages[p][i];
      ui::Label* line = MakeLabel(pageObject, l.name, UIStoryPage::PageText(Text(texts, "StartGame", l.name), 30), 36,
                                  {0, 300 - 150 * static_cast<float>(i)}, 3, Color::White());
      auto* fade = line->gameObject().AddComponent<ui::TweenAlpha>();
      fade->from = 0;
      fade->to = 1;
      fade->duration = 0.8f;
      fade->Sample(0, false);
      fade->setEnabled(false);
      if (l.joins && !companions.empty()) {
        companions.back() = fade;
      } else {
        lines.push_back(fade);
        companions.push_back(nullptr);
      }
    }
    tm->labels.push_back(pageObject);
    tm->pageLines.push_back(lines);
    tm->pageCompanions.push_back(companions);
  }
  tm->nextPageLbl = &MakeLabel(tm->startPage, "NextPage", engine::text::Shape(Text(texts, "StartGame", "nextPage")), 30,
                               {0, -420}, 3, Color{1, 0.85f, 0.4f, 1})
                         ->gameObject();
  tm->startPage->SetActive(false);

  // The hand on the play button.
  if (playButton) {
    // Its fingertip rests on the button's right half and taps it over and over.
    tm->playGameHand = &MakeSprite(playButton, "TutorialHand", "hand", {130, 130}, {80, -50}, 20, Color{1, 0.9f, 0.75f, 1})->gameObject();
    auto* tap = tm->playGameHand->AddComponent<ui::TweenPosition>();
    tap->from = {80, -50};
    tap->to = {66, -36};
    tap->duration = 0.45f;
    tap->method = ui::Tween::Method::EaseInOut;
    tap->style = ui::Tween::Style::PingPong;
    tap->PlayForward();
    tm->playGameHand->SetActive(false);
  }
  tm->levelLootBox = seasonBook;
  tm->levelLootBoxOrginalParent = seasonBook ? seasonBook->parent() : nullptr;
  overlay->SetActive(false);

  if (WordPuzzleManager* wpm = s.wordPuzzleManager) {
    tm->backButton = wpm->BackButton;
    tm->hintButton = wpm->hintParent;
    tm->hintOrginalParent = wpm->hintParent ? wpm->hintParent->parent() : nullptr;
    tm->hiddenwordButton = wpm->hidenWordButton;
    tm->createWordPanelOrginalParent = wpm->hidenWordButton ? wpm->hidenWordButton->parent() : nullptr;
    tm->createWordsLit = [wpm] { return std::pair<bool, bool>{wpm->CheckWord(1), wpm->CheckWord(2)}; };
    wpm->TimeObjectiveDone = [] { return !TutorialManager::enabled || TutorialManager::Done("TimeObjectiveDone"); };
    wpm->ItemObjectiveDone = [] { return !TutorialManager::enabled || TutorialManager::Done("ItemObjectiveDone"); };
    wpm->ShowTimeObjectiveTutorial = [tm](const std::string& clock, std::function<void()> closed) {
      if (tm->timerLbl) tm->timerLbl->setText(clock);
      tm->StartRoutine([](TutorialManager* m, std::function<void()> done) -> engine::Routine {
        co_await m->ShowTutorial(TutorialType::timeObjective);
        co_await engine::Until([m] { return m->currentTutorial == TutorialType::None; });
        if (done) done();
      }(tm, std::move(closed)));
    };
    wpm->ShowItemObjectiveTutorial = [tm](const std::string& counter) {
      if (tm->itemCount) tm->itemCount->setText(counter);
      tm->Request(TutorialType::itemObjective);
    };
  }
  return tm;
}

}  // namespace puzzle
