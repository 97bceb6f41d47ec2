/*
 * Slides the page strip by moving two things in opposite directions: the strip's local position,
 * which is animated, and the panel's clip offset, which is set to its final value at once. Page
 * requests, relative steps and finished drags all end in Slide, after which the page numbers are
 * updated and FooterSwitch brings the footer and the UIManager flags into line. Page callbacks
 * wait for the tween to finish. pageLastPose_ holds the strip's resting place, from which the next
 * drag is measured.
 */
#include "shell/ScrollMenu.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenGroup.h"
#include "engine/ui/TweenPosition.h"
#include "shell/UIManager.h"

namespace shell {

using core::GameManager;

ScrollMenu::ScrollMenu() {
  // A by-name message whose argument has another type than the one expected here is ignored.
  Answers("SwitchToPage", [this](const engine::MessageArg& a) {
    if (auto* v = std::get_if<engine::Vec2>(&a)) SwitchToPage(*v);
  });
  Answers("GoTOPage", [this](const engine::MessageArg& a) {
    if (auto* v = std::get_if<int>(&a)) GoTOPage(*v);
  });
}

engine::ui::Panel* ScrollMenu::Panel() const {
  return menuToScroll ? menuToScroll->GetComponent<engine::ui::Panel>() : nullptr;
}

void ScrollMenu::Start() {
  if (selectedPage) {
    markerTween_ = selectedPage->gameObject().GetComponent<engine::ui::TweenPosition>();
    if (!markerTween_) markerTween_ = selectedPage->gameObject().AddComponent<engine::ui::TweenPosition>();
    FooterSwitch();
  }
  currentPageIndex = homePageIndex;
  selectedPageIndex_ = homePageIndex;
  pageTemp_ = homePageIndex;
  page = homePageIndex;
  // The panel's real width replaces the default page width, so one page step matches what the
  // panel shows.
  if (auto* p = Panel(); p && p->viewSize().x > 0) offset = p->viewSize().x;
  if (menuToScroll) pageLastPose_ = {menuToScroll->localPosition().x, menuToScroll->localPosition().y};
  if (menuScrollView) {
    // The scroll view keeps this handler, so the lifetime token guards against a drag that ends
    // after the menu is gone.
    auto alive = lifetime();
    menuScrollView->onDragFinished.Add([this, alive] {
      if (!alive.expired()) OnDragFinished();
    });
  }
}

// Finishes a running slide at once, so that the next one starts from a page's resting place. The
// clip offset already holds the end of the slide: going from home to the shop it is -720 while the
// strip may still be at 300, so the strip is put at 720. Starting from 300 instead would leave
// every later page 420 units off.
void ScrollMenu::JumpToSlideEnd() {
  if (tweenPosition && tweenPosition->enabled() && menuToScroll) {
    auto* p = Panel();
    tweenPosition->setEnabled(false);
    menuToScroll->setLocalPosition({p ? -p->clipOffset().x : menuToScroll->localPosition().x,
                                    menuToScroll->localPosition().y});
    // The cut-short slide ended on its page: coming back from there is a new arrival.
    pageTemp_ = page;
  }
}

// pageIndex.x is the target page and pageIndex.y the page width, where a negative value means
// offset. The click sounds even if the request is then refused. A page out of range or already
// current returns early, without calling onDone and without disturbing a running slide.
void ScrollMenu::SwitchToPage(engine::Vec2 pageIndex, std::function<void()> onDone) {
  auto* gm = GameManager::instance;
  if (gm && gm->audioManager) gm->audioManager->PlaySoundeffects(gm->audioManager->playButtonSoundClickeed);
  int x = static_cast<int>(pageIndex.x);
  if (x < lastLeftPageIndex || x > lastRightPageIndex) return;
  float width = pageIndex.y < 0 ? offset : pageIndex.y;
  int d = x == 0 ? currentPageIndex - homePageIndex : currentPageIndex - x;
  if (x == currentPageIndex) return;
  if (!menuToScroll) return;
  JumpToSlideEnd();
  engine::Vec2 at = menuToScroll->localPosition();
  pageLastPose_ = {at.x + width * static_cast<float>(d), at.y};
  // Strip and clip offset must change by opposite amounts. From home to page 1, d is -1: the strip
  // goes from 0 to -720 and the clip offset from 0 to 720.
  if (auto* p = Panel()) p->setClipOffset({p->clipOffset().x - width * static_cast<float>(d), p->clipOffset().y});
  Slide(tweenPosition, at, pageLastPose_, std::move(onDone));
  page = x;
  currentPageIndex = x;
  FooterSwitch();
}

// step.x is the number of pages to move and step.y the distance per page, with a negative value
// meaning offset.
void ScrollMenu::SnapMenu(engine::Vec2 step) {
  int s = static_cast<int>(step.x);
  if (currentPageIndex + s < lastLeftPageIndex || currentPageIndex + s > lastRightPageIndex) return;
  float w = step.y < 0 ? offset : step.y;
  // FindOffset returns a zero width once it has started the slide back itself. Leaving before
  // JumpToSlideEnd keeps that slide running.
  if (w == 0 || !menuToScroll) return;
  JumpToSlideEnd();
  engine::Vec2 at = menuToScroll->localPosition();
  if (auto* p = Panel()) p->setClipOffset({p->clipOffset().x + w * static_cast<float>(s), p->clipOffset().y});
  pageLastPose_ = {at.x - w * static_cast<float>(s), at.y};
  Slide(tweenPosition, at, pageLastPose_, {});
  page = currentPageIndex + s;
  currentPageIndex = page;
  FooterSwitch();
}

// Turns a finished drag into a step for SnapMenu: the direction and the distance still left to
// travel. With the strip at rest at 0 and dragged to 100, the result is {-1, 620}, and SnapMenu
// completes the move to 720. A drag of threshold or less, or towards a closed page, slides back to
// the resting place instead.
engine::Vec2 ScrollMenu::FindOffset() {
  float c = menuToScroll ? menuToScroll->localPosition().x : 0;
  float p = pageLastPose_.x;
  float distance = c > p ? c - p : p - c;
  auto* ui = UIManager::instance;
  // The outermost pages have their own conditions: the left one needs the shop button to be
  // showing, the right one needs the next level to have reached leaderboardBtnEnableLevel. Without
  // a UIManager neither can be reached by dragging.
  bool shopShown = ui && ui->shopBtn && ui->shopBtn->activeInHierarchy();
  bool leaderboardOpen = ui && GameManager::lastLevel.get() + 1 >= ui->leaderboardBtnEnableLevel;
  if (c > p && currentPageIndex - 1 >= lastLeftPageIndex && distance > threshold &&
      (currentPageIndex != lastLeftPageIndex + 1 || shopShown))
    return {-1, offset - (c - p)};
  if (c < p && currentPageIndex + 1 <= lastRightPageIndex && distance > threshold &&
      (currentPageIndex + 1 != lastRightPageIndex || leaderboardOpen))
    return {1, offset - (p - c)};
  if (menuToScroll) {
    Slide(tweenPosition, menuToScroll->localPosition(), pageLastPose_, {});
    if (auto* panel = Panel()) panel->setClipOffset({-p, panel->clipOffset().y});
  }
  return {static_cast<float>(currentPageIndex), 0};
}

void ScrollMenu::Slide(engine::ui::TweenPosition* tween, engine::Vec2 from, engine::Vec2 to,
                       std::function<void()> onDone) {
  // Without a tween the strip is placed at once and onDone runs before this call returns.
  if (!tween) {
    if (menuToScroll) menuToScroll->setLocalPosition(to);
    if (onDone) onDone();
    return;
  }
  tween->from = from;
  tween->to = to;
  tween->ResetToBeginning();
  // The tween is reused, so the handler of a slide that was cut short is dropped here and its
  // onDone does not run.
  tween->onFinished.Clear();
  auto alive = lifetime();
  tween->onFinished.Add([this, alive, onDone = std::move(onDone)] {
    if (alive.expired()) return;
    if (backCollider) backCollider->setEnabled(true);
    // page is read when the slide ends, not when it starts. A slide back to the same page leaves
    // it equal to pageTemp_, so no arrival callback fires.
    if (page != pageTemp_)
      for (auto& c : callbacks)
        if (c.trigger == page) c.OnComplete.Invoke();
    pageTemp_ = page;
    if (onDone) onDone();
  });
  tween->PlayForward();
  // backCollider stays off while the strip moves; the finish handler turns it on again.
  if (backCollider) backCollider->setEnabled(false);
}

void ScrollMenu::Highlight(engine::ui::Sprite* sprite, bool in) {
  if (!sprite) return;
  auto* t = sprite->gameObject().GetComponent<engine::ui::TweenColor>();
  if (!t) t = sprite->gameObject().AddComponent<engine::ui::TweenColor>();
  t->duration = transitionTime;
  t->from = in ? engine::Color{1, 1, 1, 0} : engine::Color{1, 1, 1, 1};
  t->to = in ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1, 1, 0};
  t->ResetToBeginning();
  t->PlayForward();
}

