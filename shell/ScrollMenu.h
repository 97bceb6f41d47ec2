// The main menu's pager: a horizontal strip of pages (shop -1, home 0, leaderboard 1) inside a
// clipping panel, with a footer of three buttons and a sliding selection marker. It moves on
// request, by relative steps and by finishing a drag; a page change highlights the footer
// button, sets the screen controller's page flags, re-dresses the character and, on arriving at
// the leaderboard, uploads the profile.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/EventList.h"

namespace engine::ui {
class Collider;
class Panel;
class ScrollView;
class Sprite;
class TweenGroup;
class TweenPosition;
}  // namespace engine::ui

namespace shell {

class ScrollMenu : public engine::Component {
 public:
  struct Callbacks {
    int trigger = 0;
    engine::ui::Actions OnComplete;
  };

  // ---- set in the scene ----
  engine::GameObject* menuToScroll = nullptr;  // carries the clipping panel
  engine::ui::TweenPosition* tweenPosition = nullptr;
  engine::ui::ScrollView* menuScrollView = nullptr;
  engine::ui::Collider* backCollider = nullptr;
  float threshold = 10;
  float transitionTime = 0.3f;
  float offset = 720;
  int homePageIndex = 0;
  int lastLeftPageIndex = -1;
  int lastRightPageIndex = 1;
  int currentPageIndex = 0;
  int page = 0;
  engine::ui::Sprite* selectedPage = nullptr;
  engine::ui::TweenGroup* shopTween = nullptr;
  engine::ui::TweenGroup* homeTween = nullptr;
  engine::ui::TweenGroup* leaderboardTween = nullptr;
  engine::ui::Sprite* activeShop = nullptr;
  engine::ui::Sprite* activeHome = nullptr;
  engine::ui::Sprite* activeLeaderboard = nullptr;
  engine::Vec2 shopPos{}, homePos{}, leaderboardPos{};
  int shopPageNo = -1, homePageNo = 0, leaderboardPageNo = 1;
  std::vector<Callbacks> callbacks;

  ScrollMenu();
  void SwitchToPage(engine::Vec2 pageIndex, std::function<void()> onDone = {});
  void SnapMenu(engine::Vec2 step);
  engine::Vec2 FindOffset();
  void GoTOPage(int pageToGo) { SnapMenu({static_cast<float>(pageToGo - currentPageIndex), -1}); }
  void OnDragFinished() { SnapMenu(FindOffset()); }

  int selectedPageIndex() const { return selectedPageIndex_; }
  engine::Vec2 pageLastPose() const { return pageLastPose_; }

  void Start() override;

 private:
  void Slide(engine::ui::TweenPosition* tween, engine::Vec2 from, engine::Vec2 to, std::function<void()> onDone);
  void JumpToSlideEnd();
  void FooterSwitch();
  void Highlight(engine::ui::Sprite* sprite, bool in);
  engine::ui::Panel* Panel() const;

  int selectedPageIndex_ = 0;
  int pageTemp_ = 0;
  engine::Vec2 pageLastPose_{};
  engine::ui::TweenPosition* markerTween_ = nullptr;
};

}  // namespace shell
