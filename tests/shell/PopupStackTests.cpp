#include "ShellFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/UI.h"

using shell::PopupType;
using P = PopupType;

TEST_F(ShellTest, OpeningOverAPopupHidesItAndClosingShowsItAgain) {
  BuildStack({P::ingameShop, P::noMoney});
  popups->OpenPopup(P::ingameShop);
  popups->OpenPopup(P::noMoney);
  EXPECT_FALSE(Shown(P::ingameShop));
  EXPECT_TRUE(Shown(P::noMoney));
  EXPECT_EQ(Stack(), (std::vector<int>{6, 23}));
  popups->ClosePopup(true);
  EXPECT_TRUE(Shown(P::ingameShop));
  EXPECT_FALSE(Shown(P::noMoney));
  EXPECT_EQ(Stack(), (std::vector<int>{6}));
}

TEST_F(ShellTest, AKindAlreadyOnTheStackIsShownButNotPushedTwice) {
  BuildStack({P::shop, P::offer});
  popups->OpenPopup(P::shop);
  popups->OpenPopup(P::offer);
  popups->OpenPopup(P::shop);
  EXPECT_TRUE(Shown(P::shop));
  EXPECT_FALSE(Shown(P::offer));
  EXPECT_EQ(Stack(), (std::vector<int>{16, 17}));
  popups->ClosePopup(true);
  EXPECT_EQ(Stack(), (std::vector<int>{16}));
  EXPECT_TRUE(Shown(P::shop));
}

TEST_F(ShellTest, ReopeningTheTopKindLeavesTheStackAlone) {
  BuildStack({P::exit});
  popups->OpenPopup(P::exit);
  popups->OpenPopup(P::exit);
  EXPECT_EQ(Stack(), (std::vector<int>{0}));
  EXPECT_TRUE(Shown(P::exit));
}

TEST_F(ShellTest, TheLastPopupFadesOutWithTheDarkLayerAndTheBlur) {
  BuildStack({P::rateUs});
  popups->OpenPopup(P::rateUs);
  engine::App::Advance(0.5);
  EXPECT_GT(dark->blurBG->color().a, 0.5f);
  EXPECT_TRUE(engine::ui::UI::blurEnabled());
  EXPECT_FLOAT_EQ(engine::ui::UI::blur(), 1.0f);
  popups->ClosePopup(true);
  EXPECT_TRUE(Shown(P::rateUs));  // still fading
  engine::App::Advance(0.5);
  EXPECT_FALSE(Shown(P::rateUs));
  EXPECT_EQ(dark->blurBG->color(), engine::Color::Clear());
  EXPECT_FALSE(engine::ui::UI::blurEnabled());
  EXPECT_EQ(popups->count(), 0);
}

TEST_F(ShellTest, ClosingWithoutTakingOffKeepsTheStackAndTheLayer) {
  BuildStack({P::setting});
  popups->OpenPopup(P::setting);
  engine::App::Advance(0.5);
  popups->ClosePopup(false);
  engine::App::Advance(0.5);
  EXPECT_FALSE(Shown(P::setting));
  EXPECT_EQ(Stack(), (std::vector<int>{5}));
  EXPECT_GT(dark->blurBG->color().a, 0.5f);
}

TEST_F(ShellTest, AnEmptyStackAndAnUnknownKindChangeNothing) {
  BuildStack({P::exit});
  popups->ClosePopup(true);
  popups->PopPopups();
  engine::LogCapture log;
  popups->OpenPopup(P::giftHall);
  EXPECT_EQ(popups->count(), 0);
  EXPECT_TRUE(log.Contains("no popup of kind 48", engine::LogLevel::Error));
  EXPECT_FALSE(engine::ui::UI::blurEnabled());
}