// Acts only in the main menu and only when the page differs from the one last highlighted.
// Otherwise selectedPageIndex_ keeps its old value, so a later call in the main menu still sees
// the difference.
void ScrollMenu::FooterSwitch() {
  auto* ui = UIManager::instance;
  if (!ui || ui->currentState != UIState::MainMenu || currentPageIndex == selectedPageIndex_) return;
  auto moveMarker = [this](engine::Vec2 to) {
    if (!markerTween_ || !selectedPage) return;
    // Starting from the marker's present position avoids a jump when pages change faster than the
    // marker moves.
    markerTween_->from = selectedPage->localPosition();
    markerTween_->to = to;
    markerTween_->ResetToBeginning();
    markerTween_->PlayForward();
  };
  if (currentPageIndex == shopPageNo) {
    if (!ui->inShop) engine::platform::AnalyticsLog::Design("MainMenuShop_Enter");
    ui->inShop = true;
    ui->inLeaderboard = false;
    if (shopTween) shopTween->PlayForward();
    ui->alreadyMainMenu = false;
    Highlight(activeShop, true);
    moveMarker(shopPos);
  } else if (currentPageIndex == homePageNo) {
    ui->inShop = false;
    ui->inLeaderboard = false;
    if (homeTween) homeTween->PlayForward();
    ui->alreadyMainMenu = true;
    Highlight(activeHome, true);
    moveMarker(homePos);
  } else if (currentPageIndex == leaderboardPageNo) {
    if (leaderboardTween) leaderboardTween->PlayForward();
    ui->ports.competitions().HideLeaderboardNewIcons();
    ui->alreadyMainMenu = false;
    ui->inShop = false;
    ui->inLeaderboard = true;
    Highlight(activeLeaderboard, true);
    moveMarker(leaderboardPos);
  }
  // selectedPageIndex_ still names the page being left, so it may be updated only after this
  // block.
  if (selectedPageIndex_ == shopPageNo) {
    Highlight(activeShop, false);
    if (shopTween) shopTween->PlayReverse();
  } else if (selectedPageIndex_ == homePageNo) {
    Highlight(activeHome, false);
    if (homeTween) homeTween->PlayReverse();
  } else if (selectedPageIndex_ == leaderboardPageNo) {
    Highlight(activeLeaderboard, false);
    if (leaderboardTween) leaderboardTween->PlayReverse();
  }
  selectedPageIndex_ = currentPageIndex;
  EconomyPort& economy = UIManager::ScenePorts().economy();
  economy.RedressCharacter();
  if (currentPageIndex == leaderboardPageNo) {
    economy.CosmeticSave();
    if (auto* gm = GameManager::instance) gm->SaveOnline();
  }
}

}  // namespace shell
