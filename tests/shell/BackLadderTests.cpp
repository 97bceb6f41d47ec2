#include <functional>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/ui/UI.h"
#include "shell/ScrollMenu.h"

using shell::PopupType;
using shell::ShellLinks;
using shell::UIState;

namespace {

// One rung of the back key: the situation, and what must happen.
struct BackCase {
  const char* name;
  std::function<void(ShellTest&, std::vector<std::string>&)> arrange;
  UIState screen;
  std::vector<std::string> calls;  // what the links heard
  std::vector<int> stack;          // the popup stack afterwards
  UIState after;
};

class BackTable : public ShellTest, public ::testing::WithParamInterface<BackCase> {};

void Record(std::vector<std::string>& calls) {
  auto& l = ShellLinks::Get();
  l.OffTutorial = [&calls] { calls.push_back("OffTutorial"); };
  l.CloseVIP = [&calls] { calls.push_back("CloseVIP"); };
  l.ActiveDeactiveBabyHint = [&calls] { calls.push_back("BabyOff"); };
  l.LeaveRoom = [&calls] { calls.push_back("LeaveRoom"); };
  l.ReplaceCharacter = [] {};
}

}  // namespace

TEST_P(BackTable, TakesTheFirstRungThatApplies) {
  const BackCase& c = GetParam();
  BuildStack({PopupType::exit, PopupType::exitOnline, PopupType::shop, PopupType::lootBox});
  std::vector<std::string> calls;
  Record(calls);
  ui->Switch(c.screen);
  c.arrange(*this, calls);
  engine::ui::UI::InjectBack();
  engine::App::Step();
  engine::App::Step();
  engine::App::Advance(0.1);
  EXPECT_EQ(calls, c.calls) << c.name;
  EXPECT_EQ(Stack(), c.stack) << c.name;
  EXPECT_EQ(ui->currentState, c.after) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Shell, BackTable,
    ::testing::Values(
        BackCase{"a tutorial whose background closes it",
                 [](ShellTest&, auto&) {
                   ShellLinks::Get().tutorialShowing = [] { return true; };
                   ShellLinks::Get().tutorialBackgroundActive = [] { return true; };
                 },
                 UIState::MainMenu, {"OffTutorial"}, {}, UIState::MainMenu},
        BackCase{"a tutorial that does not let go",
                 [](ShellTest& t, auto&) {
                   ShellLinks::Get().tutorialShowing = [] { return true; };
                   t.popups->OpenPopup(PopupType::shop);
                 },
                 UIState::MainMenu, {}, {16}, UIState::MainMenu},
        BackCase{"the top popup closes", [](ShellTest& t, auto&) { t.popups->OpenPopup(PopupType::shop); },
                 UIState::MainMenu, {}, {}, UIState::MainMenu},
        BackCase{"a popup the back key may not close",
                 [](ShellTest& t, auto&) {
                   t.popups->Entry(PopupType::lootBox)->popupProperties.manualClose = false;
                   t.popups->OpenPopup(PopupType::lootBox);
                 },
                 UIState::MainMenu, {}, {3}, UIState::MainMenu},
        BackCase{"the VIP panel closes first",
                 [](ShellTest& t, auto&) {
                   ShellLinks::Get().vipPanelOpen = [] { return true; };
                   t.popups->OpenPopup(PopupType::shop);
                 },
                 UIState::MainMenu, {"CloseVIP"}, {16}, UIState::MainMenu},
        BackCase{"a story narration", [](ShellTest& t, auto&) { t.ui->StoryNarration = true; }, UIState::levelPage, {},
                 {}, UIState::levelPage},
        BackCase{"the level refuses the back step",
                 [](ShellTest&, auto&) { ShellLinks::Get().ingameBackEnable = [] { return false; }; },
                 UIState::MainMenu, {}, {}, UIState::MainMenu},
        BackCase{"the baby bird waits for a tile",
                 [](ShellTest&, auto&) { ShellLinks::Get().babyHintActive = [] { return true; }; }, UIState::InGame,
                 {"BabyOff"}, {}, UIState::InGame},
        BackCase{"a connected online match asks first",
                 [](ShellTest&, auto&) {
                   ShellLinks::Get().gameTyp = [] { return 3; };
                   ShellLinks::Get().onlineConnected = [] { return true; };
                 },
                 UIState::InGame, {}, {44}, UIState::InGame},
        BackCase{"a lost online match leaves the room",
                 [](ShellTest&, auto&) { ShellLinks::Get().gameTyp = [] { return 4; }; }, UIState::InGame,
                 {"LeaveRoom"}, {}, UIState::MainMenu},
        BackCase{"a generated campaign level asks first",
                 [](ShellTest&, auto&) { ShellLinks::Get().levelAutoGenerate = [] { return true; }; },
                 UIState::InGame, {}, {44}, UIState::InGame},
        BackCase{"a level from a file goes back to the menu", [](ShellTest&, auto&) {}, UIState::InGame, {}, {},
                 UIState::MainMenu},
        BackCase{"the level page goes back to the menu", [](ShellTest&, auto&) {}, UIState::levelPage, {}, {},
                 UIState::MainMenu},
        BackCase{"the home page asks before quitting", [](ShellTest&, auto&) {}, UIState::MainMenu, {}, {0},
                 UIState::MainMenu}),
    [](const ::testing::TestParamInfo<BackCase>& i) { return "rung" + std::to_string(i.index); });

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
  EXPECT_FALSE(ui->alreadyMainMenu);
  EXPECT_TRUE(ui->inLeaderboard);
  engine::ui::UI::InjectBack();
  engine::App::Step();
  engine::App::Step();
  EXPECT_TRUE(ui->alreadyMainMenu);
  EXPECT_EQ(pager->currentPageIndex, 0);
  EXPECT_EQ(popups->count(), 0);
}
