// The story book's popup: the season's title, the clipped strip of pages, the page dots and
// number, the two turning buttons, and the page and rating-page templates.
#include "engine/text/Shaper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenClipOffset.h"
#include "engine/ui/TweenPosition.h"
#include "puzzle/GameplayScreen.h"
#include "puzzle/ScreenWidgets.h"
#include "puzzle/ShowStory.h"
#include "puzzle/StoryManager.h"
#include "puzzle/UIStoryPage.h"

namespace puzzle {

using namespace screen;

namespace {

// One size serves as the drag collider, the strip panel's size and its view, so the area that
// answers a finger matches the window through which the pages show.
constexpr Vec2 kView{520, 400};
const Color kInk{0.25f, 0.15f, 0.05f, 1};
// The texts below are kept as plain strings and go through engine::text::Shape when their label or
// button is built; a new one needs the same call.
constexpr const char* kOr = "یا";
constexpr const char* kDidYouLike = "این داستان را دوست داشتی؟";
constexpr const char* kLike = "دوست داشتم";
constexpr const char* kDislike = "دوست نداشتم";
constexpr const char* kRated = "نظرت ثبت شد. سپاس!";
constexpr const char* kNotConnected = "اتصال به اینترنت برقرار نیست";
constexpr const char* kVoters = "رأی‌ها";
constexpr const char* kNext = "بعدی";
constexpr const char* kPrevious = "قبلی";
constexpr const char* kInviteAsk = "دوستانت را دعوت کن تا زودتر بخوانی";
constexpr const char* kInvite = "دعوت";
constexpr int kInviteTiers = 5;

// Drags on the page area slide the strip; letting go snaps it onto a page.
class StoryDrag : public engine::Component, public ui::PointerHandler {
 public:
  ShowStory* book = nullptr;
  void OnPress(bool pressed) override {
    // EndDrag runs only if a drag really moved the strip, so a plain tap on the page never snaps
    // it. No null check is needed here: dragged_ becomes true only after OnDrag has found a book.
    if (!pressed && dragged_) {
      dragged_ = false;
      book->EndDrag();
    }
  }
  void OnDrag(Vec2 delta) override {
    // While a page turn is running the tweens own the strip's position; a drag then would fight
    // them, so it is dropped and does not count as a drag.
    if (!book || !book->storyPagesScroller_Tr || book->turning()) return;
    dragged_ = true;
    Vec2 at = book->storyPagesScroller_Tr->localPosition();
    at.x += delta.x;
    book->storyPagesScroller_Tr->setLocalPosition(at);
    // The clip offset takes the negated x, which keeps the window still on the card while the
    // pages slide beneath it. With the strip at x = -80 the offset is 80. Whoever moves the strip
    // must set both, or the window wanders off with the pages.
    if (book->storyPagesScroller_Panel) book->storyPagesScroller_Panel->setClipOffset({-at.x, at.y});
  }

