/*
 * Pins down how the popup manager keeps its stack, the visible popup, the dark layer and the blur
 * in step. Each test first calls BuildStack with the kinds it needs, then opens and closes them
 * and compares Stack(), which lists the kinds as numbers from bottom to top, with what Shown
 * reports. Stack changes are checked at once, while fades need time to pass before their end can
 * be seen.
 */
#include "ShellFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UI.h"

using shell::PopupType;
using P = PopupType;

// ingameShop is 6 and noMoney is 23. Closing removes 23 and shows 6 again in the same call,
// without any time passing.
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

// The second opening of shop (16) brings it into view but leaves the order at 16, 17. Closing
// therefore takes off offer (17), the last entry, and shop stays visible.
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
  // No time has passed since the close, so the popup has to be still active here; it goes inactive
  // only when the fade ends.
  EXPECT_TRUE(Shown(P::rateUs));  // still fading
  engine::App::Advance(0.5);
  EXPECT_FALSE(Shown(P::rateUs));
  EXPECT_EQ(dark->blurBG->color(), engine::Color::Clear());
  EXPECT_FALSE(engine::ui::UI::blurEnabled());
  EXPECT_EQ(popups->count(), 0);
}

// With false the popup is hidden, but its entry (5) stays on the stack and the dark layer stays up
// with it.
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
  // Capturing starts after the two calls on the empty stack, so the error can only come from
  // opening giftHall (48), a kind that was not built.
  engine::LogCapture log;
  popups->OpenPopup(P::giftHall);
  EXPECT_EQ(popups->count(), 0);
  EXPECT_TRUE(log.Contains("no popup of kind 48", engine::LogLevel::Error));
  EXPECT_FALSE(engine::ui::UI::blurEnabled());
}

TEST_F(ShellTest, APopupFadingOutLetsTapsThroughAndTakesThemAgainWhenReopened) {
  BuildStack({P::message});
  engine::GameObject* card = popupObjects[P::message];
  card->AddComponent<engine::ui::Collider>();
  auto* below = engine::GameObject::Create("MenuButton");
  // The button shares the card's place on the screen but lies deeper, so it gets a tap only when
  // the card lets it through.
  below->AddComponent<engine::ui::Sprite>("button", engine::Vec2{100, 100})->setDepth(-5);
  below->AddComponent<engine::ui::Collider>();
  int clicks = 0;
  below->AddComponent<engine::ui::Button>()->onClick.Add([&] { ++clicks; });
  engine::App::Step();
  popups->OpenPopup(P::message);
  engine::App::Advance(0.5);
  EXPECT_EQ(engine::ui::UI::HitTest({0, 0}), card);

  // Closed, and tapped again at once: the tap reaches the menu underneath, the card is no wall.
  popups->ClosePopup(true);
  engine::App::Step();
  EXPECT_TRUE(Shown(P::message));  // still fading
  engine::ui::UI::InjectPointerDown(0, 0);
  engine::ui::UI::InjectPointerUp(0, 0);
  engine::App::Step();
  EXPECT_EQ(clicks, 1);

  // Reopened in the middle of its fade, and again after it: the card takes taps once more.
  popups->OpenPopup(P::message);
  engine::App::Advance(0.5);
  EXPECT_EQ(engine::ui::UI::HitTest({0, 0}), card);
  popups->ClosePopup(true);
  engine::App::Advance(0.5);
  EXPECT_FALSE(Shown(P::message));
  popups->OpenPopup(P::message);
  engine::App::Advance(0.5);
  EXPECT_EQ(engine::ui::UI::HitTest({0, 0}), card);
  // The reopening in mid-fade must not leave the card half transparent.
  EXPECT_FLOAT_EQ(card->GetComponent<engine::ui::Sprite>()->alpha(), 1.0f);
}

TEST_F(ShellTest, APopupOpenedWhileAnotherFadesOutKeepsTheBlur) {
  BuildStack({P::message, P::events});
  popups->OpenPopup(P::message);
  engine::App::Advance(0.5);
  popups->ClosePopup(true);
  // A single step, so the first popup has barely begun to fade when the next one opens. The end of
  // that fade must hide the old popup without switching off the blur the new one needs.
  engine::App::Step();
  popups->OpenPopup(P::events);
  engine::App::Advance(1);
  EXPECT_TRUE(engine::ui::UI::blurEnabled());
  EXPECT_FLOAT_EQ(engine::ui::UI::blur(), 1.0f);
  EXPECT_FALSE(Shown(P::message));
  EXPECT_TRUE(Shown(P::events));
  EXPECT_FLOAT_EQ(popupObjects[P::events]->GetComponent<engine::ui::Sprite>()->alpha(), 1.0f);
}
