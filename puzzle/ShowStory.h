// The season's story book, a popup (kind storyInfo) over the level page or the menu. Its pages
// run from right to left: the first page of the season on the right, the rating page last.
// Pages of locked parts say from which level they open; the page after the last one, reachable
// only when every part is open, lets the player like or dislike the story and shows everyone's
// votes. The strip of pages moves under a clipping panel (the panel moves one way and its clip
// offset the other), turned by the two buttons or by dragging.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Template.h"
#include "puzzle/SeasonData.h"

namespace engine::ui {
class Grid;
class Label;
class Panel;
class Sprite;
class TweenAlpha;
class TweenClipOffset;
class TweenPosition;
}  // namespace engine::ui

namespace puzzle {

class GameplayHost;
class StoryManager;

class ShowStory : public engine::Component {
 public:
  // ---- set in the scene ----
  engine::ui::Template storyPage, ratePage, dot;  // a page (UIStoryPage on its root), the rating page, a dot
  engine::GameObject* storyPagesScroller_Tr = nullptr;   // the strip: holds the pages, carries the panel
  engine::ui::Panel* storyPagesScroller_Panel = nullptr;
  engine::ui::TweenPosition* tweenPosition = nullptr;
  engine::ui::TweenClipOffset* tweenOffset = nullptr;
  engine::GameObject* pageDotsParent = nullptr;
  float dotsWidth = 300;
  engine::ui::Label* seasonName = nullptr;
  engine::ui::Label* seasonNo = nullptr;
  engine::ui::Label* pageNo = nullptr;
  engine::ui::TweenAlpha* pageMark = nullptr;
  std::string ComingSoon;
  engine::ui::Label* votersCount = nullptr;
  engine::ui::Label* rate = nullptr;
  engine::GameObject* invitePanel = nullptr;  // shows on the last reachable page
  engine::ui::Sprite* inviteProgressbaar = nullptr;
  std::vector<engine::ui::Sprite*> inviteCheckBoxes;
  int maxWidth = 0;  // the bar's full width (taken from the bar when the book is created)
  float threshold = 100;
  float transitionTime = 0.3f;
  int homePageIndex = 0;
  int lastRightPageIndex = 0;
  // The shop's book-part pack prices (the A/B group's and the others').
  int bookPackCost = 0, bookPackCost_b = 0;
  StoryManager* storyManager = nullptr;
  GameplayHost* host = nullptr;
  // The shop sells a book part: (the A/B group's pack). Unset: the buy button logs that no shop runs.
  std::function<void(bool shopTest)> buyBookPack;
  // The invite tiers drawn on a bar and its check boxes (the economy's invite progress).
  // Unset: the bar stays as it is.
  std::function<void(engine::ui::Sprite* bar, int maxWidth, const std::vector<engine::ui::Sprite*>& boxes)>
      setInviteProgress;

  // ---- state ----
  int lastLeftPageIndex = 0;
  float offset = 0;
  engine::Vec2 pageLastPose{};
  int currentPageIndex = 0;
  SeasonData seasonData;
  int seasonNoInt = 0;
  std::vector<std::string> pages;
  int enablePages = 0, disablePages = 0, enableParts = 0;
  int lastPageOfPreviousSeason = 1;
  int lastPartPage = 1;
  int numberOfpage = 1;
  std::vector<engine::GameObject*> pageObjects;  // first page first, the rating page last
  std::vector<engine::GameObject*> dotObjects;   // in creation order

  void ShowStoryPages(const SeasonData& data, int seasonNo);
  void GoToLastPart(int seasonNo);
  void PreviousPage();
  void NextPage();
  void CloseBook();
  // The invite panel's button: the invite code is shared from the book.
  void BookInvite();
  void RateBook(bool like);
  void GetStoryPagesAndParts();
  // The strip was dragged and let go.
  void EndDrag();
  bool turning() const;

 private:
  void SetPageNo(int number);
  void SnapMenu(int k, float d);
  void UpdateDots();
  void SpringBack();
  void LayOutPages();
  void ShowInviteProgress();
  int lastActiveSeason() const;
};

}  // namespace puzzle
