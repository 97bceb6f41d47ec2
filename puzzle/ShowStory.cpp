/*
 * Shows a season's story as a book whose pages lie on a sliding strip, with dots, locked pages and
 * a rating page. ShowStoryPages must come first: it sorts the pages into open and locked, builds
 * the objects and resets the position. Buttons and finished drags then turn pages through
 * SnapMenu, which moves the strip and updates the page index, and UpdateDots follows. pageLastPose
 * holds the strip's resting place, from which drags are measured and to which SpringBack returns.
 */
#include "puzzle/ShowStory.h"

#include <algorithm>
#include <cmath>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenClipOffset.h"
#include "engine/ui/TweenPosition.h"
#include "puzzle/GameplayHost.h"
#include "puzzle/StoryManager.h"
#include "puzzle/UIStoryPage.h"

namespace puzzle {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

namespace {
constexpr int kStoryInfoPopup = 10;
// The filled mark of a dot: its last sprite.
ui::Sprite* DotMark(GameObject* dot) {
  std::vector<ui::Sprite*> sprites;
  if (dot) dot->GetComponentsInChildren(sprites, true);
  // A missing dot, or one without sprites, gives null, so callers check before colouring.
  return sprites.empty() ? nullptr : sprites.back();
}
// "Season " before the number; "The beginning" for season 0.
constexpr const char* kSeason = "\u0641\u0635\u0644 ";
constexpr const char* kBeginning = "\u0622\u063a\u0627\u0632";
}  // namespace

int ShowStory::lastActiveSeason() const { return storyManager ? storyManager->lastActiveSeason : 0; }

bool ShowStory::turning() const { return tweenPosition && tweenPosition->running(); }

// Fills `pages` with the text of open pages and, for locked ones, with the level that opens them.
// It also counts open pages, locked pages and open parts for the layout.
void ShowStory::GetStoryPagesAndParts() {
  pages.clear();
  enablePages = disablePages = enableParts = 0;
  const int s = storyManager ? storyManager->storyLevel() : static_cast<int>(core::GameManager::lastLevel);
  const size_t parts = std::min(seasonData.levelWithStory.size(), seasonData.StoryParts.size());
  for (size_t i = 0; i < parts; ++i) {
    const int level = seasonData.levelWithStory[i];
    const auto& texts = seasonData.StoryParts[i].storyPages;
    if (level < s) {
      for (const std::string& t : texts) {
        pages.push_back(t);
        ++enablePages;
      }
      ++enableParts;
    } else {
      for (size_t p = 0; p < texts.size(); ++p) {
        // A part opens once the story level is above its own level, so a part at level 5 stores
        // "6" for each of its locked pages.
        pages.push_back(std::to_string(level + 1));
        ++disablePages;
      }
    }
  }
  // This is the last page the reader can turn to. With 4 open pages and none locked it is 4, the
  // rating page after pages 0 to 3; with 4 open and 2 locked it is 5, the last locked page.
  lastLeftPageIndex = enablePages + disablePages - (disablePages != 0 ? 1 : 0);
}

void ShowStory::ShowStoryPages(const SeasonData& data, int season) {
  seasonData = data;
  seasonNoInt = season;
  if (seasonName) seasonName->setText(engine::text::Shape(data.SeasonName));
  if (seasonNo) seasonNo->setText(engine::text::Shape(season == 0 ? std::string(kBeginning) : kSeason + std::to_string(season)));
  currentPageIndex = homePageIndex;
  pageLastPose = {};
  offset = storyPagesScroller_Panel ? storyPagesScroller_Panel->viewSize().x : 0;
  // The panel's width serves as the page width. The fallback keeps pages from piling up at one
  // spot when there is no panel or it has no width yet.
  if (offset <= 0) offset = 500;
  GetStoryPagesAndParts();

  // Dots: one per page, plus the rating page's when nothing is locked.
  for (GameObject* d : dotObjects) GameObject::Destroy(d);
  dotObjects.clear();
  const int pageCount = enablePages + disablePages;
  const int n = pageCount + (disablePages == 0 ? 1 : 0);
  if (pageDotsParent && dot.valid() && n > 0) {
    // The maximum avoids a division by zero for a season without pages, which still has the rating
    // page's dot.
    const float cell = std::floor(dotsWidth / static_cast<float>(std::max(1, pageCount)));
    for (int j = 0; j < n; ++j) {
      // Centres the row on the parent: 3 dots with a cell of 60 stand at x -60, 0 and 60.
      GameObject* d = dot.Instantiate(pageDotsParent, {(static_cast<float>(j) - static_cast<float>(n - 1) / 2) * cell, 0});
      // The filled mark of each dot: lit on the dot of the first page only.
      if (ui::Sprite* mark = DotMark(d)) {
        engine::Color c = engine::Color::White();
        c.a = j + 1 == pageCount ? 1.0f : 0.0f;
        mark->setColor(c);
      }
      dotObjects.push_back(d);
    }
  }

  // Pages: the first page at the strip's origin, each next one a page width to the left.
  for (GameObject* p : pageObjects) GameObject::Destroy(p);
  pageObjects.clear();
  if (storyPagesScroller_Tr) storyPagesScroller_Tr->setLocalPosition({0, 0});
  if (storyPagesScroller_Panel) storyPagesScroller_Panel->setClipOffset({0, 0});
  bool buyShown = false;
  const int price = core::GameManager::shop_test() ? bookPackCost_b : bookPackCost;
  for (size_t i = 0; i < pages.size() && storyPage.valid() && storyPagesScroller_Tr; ++i) {
    GameObject* o = storyPage.Instantiate(storyPagesScroller_Tr);
    auto* page = o->GetComponent<UIStoryPage>();
    if (page) {
      page->book = this;
      // The index test relies on open pages coming before locked ones, which holds while the
      // season's story levels ascend.
      if (static_cast<int>(i) < enablePages) {
        page->ShowText(pages[i]);
      } else {
        // Only the first locked page can carry the buy offer, and only when the last active season
        // is above 1. The flag is set either way, so later locked pages never show it.
        const bool buyable = !buyShown && lastActiveSeason() > 1;
        buyShown = true;
        page->ShowLocked(ComingSoon + pages[i] + " ", buyable, price);
      }
    }
    pageObjects.push_back(o);
  }
  // The rating page is built even while pages are locked, but lastLeftPageIndex then stops the
  // reader before it.
  if (ratePage.valid() && storyPagesScroller_Tr) {
    GameObject* o = ratePage.Instantiate(storyPagesScroller_Tr);
    if (auto* page = o->GetComponent<UIStoryPage>()) {
      page->book = this;
      page->InitRatePageUI(seasonData.SeasonName);
      // The vote labels are taken from the new rating page, which must happen before they are
      // filled further down.
      if (page->votersLbl) votersCount = page->votersLbl;
      if (page->rateLbl) rate = page->rateLbl;
    }
    o->SetActive(true);
    pageObjects.push_back(o);
  }
  LayOutPages();

  // Book-wide page numbers: this season's first page follows the pages of the seasons before.
  lastPageOfPreviousSeason = 1;
  // Numbering starts at 1: if the two seasons before have 3 and 4 pages, this one begins at page
  // 8.
  if (storyManager)
    for (int k = 0; k < season && k < static_cast<int>(storyManager->seasonsData.size()); ++k)
      for (const StoryPage& part : storyManager->seasonsData[static_cast<size_t>(k)].StoryParts)
        lastPageOfPreviousSeason += static_cast<int>(part.storyPages.size());
  lastPartPage = lastPageOfPreviousSeason;
  // Adds the pages of every open part but the newest, which gives the page where the newest one
  // starts. With a first page of 8 and open parts of 2, 3 and 2 pages, that is page 13.
  for (int k = 0; k + 1 < enableParts && k < static_cast<int>(seasonData.StoryParts.size()); ++k)
    lastPartPage += static_cast<int>(seasonData.StoryParts[static_cast<size_t>(k)].storyPages.size());
  SetPageNo(lastPageOfPreviousSeason);
  UpdateDots();

  // Everyone's votes on this story; "_" until (and unless) they come.
  if (votersCount) votersCount->setText("_");
  if (rate) rate->setText("_");
  if (host) {
    auto alive = lifetime();
    host->GetStatisticsData(seasonData.SeasonName, [this, alive](int count, int like) {
      // The answer may arrive after the book is destroyed, so the token is checked before any
      // member is used. A count or like of -1 leaves both placeholders standing.
      if (alive.expired() || count == -1 || like == -1) return;
      if (votersCount) votersCount->setText(std::to_string(count));
      // The share is cut to a whole number, so 2 likes out of 3 votes show as 66%. With no votes
      // the placeholder stays, which also avoids dividing by zero.
      if (rate && count > 0) rate->setText(std::to_string(static_cast<int>(static_cast<double>(like) / count * 100)) + "%");
    });
  }
  if (host) host->OpenPopupKind(kStoryInfoPopup);
}

void ShowStory::LayOutPages() {
  for (size_t i = 0; i < pageObjects.size(); ++i)
    if (pageObjects[i]) pageObjects[i]->setLocalPosition({-offset * static_cast<float>(i), 0});
}

void ShowStory::SetPageNo(int number) {
  numberOfpage = number;
  if (pageNo) pageNo->setText(std::to_string(number));
  if (pageMark) {
    // The mark comes out only on the first page of the newest open part, and only in the last
    // active season.
    if (number == lastPartPage && seasonNoInt == lastActiveSeason()) pageMark->PlayForward();
    else pageMark->PlayReverse();
  }
}

// `k` is the number of whole pages a drag has already passed and `d` the distance still to go,
// whose sign gives the direction. The index changes by one more than `k` in that direction:
// NextPage passes 0 and a full width, which adds 1.
void ShowStory::SnapMenu(int k, float d) {
  if (d == 0) return;
  if (auto* gm = core::GameManager::instance)
    if (gm->audioManager) gm->audioManager->PlayPageSound(d > 0);
  const Vec2 at = storyPagesScroller_Tr ? storyPagesScroller_Tr->localPosition() : Vec2{};
  // The target is stored before the tween runs, so it is already the resting place while the strip
  // is still moving.
  pageLastPose = {at.x + d, at.y};
  if (tweenOffset && storyPagesScroller_Panel) {
    tweenOffset->from = storyPagesScroller_Panel->clipOffset();
    // The clip offset is the negative of the strip's x. Page i lies at -offset * i on the strip,
    // so this keeps the clip window over the page being shown.
    tweenOffset->to = {-(at.x + d), at.y};
    tweenOffset->onFinished.Clear();
    tweenOffset->ResetToBeginning();
    tweenOffset->PlayForward();
  } else if (storyPagesScroller_Panel) {
    storyPagesScroller_Panel->setClipOffset({-(at.x + d), at.y});
  }
  if (tweenPosition && storyPagesScroller_Tr) {
    tweenPosition->from = at;
    tweenPosition->to = pageLastPose;
    tweenPosition->onFinished.Clear();
    tweenPosition->ResetToBeginning();
    tweenPosition->PlayForward();
  } else if (storyPagesScroller_Tr) {
    storyPagesScroller_Tr->setLocalPosition(pageLastPose);
  }
  currentPageIndex += d > 0 ? k + 1 : k - 1;
  SetPageNo(lastPageOfPreviousSeason + currentPageIndex);
}

void ShowStory::UpdateDots() {
  const int n = static_cast<int>(dotObjects.size());
  for (int i = 0; i < n; ++i) {
    // Pages run from right to left, so page 0 owns the last dot. With 4 dots, page 1 lights the
    // dot at index 2.
    GameObject* d = dotObjects[static_cast<size_t>(n - 1 - i)];
    if (ui::Sprite* mark = DotMark(d))
      ui::TweenAlpha::Begin(&mark->gameObject(), transitionTime, i == currentPageIndex ? 1.0f : 0.0f);
  }
  if (invitePanel) {
    const bool show = currentPageIndex == lastLeftPageIndex;
    // The invite progress is refreshed only when the panel is about to appear, not at each update
    // while it is already open.
    if (show && !invitePanel->activeSelf()) ShowInviteProgress();
    invitePanel->SetActive(show);
  }
}

void ShowStory::ShowInviteProgress() {
  if (setInviteProgress) setInviteProgress(inviteProgressbaar, maxWidth, inviteCheckBoxes);
}

void ShowStory::BookInvite() {
  if (host) host->ShareInviteCode(2);
  ShowInviteProgress();
}

void ShowStory::NextPage() {
  // A turn is ignored while another runs, because SnapMenu measures from the strip's current
  // position and would come to rest between two pages.
  if (turning() || currentPageIndex + 1 > lastLeftPageIndex) return;
  SnapMenu(0, offset);
  UpdateDots();
}

void ShowStory::PreviousPage() {
  if (turning() || currentPageIndex - 1 < lastRightPageIndex) return;
  SnapMenu(0, -offset);
  UpdateDots();
}

void ShowStory::GoToLastPart(int) {
  int a = 0;
  for (int k = 0; k + 1 < enableParts && k < static_cast<int>(seasonData.StoryParts.size()); ++k)
    a += static_cast<int>(seasonData.StoryParts[static_cast<size_t>(k)].storyPages.size());
  // From the first page, with open parts of 2, 3 and 2 pages, `a` is 5, so the strip moves 5
  // widths and the index rises by 5. With one open part or none the distance is 0 and SnapMenu
  // does nothing.
  SnapMenu(a - 1, offset * static_cast<float>(a));
  UpdateDots();
}

// Returns the strip and its clip window to the resting place after a drag that turned no page. The
// page index stays as it is.
void ShowStory::SpringBack() {
  if (storyPagesScroller_Panel) {
    if (tweenOffset) {
      tweenOffset->from = storyPagesScroller_Panel->clipOffset();
      tweenOffset->to = {-pageLastPose.x, pageLastPose.y};
      tweenOffset->ResetToBeginning();
      tweenOffset->PlayForward();
    } else {
      storyPagesScroller_Panel->setClipOffset({-pageLastPose.x, pageLastPose.y});
    }
  }
  if (storyPagesScroller_Tr) {
    if (tweenPosition) {
      tweenPosition->from = storyPagesScroller_Tr->localPosition();
      tweenPosition->to = pageLastPose;
      tweenPosition->ResetToBeginning();
      tweenPosition->PlayForward();
    } else {
      storyPagesScroller_Tr->setLocalPosition(pageLastPose);
    }
  }
}

void ShowStory::EndDrag() {
  if (!storyPagesScroller_Tr) return;
  const float x = storyPagesScroller_Tr->localPosition().x;
  const float p = pageLastPose.x;
  const float w = offset;
  // Short drags spring back, and a width of 0 must not reach the division below.
  if (std::fabs(p - x) <= threshold || w <= 0) return SpringBack();
  const float a = x - p;
  // The cast cuts towards zero and `rest` keeps the sign of the drag. With a width of 500, a drag
  // of 620 gives c 1, rest 120 and d 380, so the strip travels 1000 in all and SnapMenu adds 2
  // pages. A drag of -620 mirrors this with c -1 and d -380.
  const int c = static_cast<int>(a / w);
  const float rest = std::fmod(a, w);
  float d = 0;
  // The page the drag would land on is checked against both ends of the book. Past either end `d`
  // stays 0 and the strip springs back.
  if (x > p && currentPageIndex + c + 1 <= lastLeftPageIndex) d = w - rest;
  else if (x < p && currentPageIndex + c - 1 >= lastRightPageIndex) d = -w - rest;
  if (d == 0) return SpringBack();
  SnapMenu(c, d);
  UpdateDots();
}

void ShowStory::CloseBook() {
  if (host) host->ClosePopup(true);
}

void ShowStory::RateBook(bool like) {
  const std::string& name = seasonData.SeasonName;
  if (host) host->DesignEvent(name + (like ? ":Like" : ":Dislike"));
  if (host) host->SetStatisticsData(name, like ? "Like" : "Dislike");
  // The same value is saved for a like and a dislike, so the player's data records that this
  // season was rated but not how.
  core::PlayerData::Save(name, 1, true);
}

}  // namespace puzzle