 private:
  bool dragged_ = false;
};

// Fills one story page made from the storyPage template. The texts start empty and are written
// later through the pointers stored in UIStoryPage. Text and ComingSoon share the spot {0, 20}, so
// showing both at once would print one over the other.
void BuildPage(GameObject& root, ShowStory* book) {
  auto* page = root.AddComponent<UIStoryPage>();
  page->book = book;
  page->storyLbl = MakeLabel(&root, "Text", "", 30, {0, 20}, 3, kInk);
  page->commingSoonImg = &MakeSprite(&root, "Lock", "lock", {90, 90}, {0, 110}, 3)->gameObject();
  page->commingSoonLbl = MakeLabel(&root, "ComingSoon", "", 32, {0, 20}, 3, kInk);
  page->orLbl = &MakeLabel(&root, "Or", engine::text::Shape(kOr), 30, {0, -50}, 3, kInk)->gameObject();
  // The click captures the page component by pointer; the button is a child of that same root, so
  // it belongs to the page it acts on.
  page->buyStoryPart = MakeButton(&root, "Buy", "button_green", {240, 90}, {0, -130}, 3, [page] { page->BuyStoryPart(); });
  MakeSprite(page->buyStoryPart, "Coin", "coin", {40, 40}, {-60, 0}, 4, Color{1, 0.85f, 0.1f, 1});
  page->cost = MakeLabel(page->buyStoryPart, "Price", "", 36, {20, 0}, 4, Color::Black());
}

// The rating page uses the same UIStoryPage component as a story page but fills another set of its
// pointers: storyLbl, cost and the lock parts are not set here, so code handling both kinds of
// page has to allow for that.
void BuildRatePage(GameObject& root, ShowStory* book) {
  auto* page = root.AddComponent<UIStoryPage>();
  page->book = book;
  MakeLabel(&root, "Question", engine::text::Shape(kDidYouLike), 34, {0, 110}, 3, kInk);
  page->rateButtens = Node(&root, "RateButtons", {0, 20});
  // Read from the right: the like first.
  MakeButton(page->rateButtens, "Like", "button_green", {220, 90}, {120, 0}, 3, [page] { page->RateBook(true); },
             engine::text::Shape(kLike));
  MakeButton(page->rateButtens, "Dislike", "button_red", {220, 90}, {-120, 0}, 3, [page] { page->RateBook(false); },
             engine::text::Shape(kDislike));
  // The thanks sit where the button row is, at {0, 20}: they are meant to take the buttons' place,
  // not to stand beside them.
  page->ratedObj = &MakeLabel(&root, "Rated", engine::text::Shape(kRated), 32, {0, 20}, 3, kInk)->gameObject();
  page->notConnectedObj =
      &MakeLabel(&root, "NotConnected", engine::text::Shape(kNotConnected), 30, {0, -60}, 3, Color{0.7f, 0.1f, 0.1f, 1})
           ->gameObject();
  page->notConnectedObj->SetActive(false);
  MakeLabel(&root, "VotersTitle", engine::text::Shape(kVoters), 28, {90, -140}, 3, kInk);
  // The underscores hold the place of the vote figures until real ones are written into these
  // labels.
  page->votersLbl = MakeLabel(&root, "Voters", "_", 32, {-10, -140}, 3, kInk);
  page->rateLbl = MakeLabel(&root, "Rate", "_", 32, {-120, -140}, 3, Color{0.1f, 0.5f, 0.2f, 1});
}

// Under the book, on its last reachable page: friends invited open the next parts sooner.
// The bar fills from its left end, one check box per invite tier above it.
void BuildInvitePanel(GameObject* card, ShowStory* book) {
  GameObject* panel = Node(card, "InvitePanel", {0, -440});
  MakeSprite(panel, "Back", "popup_card", {560, 150}, {}, 2, Color{0.98f, 0.94f, 0.86f, 1});
  MakeLabel(panel, "Ask", engine::text::Shape(kInviteAsk), 28, {70, 40}, 3, kInk);
  constexpr float kBarWidth = 320;
  // The bar's node is its left end, because its sprites pivot on the left: -320 / 2 + 70 = -90, so
  // the bar runs from -90 to 230 and is centred on x = 70, under the question. The frame is 8
  // wider and starts 4 earlier, leaving an edge of 4 at both ends.
  GameObject* bar = Node(panel, "Bar", {-kBarWidth / 2 + 70, -30});
  MakeSprite(bar, "Frame", "bar_frame", {kBarWidth + 8, 26}, {-4, 0}, 3, Color{0.3f, 0.25f, 0.2f, 0.6f})
      ->setPivot(ui::Pivot::Left);
  book->inviteProgressbaar = MakeSprite(bar, "Fill", "bar_fill", {kBarWidth, 18}, {}, 4, Color{0.95f, 0.75f, 0.2f, 1});
  book->inviteProgressbaar->setPivot(ui::Pivot::Left);
  // The full width has to be remembered here, since the fill is set to 0 just below and can no
  // longer tell it. setInviteProgress receives this value together with the bar.
  book->maxWidth = static_cast<int>(kBarWidth);
  book->inviteProgressbaar->setWidth(0);
  for (int i = 0; i < kInviteTiers; ++i) {
    // Dividing by one less than the tier count puts the first mark on the left end and the last on
    // the right end: with five tiers, x is 0, 80, 160, 240 and 320. The count must stay at 2 or
    // more, or this divides by zero.
    const float x = kBarWidth * static_cast<float>(i) / static_cast<float>(kInviteTiers - 1);
    MakeSprite(bar, "Tier", "circle", {26, 26}, {x, 0}, 5, Color{1, 1, 1, 0.85f});
    ui::Sprite* check = MakeSprite(bar, "Check", "star", {24, 24}, {x, 0}, 6, Color{1, 0.8f, 0.2f, 1});
    check->gameObject().SetActive(false);
    // Boxes are added from left to right, so a box's index is its tier counted from 0.
    book->inviteCheckBoxes.push_back(check);
  }
  MakeButton(panel, "Invite", "button_yellow", {130, 70}, {-200, -30}, 4, [book] { book->BookInvite(); },
             engine::text::Shape(kInvite));
  panel->SetActive(false);
  book->invitePanel = panel;
}

}  // namespace

// Builds the book on an existing card and ties it to the story manager in both directions;
// StoryManager opens the book through showStory, so until this has run it can only log that there
// is none. Without a card or a manager nothing is built, while a null host is accepted and stored
// as it is.
void BuildStoryBook(GameObject* card, StoryManager* story, GameplayHost* host) {
  if (!card || !story) return;
  auto* book = card->AddComponent<ShowStory>();
  book->storyManager = story;
  book->host = host;
  // The text is copied once, so SetCampaign has to run before the book is built; calling it later
  // changes the manager's text but not the book's.
  book->ComingSoon = story->bookComingSoon;
  story->showStory = book;
  const auto* cardPanel = card->GetComponentInParent<ui::Panel>();
  const int depth = cardPanel ? cardPanel->depth() : 10;

  book->seasonName = MakeLabel(card, "SeasonName", "", 40, {0, 215}, 3, kInk);
  book->seasonNo = MakeLabel(card, "SeasonNo", "", 28, {0, 170}, 3, Color{0.5f, 0.35f, 0.2f, 1});

  // The collider and the drag handler sit on the parent of the strip, not on the strip itself, so
  // the touch area stays in place while the pages move.
  GameObject* dragArea = Node(card, "PageArea", {0, -10});
  dragArea->AddComponent<ui::Collider>()->size = kView;
  dragArea->AddComponent<StoryDrag>()->book = book;
  GameObject* strip = Node(dragArea, "Pages");
  auto* panel = strip->AddComponent<ui::Panel>(depth);
  panel->setSize(kView);
  panel->setViewSize(kView);
  book->storyPagesScroller_Tr = strip;
  book->storyPagesScroller_Panel = panel;
  // Position and clip offset are driven by two separate tweens. Their durations must stay equal,
  // or the window would drift against the pages during a turn. Both start disabled so that nothing
  // moves before the first turn.
  book->tweenPosition = strip->AddComponent<ui::TweenPosition>();
  book->tweenPosition->duration = 0.3f;
  book->tweenPosition->setEnabled(false);
  book->tweenOffset = strip->AddComponent<ui::TweenClipOffset>();
  book->tweenOffset->duration = 0.3f;
  book->tweenOffset->setEnabled(false);
  // Both builders keep the book pointer for the pages they make, so the templates must not be used
  // after the book is gone.
  book->storyPage = ui::Template("StoryPage", [book](GameObject& root) { BuildPage(root, book); });
  book->ratePage = ui::Template("RatePage", [book](GameObject& root) { BuildRatePage(root, book); });

  book->pageDotsParent = Node(card, "Dots", {0, -235});
  book->dotsWidth = 320;
  book->dot = ui::Template("Dot", [](GameObject& root) {
    MakeSprite(&root, "Ring", "dot", {22, 22}, {}, 3, Color{0.6f, 0.45f, 0.3f, 1});
    MakeSprite(&root, "Fill", "dot", {14, 14}, {}, 4);
  });
  book->pageNo = MakeLabel(card, "PageNo", "1", 32, {0, -290}, 3, kInk);
  GameObject* mark = &MakeSprite(card, "PageMark", "bookmark", {40, 70}, {230, 200}, 4, Color{0.85f, 0.2f, 0.2f, 1})->gameObject();
  book->pageMark = mark->AddComponent<ui::TweenAlpha>();
  book->pageMark->from = 0;
  book->pageMark->to = 1;
  book->pageMark->duration = 0.3f;
  // Sampling at 0 applies the from value, so the bookmark starts fully transparent. It has to come
  // after from and to are set; disabling the tween then keeps the mark hidden until something
  // plays it.
  book->pageMark->Sample(0, true);
  book->pageMark->setEnabled(false);
  // The pages run right to left: the next page is to the left.
  MakeButton(card, "Next", "button_green", {150, 80}, {-200, -290}, 3, [book] { book->NextPage(); },
             engine::text::Shape(kNext));
  MakeButton(card, "Previous", "button_green", {150, 80}, {200, -290}, 3, [book] { book->PreviousPage(); },
             engine::text::Shape(kPrevious));
  BuildInvitePanel(card, book);
}

}  // namespace puzzle
