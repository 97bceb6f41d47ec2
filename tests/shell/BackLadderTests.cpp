/*
 * Presses the back key once in each of a table of situations and compares the recorded actions,
 * the popup stack and the screen with what is expected. A case is switched to its screen, arranged
 * on the fixture, and then the key goes in through the engine's input and a few frames run. The
 * two ports write into one list owned by the fixture, while the tutorial and the baby bird are
 * real objects whose closing is worked out from their state before and after. A separate test
 * covers back on another page of the main menu.
 */
#include <functional>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/ui/Collider.h"
#include "engine/ui/UI.h"
#include "puzzle/BabyTuti.h"
#include "puzzle/TutorialManager.h"
#include "puzzle/WordPuzzleManager.h"
#include "shell/ScrollMenu.h"

using shell::PopupType;
using shell::UIState;

namespace {

// Declared ahead because BackCase takes a BackTable& in its arrange function, while BackTable
// itself derives from an interface built on BackCase.
class BackTable;

// The online mode's answers: a match connected or not; leaving the room is recorded.
struct RecordingOnline : shell::OnlinePort {
  // Borrowed from the fixture, and must be set before the port is used: LeaveRoom writes through
  // it without a null check.
  std::vector<std::string>* calls = nullptr;
  bool connected = false;
  bool onlineConnected() const override { return connected; }
  void LeaveRoom() override { calls->push_back("LeaveRoom"); }
};

// The gift hall's VIP card open or not; closing it is recorded.
struct RecordingCompetitions : shell::CompetitionsPort {
  std::vector<std::string>* calls = nullptr;
  // Stays as the case set it: CloseVIP records the call but does not clear this flag.
  bool vipOpen = false;
  bool vipPanelOpen() const override { return vipOpen; }
  void CloseVIP() override { calls->push_back("CloseVIP"); }
};

// One rung of the back key: the situation, and what must happen.
struct BackCase {
  const char* name;
  // Runs after the screen switch and before the key, when the fixture's objects and ports already
  // exist.
  std::function<void(BackTable&)> arrange;
  UIState screen;
  std::vector<std::string> calls;  // what was done: a tutorial closed, the baby bird let go, ...
  // PopupType values as numbers: a shop left open gives {16}, a loot box {3}, and an empty list
  // means no popup is open.
  std::vector<int> stack;          // the popup stack afterwards
  UIState after;
};

// The screen controller with the real level-play objects it asks: a tutorial panel, the level
// controller and its baby bird, all bare.
class BackTable : public ShellTest, public ::testing::WithParamInterface<BackCase> {
 public:
  puzzle::TutorialManager* tutorials = nullptr;
  engine::GameObject* tutorialPanel = nullptr;
  engine::ui::Collider* tutorialBackground = nullptr;
  puzzle::WordPuzzleManager* level = nullptr;
  puzzle::BabyTuti* baby = nullptr;
  std::vector<std::string> calls;
  // Not owned: both port pointers are taken just before ownership moves into ui->ports, so that a
  // case can still change the answers.
  RecordingOnline* online = nullptr;
  RecordingCompetitions* competitions = nullptr;

  // Needs ui to exist, and must run before a case's arrange, which uses these pointers unchecked.
  // The tutorial panel and its collider start switched off, so a case that doesn't ask for a
  // tutorial has none in the way.
  void BuildLevelSide() {
    auto* go = engine::GameObject::Create("LevelSide");
    tutorials = go->AddComponent<puzzle::TutorialManager>();
    tutorialPanel = engine::GameObject::Create("TutorialPanel", go);
    tutorialPanel->SetActive(false);
    tutorials->tutorialPanel = tutorialPanel;
    tutorialBackground = tutorialPanel->AddComponent<engine::ui::Collider>();
    tutorialBackground->setEnabled(false);
    tutorials->backgroundActive = tutorialBackground;
    level = go->AddComponent<puzzle::WordPuzzleManager>();
    baby = engine::GameObject::Create("Baby", go)->AddComponent<puzzle::BabyTuti>();
    baby->babyHintEnable = 1;
    baby->babyHintCount = 1;
    level->babyTuti = baby;
    ui->tutorialManager = tutorials;
    ui->wordPuzzleManager = level;
    auto port = std::make_unique<RecordingOnline>();
    port->calls = &calls;
    online = port.get();
    ui->ports.Register(std::move(port));
    auto events = std::make_unique<RecordingCompetitions>();
    events->calls = &calls;
    competitions = events.get();
    ui->ports.Register(std::move(events));
  }
  // The background collider decides the outcome: enabled, back closes the tutorial; disabled, the
  // tutorial stays and the key goes no further.
  void ShowTutorial(bool closesOnTap) {
    tutorials->currentTutorial = puzzle::TutorialType::shop;
    tutorialPanel->SetActive(true);
    tutorialBackground->setEnabled(closesOnTap);
  }
};

}  // namespace

TEST_P(BackTable, TakesTheFirstRungThatApplies) {
  const BackCase& c = GetParam();
  // Registers the popups that the cases open themselves or expect the back key to open.
  BuildStack({PopupType::exit, PopupType::exitOnline, PopupType::shop, PopupType::lootBox});
  BuildLevelSide();
  ui->Switch(c.screen);
  c.arrange(*this);
  // Read after arrange and before the key, since a closing shows up only as a change from on to
  // off.
  const bool tutorialShown = tutorialPanel->activeSelf();
  const bool babyOn = baby->active;
  engine::ui::UI::InjectBack();
  engine::App::Step();
  engine::App::Step();
  engine::App::Advance(0.1);
  // These two are not recorded as they happen, so their place in the list is fixed: the tutorial
  // before any port call, the baby bird after.
  if (tutorialShown && !tutorialPanel->activeSelf()) calls.insert(calls.begin(), "OffTutorial");
  if (babyOn && !baby->active) calls.push_back("BabyOff");
  EXPECT_EQ(calls, c.calls) << c.name;
  EXPECT_EQ(Stack(), c.stack) << c.name;
  EXPECT_EQ(ui->currentState, c.after) << c.name;
}

// Neighbouring cases differ in one condition to show what decides. On the main menu with nothing
// arranged, back opens popup 0, but with ingameBackEnable false it opens nothing. In a level,
// autoGenerate brings up popup 44 and the player stays, while without it the menu returns at once.
INSTANTIATE_TEST_SUITE_P(
    Shell, BackTable,
    ::testing::Values(
        BackCase{"a tutorial whose background closes it", [](BackTable& t) { t.ShowTutorial(true); },
                 UIState::MainMenu, {"OffTutorial"}, {}, UIState::MainMenu},
        BackCase{"a tutorial that does not let go",
                 [](BackTable& t) {
                   // The shop is opened beneath the tutorial as a witness: had the key passed the
                   // tutorial, the stack would be empty, as in the next case, instead of {16}.
                   t.ShowTutorial(false);
                   t.popups->OpenPopup(PopupType::shop);
                 },
                 UIState::MainMenu, {}, {16}, UIState::MainMenu},
        BackCase{"the top popup closes", [](BackTable& t) { t.popups->OpenPopup(PopupType::shop); },
                 UIState::MainMenu, {}, {}, UIState::MainMenu},
        BackCase{"a popup the back key may not close",
                 [](BackTable& t) {
                   // The refused popup also ends the press: the stack stays {3}, with no exit
                   // prompt added on top.
                   t.popups->Entry(PopupType::lootBox)->popupProperties.manualClose = false;
                   t.popups->OpenPopup(PopupType::lootBox);
                 },
                 UIState::MainMenu, {}, {3}, UIState::MainMenu},
        BackCase{"the VIP panel closes first",
                 [](BackTable& t) {
                   // One press takes one rung, so the shop under the VIP card is still open
                   // afterwards.
                   t.competitions->vipOpen = true;
                   t.popups->OpenPopup(PopupType::shop);
                 },
                 UIState::MainMenu, {"CloseVIP"}, {16}, UIState::MainMenu},
        BackCase{"a story narration", [](BackTable& t) { t.ui->StoryNarration = true; }, UIState::levelPage, {},
                 {}, UIState::levelPage},
        BackCase{"the level refuses the back step", [](BackTable& t) { t.level->ingameBackEnable = false; },
                 UIState::MainMenu, {}, {}, UIState::MainMenu},
        BackCase{"the baby bird waits for a tile", [](BackTable& t) { t.baby->active = true; }, UIState::InGame,
                 {"BabyOff"}, {}, UIState::InGame},
        BackCase{"a connected online match asks first",
                 [](BackTable& t) {
                   // Both conditions matter: the next case is also an online game but leaves
                   // connected at false, and there the room is left without a prompt.
                   t.level->gameTyp = puzzle::GameTyp::realTime;
                   t.online->connected = true;
                 },
                 UIState::InGame, {}, {44}, UIState::InGame},
        BackCase{"a lost online match leaves the room",
                 [](BackTable& t) { t.level->gameTyp = puzzle::GameTyp::turnBase; }, UIState::InGame, {"LeaveRoom"},
                 {}, UIState::MainMenu},
        BackCase{"a generated campaign level asks first",
                 [](BackTable& t) { t.level->levelObjective.autoGenerate = true; }, UIState::InGame, {}, {44},
                 UIState::InGame},
        BackCase{"a level from a file goes back to the menu", [](BackTable&) {}, UIState::InGame, {}, {},
                 UIState::MainMenu},
        BackCase{"the level page goes back to the menu", [](BackTable&) {}, UIState::levelPage, {}, {},
                 UIState::MainMenu},
        BackCase{"the home page asks before quitting", [](BackTable&) {}, UIState::MainMenu, {}, {0},
                 UIState::MainMenu}),
    [](const ::testing::TestParamInfo<BackCase>& i) { return "rung" + std::to_string(i.index); });

// The exit popup is registered so that a wrong turn into the quit prompt would show up in the
// popup count at the end.
TEST_F(ShellTest, BackOnAnotherPageOfTheMenuOnlyReturnsHome) {
  BuildStack({PopupType::exit});
  auto* menu = engine::GameObject::Create("Menu");
  auto* strip = engine::GameObject::Create("Strip", menu);
  auto* pager = menu->AddComponent<shell::ScrollMenu>();
  pager->menuToScroll = strip;
  ui->mainMenu = menu;
  ui->Switch(UIState::MainMenu);
  engine::App::Step();
  pager->SwitchToPage({1, -1});
  // Checks that the controller has noticed the page change; otherwise the flag tested after the
  // key would prove nothing.
  EXPECT_FALSE(ui->alreadyMainMenu);
  EXPECT_TRUE(ui->inLeaderboard);
  engine::ui::UI::InjectBack();
  engine::App::Step();
  engine::App::Step();
  EXPECT_TRUE(ui->alreadyMainMenu);
  EXPECT_EQ(pager->currentPageIndex, 0);
  EXPECT_EQ(popups->count(), 0);
}
