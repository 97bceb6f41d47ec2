/*
 * Builds small object trees in code, lets frames pass with App::Step or App::Advance, and checks
 * what the UI reports: draw order, alpha, clip rectangles, positions, animator states and logged
 * errors. Most tests run on the frame loop, while some call a component directly, as with
 * Reposition or the animator's own Advance, so that the numbers come out exact. The fixture resets
 * the loop and the UI around each test, so a test that loops over cases has to reset between them
 * itself. Expected values are worked out by hand from the sizes set in the test.
 */
#include <string>
#include <vector>

#include "UiTest.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Collider.h"
#include "engine/ui/DragScrollView.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Template.h"
#include "engine/ui/TweenScale.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Creates an object carrying one Sprite at the given depth. Without a parent it becomes a root of
// its own, and the pointer returned is not the caller's to delete.
GameObject* SpriteAt(const std::string& name, GameObject* parent = nullptr, int depth = 0) {
  GameObject* g = GameObject::Create(name, parent);
  g->AddComponent<Sprite>("box")->setDepth(depth);
  return g;
}

// Builds a new draw list on each call, so a changed depth or active flag shows without a frame
// step. Items with no widget are skipped because they have no place in the expected name lists.
std::vector<std::string> Order() {
  std::vector<std::string> out;
  for (const DrawItem& d : BuildDrawList())
    if (d.widget) out.push_back(d.object->name());
  return out;
}

}  // namespace

class WidgetTest : public UiTest {};

// The screen's three sprites belong to no panel and come first, sorted by depth 0, 1, 2, although
// the button was created before the caption. Then come the panels by depth: 5 (coins), then 10
// (dialog).
TEST_F(WidgetTest, DrawingOrderSortsPanelsAcrossTheTreeThenDepthThenTreeOrder) {
  GameObject* screen = SpriteAt("screen");
  SpriteAt("button", screen, 2);
  SpriteAt("caption", screen, 1);
  GameObject* header = GameObject::Create("header");
  auto* headerPanel = header->AddComponent<Panel>(5);
  SpriteAt("coins", header);
  GameObject* popup = GameObject::Create("popup", screen);  // deep in the tree, drawn on top
  popup->AddComponent<Panel>(10);
  SpriteAt("dialog", popup);
  EXPECT_EQ(Order(), (std::vector<std::string>{"screen", "caption", "button", "coins", "dialog"}));
  // Moving a panel's depth moves its whole layer (the magic header below the black background).
  headerPanel->setDepth(11);
  // With the header at 11 against the popup's 10, coins is now drawn last, though no sprite's own
  // depth changed.
  EXPECT_EQ(Order(), (std::vector<std::string>{"screen", "caption", "button", "dialog", "coins"}));
  popup->SetActive(false);
  // Deactivating the popup takes its child dialog out of the list, too.
  EXPECT_EQ(Order(), (std::vector<std::string>{"screen", "caption", "button", "coins"}));
}

// The chain is panel, sprite, panel, sprite, so both factors, alpha and clip, have to pass through
// widgets and nested panels alike.
TEST_F(WidgetTest, AlphaMultipliesDownTheTreeAndClipsIntersect) {
  GameObject* outer = GameObject::Create("outer");
  auto* p = outer->AddComponent<Panel>(1);
  p->setAlpha(0.5f);
  p->setViewSize({200, 200});
  GameObject* mid = SpriteAt("mid", outer);
  mid->GetComponent<Sprite>()->setAlpha(0.5f);
  GameObject* inner = GameObject::Create("inner", mid);
  auto* ip = inner->AddComponent<Panel>(2);
  ip->setViewSize({100, 400});
  inner->setLocalPosition({80, 0});
  GameObject* leaf = SpriteAt("leaf", inner);
  leaf->GetComponent<Sprite>()->setAlpha(0.8f);
  // 0.5 (outer panel) x 0.5 (mid sprite) x 0.8 (leaf) = 0.2; the inner panel's alpha is left at
  // its default and must not change the product.
  EXPECT_FLOAT_EQ(leaf->GetComponent<Sprite>()->finalAlpha(), 0.2f);
  for (const DrawItem& d : BuildDrawList()) {
    if (d.object != leaf) continue;
    EXPECT_FLOAT_EQ(d.alpha, 0.2f);
    ASSERT_TRUE(d.clipped);
    // The rectangle is given by its edges, not by a size. The outer window spans -100 to 100 on
    // both axes; the inner one, centred on x 80, spans 30 to 130 by -200 to 200. They share x 30
    // to 100 and y -100 to 100.
    EXPECT_EQ(d.clip, (Rect{30, -100, 100, 100}));
  }
  outer->SetActive(false);
  // An inactive ancestor brings the final alpha to 0, whatever the leaf's own 0.8 says.
  EXPECT_EQ(leaf->GetComponent<Sprite>()->finalAlpha(), 0);
}

TEST_F(WidgetTest, GridLaysOutVisibleChildrenInCells) {
  struct Case {
    Grid::Arrangement arrangement;
    int perLine;
    bool centered;
    std::vector<Vec2> expected;
  };
  // Positions are for the four visible children, with y falling as rows go down. A perLine of 0
  // sets no limit. Horizontal with 2 fills a row before the next one; Vertical with 3 fills a
  // column first, so the fourth child starts column two at x 50. Centred, four cells of 20 span 60
  // between first and last, hence 30 down to -30.
  const std::vector<Case> cases = {
      {Grid::Arrangement::Horizontal, 0, false, {{0, 0}, {50, 0}, {100, 0}, {150, 0}}},
      {Grid::Arrangement::Horizontal, 2, false, {{0, 0}, {50, 0}, {0, -20}, {50, -20}}},
      {Grid::Arrangement::Vertical, 3, false, {{0, 0}, {0, -20}, {0, -40}, {50, 0}}},
      {Grid::Arrangement::Vertical, 0, true, {{0, 30}, {0, 10}, {0, -10}, {0, -30}}},
  };
  for (const Case& c : cases) {
    // The fixture resets only once per test, so each case clears the objects of the one before.
    App::Reset();
    UI::Reset();
    GameObject* g = GameObject::Create("grid");
    std::vector<GameObject*> kids;
    for (int i = 0; i < 5; ++i) kids.push_back(SpriteAt("k" + std::to_string(i), g));
    kids[1]->SetActive(false);  // an inactive child takes no cell
    auto* grid = g->AddComponent<Grid>();
    grid->arrangement = c.arrangement;
    grid->maxPerLine = c.perLine;
    grid->centered = c.centered;
    grid->cellWidth = 50;
    grid->cellHeight = 20;
    grid->Reposition();
    // Child 1 is left out here, so child 2 is expected in the second cell.
    std::vector<Vec2> got{kids[0]->localPosition(), kids[2]->localPosition(), kids[3]->localPosition(),
                          kids[4]->localPosition()};
    EXPECT_EQ(got, c.expected) << static_cast<int>(c.arrangement) << " " << c.perLine;
  }
}

// Clearing and refilling a grid inside one Update must lay out only the new child, although the
// old ones are still attached when the layout is asked for.
TEST_F(WidgetTest, GridRelaysAfterChildrenAreDestroyedInTheSameFrame) {
  GameObject* g = GameObject::Create("grid");
  auto* grid = g->AddComponent<Grid>();
  grid->cellWidth = 10;
  for (int i = 0; i < 4; ++i) SpriteAt("k" + std::to_string(i), g);
  struct Clearer : Component {
    void Update() override {
      // Every child counted before any is gone, as destroying is deferred.
      int n = gameObject().childCount();
      // Since destroying is deferred, child(i) keeps its index through the loop; with immediate
      // removal every second child would be skipped.
      for (int i = 0; i < n; ++i) GameObject::Destroy(gameObject().child(i));
      SpriteAt("fresh", &gameObject());
      gameObject().GetComponent<Grid>()->repositionNow = true;
      // Runs once only: another Update would destroy the fresh child as well.
      setEnabled(false);
    }
  };
  g->AddComponent<Clearer>();
  App::Step();
  ASSERT_EQ(g->childCount(), 1);
  EXPECT_EQ(g->child(0)->name(), "fresh");
  // Had the four dying children still been counted, the fresh one would sit in the fifth cell
  // instead of the first.
  EXPECT_EQ(g->child(0)->localPosition(), (Vec2{0, 0}));
}

// Scrolling moves the view object itself, while its panel's clip rectangle has to stay where it
// was on the screen.
TEST_F(WidgetTest, ScrollViewMovesContentUnderAFixedWindowAndSpringsBack) {
  GameObject* view = GameObject::Create("view");
  auto* panel = view->AddComponent<Panel>(1);
  panel->setViewSize({200, 300});
  auto* scroll = view->AddComponent<ScrollView>();
  scroll->movement = ScrollView::Movement::Vertical;
  // No momentum, so that after a release only the spring can move the content.
  scroll->momentumAmount = 0;
  GameObject* list = SpriteAt("list", view);
  list->GetComponent<Sprite>()->setSize({200, 900});
  list->setLocalPosition({0, -300});  // top edge on the window's top
  list->AddComponent<Collider>();
  list->AddComponent<DragScrollView>();
  int finished = 0;
  scroll->onDragFinished.Add([&] { ++finished; });
  App::Step();
  Rect window = panel->clipRect();

  UI::InjectPointerDown(0, 0);
  UI::InjectPointerMove(5, 100);
  UI::InjectPointerMove(5, 200);
  App::Step();
  // The pointer went 5 across and 200 up; the 5 is dropped by the vertical movement. At 200 the
  // content (900 high in a window of 300) is still within its range of 0 to 600, so nothing
  // springs back after this release.
  EXPECT_EQ(view->position(), (Vec2{0, 200})) << "vertical only; the full movement after the threshold";
  EXPECT_EQ(panel->clipRect(), window) << "the window does not move";
  EXPECT_TRUE(scroll->isDragging());
  UI::InjectPointerUp(5, 200);
  App::Step();
  EXPECT_EQ(finished, 1);
  // Dragged past the top: a drag down beyond the start springs back to it.
  UI::InjectPointerDown(0, 0);
  // From 200 this drag leads to -200, which is past the start at 0, so the spring has to bring the
  // view back.
  UI::InjectPointerMove(0, -400);
  UI::InjectPointerUp(0, -400);
  App::Advance(2);
  EXPECT_EQ(finished, 2);
  EXPECT_NEAR(view->position().y, 0, 0.5f);
  EXPECT_EQ(panel->clipRect(), window);
  EXPECT_FALSE(scroll->isMoving());
}

TEST_F(WidgetTest, ScrollViewGlidesAfterAFlickAndComesToRest) {
  GameObject* view = GameObject::Create("view");
  view->AddComponent<Panel>(1)->setViewSize({200, 300});
  auto* scroll = view->AddComponent<ScrollView>();
  GameObject* list = SpriteAt("list", view);
  list->GetComponent<Sprite>()->setSize({200, 3000});
  // Half of 3000 less 1350 is 150, the window's top edge. That leaves 2700 of content below, room
  // enough for the glide not to reach an end.
  list->setLocalPosition({0, -1350});
  list->AddComponent<Collider>();
  list->AddComponent<DragScrollView>();
  int stopped = 0;
  scroll->onStoppedMoving.Add([&] { ++stopped; });
  App::Step();
  UI::InjectPointerDown(0, 0);
  App::Step();
  // One move of 30 per frame gives the scroll view a steady speed to measure; a single jump would
  // not be a flick spread over time.
  for (int i = 1; i <= 4; ++i) {
    UI::InjectPointerMove(0, 30.0f * i);
    App::Step();
  }
  UI::InjectPointerUp(0, 120);
  App::Step();
  float released = view->position().y;
  EXPECT_GE(released, 120);
  App::Advance(3);
  EXPECT_GT(view->position().y, released + 50) << "the content glides on";
  EXPECT_FALSE(scroll->isMoving());
  EXPECT_EQ(stopped, 1);
  float rest = view->position().y;
  App::Advance(1);
  // Once stopped, the content must not creep on.
  EXPECT_EQ(view->position().y, rest);
}

// Covers the three ways out of a state: a trigger, the end of a clip, and a trigger that works
// from any state.
TEST_F(WidgetTest, AnimatorFollowsTriggersAndClipEndsAndCallsEnterHooks) {
  GameObject* g = GameObject::Create("doors");
  auto* a = g->AddComponent<Animator>();
  a->AddState("Closed", 1, true);
  a->AddState("Opening", 0.5f);
  a->AddState("Open", 0);
  a->AddTransition("Closed", "Opening", "open");
  a->AddExitTransition("Opening", "Open");
  // An empty source name makes the transition available from every state; here it is taken from
  // Open.
  a->AddTransition("", "Closed", "close");
  std::vector<std::string> entered;
  a->onStateEnter.Add([&](const std::string& s) { entered.push_back(s); });
  int openHook = 0;
  a->AddStateEnterHook("Open", [&] { ++openHook; });
  float opening = -1;
  a->AddSampler("Opening", [&](float t) { opening = t; });
  App::Step();
  EXPECT_EQ(a->currentStateName(), "Closed");
  App::Advance(1.5);
  EXPECT_EQ(a->currentStateName(), "Closed") << "a looping state stays";
  a->SetTrigger("open");
  App::Step();
  EXPECT_TRUE(a->IsInState("Opening"));
  // Taking the transition uses the trigger up.
  EXPECT_FALSE(a->IsTriggerSet("open"));
  EXPECT_FLOAT_EQ(a->currentClipLength(), 0.5f);
  App::Advance(0.25);
  EXPECT_GT(opening, 0.3f);
  App::Advance(0.5);
  // 0.75 seconds have passed in a clip of 0.5, so the exit transition has fired without a trigger.
  EXPECT_EQ(a->currentStateName(), "Open");
  EXPECT_EQ(openHook, 1);
  // A trigger no transition of this state uses waits for one.
  a->SetTrigger("open");
  App::Step();
  EXPECT_EQ(a->currentStateName(), "Open");
  a->SetTrigger("close");
  App::Step();
  EXPECT_EQ(a->currentStateName(), "Closed") << "one transition a frame";
  App::Step();
  EXPECT_EQ(a->currentStateName(), "Opening") << "the waiting trigger opens again";
  // The first state counts as entered, too.
  EXPECT_EQ(entered, (std::vector<std::string>{"Closed", "Opening", "Open", "Closed", "Opening"}));
  LogCapture capture;
  a->Play("Nope");
  EXPECT_TRUE(capture.Contains("no state 'Nope'", LogLevel::Error));
}

// Advances the animator directly instead of through frames, so that elapsed times are exact.
TEST_F(WidgetTest, AnimatorLayersCrossFadeAndPlayBackwardsByAParameter) {
  GameObject* g = GameObject::Create("bird");
  auto* a = g->AddComponent<Animator>();
  a->AddState("Sit", 1, true);
  a->AddState("Fly", 1, true);
  a->AddState("Rest", 1, true, 1);
  a->AddState("Flap", 2, false, 1);
  a->SetSpeedParameter("Flap", "flap");
  App::Step();
  EXPECT_EQ(a->layerCount(), 2);
  EXPECT_EQ(a->currentStateName(1), "Rest") << "each layer starts in its first state";
  // A cross-fade reports the old state until it ends, then the new one from where it got to.
  a->CrossFade("Fly", 0.5f, 0, 0);
  a->Advance(0.25f);
  EXPECT_EQ(a->currentStateName(0), "Sit");
  EXPECT_TRUE(a->IsInTransition(0));
  a->Advance(0.3f);
  EXPECT_EQ(a->currentStateName(0), "Fly");
  EXPECT_FALSE(a->IsInTransition(0));
  // The new state runs from the start of the fade: 0.25 + 0.3 = 0.55 of its one second clip.
  EXPECT_NEAR(a->normalizedTime(0), 0.55f, 1e-4);
  EXPECT_EQ(a->currentStateName(1), "Rest") << "layers run apart";
  // The speed parameter doubles the state's pace; a negative one runs it backwards, held at its
  // start while the unclamped time goes on.
  a->SetFloat("flap", 2);
  a->Play("Flap", 1, 0);
  a->Advance(0.5f);
  // Half a second at speed 2 is one second of a two second clip, so 0.5.
  EXPECT_NEAR(a->normalizedTime(1), 0.5f, 1e-4);
  a->Advance(1.0f);
  EXPECT_FLOAT_EQ(a->normalizedTime(1), 1);
  // Another second adds 2 / 2 = 1, giving 1.5 unclamped, while the clamped time of this
  // non-looping state stops at 1.
  EXPECT_NEAR(a->unclampedNormalizedTime(1), 1.5f, 1e-4);
  a->Play("Flap", 1, 1);
  a->SetFloat("flap", -1);
  a->Advance(2.5f);
  EXPECT_FLOAT_EQ(a->normalizedTime(1), 0);
  // Started at the end and run backwards for 2.5 seconds: 1 - 2.5 / 2 = -0.25.
  EXPECT_NEAR(a->unclampedNormalizedTime(1), -0.25f, 1e-4);
  // A state on another layer, or a wild layer, is refused and said.
  LogCapture capture;
  a->CrossFade("Fly", 0, 1);
  a->Play("Sit", 1, 0);
  EXPECT_EQ(a->currentStateName(1), "Flap");
  a->AddState("Far", 1, false, 1000);
  // The refused layer does not lose the state: it is put on layer 0.
  EXPECT_EQ(a->LayerOf("Far"), 0);
  EXPECT_TRUE(capture.Contains("layer 1000", LogLevel::Error));
}

TEST_F(WidgetTest, ParticlesPlayForTheirDurationOnActivation) {
  GameObject* g = GameObject::Create("sparkle");
  // Inactive while it is set up, so that the values below are in place when activation starts the
  // effect.
  g->SetActive(false);
  auto* p = g->AddComponent<ParticleEffect>();
  p->duration = 0.5f;
  p->lifetime = 0.3f;
  p->rate = 60;
  p->burst = 5;
  int stopped = 0;
  p->onStopped.Add([&] { ++stopped; });
  EXPECT_FALSE(p->isPlaying());
  g->SetActive(true);
  EXPECT_TRUE(p->isPlaying());
  // The burst is there at once, before any frame has run.
  EXPECT_EQ(p->particleCount(), 5);
  App::Advance(0.4);
  EXPECT_TRUE(p->isPlaying());
  // The burst has outlived its 0.3 seconds by now, so the count rests on the rate: about 60 x 0.3
  // = 18 alive.
  EXPECT_GT(p->particleCount(), 5);
  App::Advance(0.2);
  EXPECT_FALSE(p->isPlaying());
  // Emission ended at 0.5 seconds, but particles born just before that live on until about 0.8.
  EXPECT_TRUE(p->isAlive());
  App::Advance(0.5);
  EXPECT_FALSE(p->isAlive());
  EXPECT_EQ(stopped, 1);
  g->SetActive(false);
  g->SetActive(true);
  EXPECT_TRUE(p->isPlaying()) << "plays again on each activation";
}

TEST_F(WidgetTest, TemplateCopiesCarryTheBuilderAndLaterAdjustments) {
  GameObject* wheel = GameObject::Create("wheel");
  Template letter("Letter", [](GameObject& root) {
    root.AddComponent<Sprite>("letter", Vec2{80, 80});
    GameObject::Create("text", &root)->AddComponent<Label>("?");
    auto* pulse = root.AddComponent<TweenScale>();
    pulse->to = {1.1f, 1.1f};
  });
  GameObject* first = letter.Instantiate(wheel, {10, 20});
  // An adjustment runs after the builder, as it needs the TweenScale made there, and touches only
  // copies made from now on; the first copy keeps 1.1.
  letter.Adjust([](GameObject& root) { root.GetComponent<TweenScale>()->to = {1.5f, 1.5f}; });
  GameObject* second = letter.Instantiate(wheel);
  EXPECT_EQ(wheel->childCount(), 2);
  EXPECT_EQ(first->localPosition(), (Vec2{10, 20}));
  EXPECT_EQ(first->GetComponent<TweenScale>()->to, (Vec2{1.1f, 1.1f}));
  EXPECT_EQ(second->GetComponent<TweenScale>()->to, (Vec2{1.5f, 1.5f}));
  EXPECT_NE(second->Find("text"), nullptr);
  LogCapture capture;
  // A template without a builder yields null and an error line instead of an empty object.
  EXPECT_EQ(Template().Instantiate(wheel), nullptr);
  EXPECT_TRUE(capture.Contains("no builder", LogLevel::Error));
}

// Without a measurer the size is estimated: the longest line's letters x 0.55 x font size, by the
// number of lines x 1.25 x font size.
TEST_F(WidgetTest, LabelSizeFollowsItsOverflowModeInCodePoints) {
  GameObject* g = GameObject::Create("label");
  auto* l = g->AddComponent<Label>("", 20);
  l->setOverflow(Label::Overflow::ResizeFreely);
  l->setText("\xd8\xa8\xd8\xa7");  // two Persian letters, four bytes
  // 22 units; counting the four bytes would give 44.
  EXPECT_FLOAT_EQ(l->width(), 2 * 0.55f * 20);
  l->setText("ab\nabcd");
  EXPECT_FLOAT_EQ(l->width(), 4 * 0.55f * 20);
  EXPECT_FLOAT_EQ(l->height(), 2 * 1.25f * 20);
  Label::SetMeasurer([](const std::string& s, int size) { return Vec2{static_cast<float>(s.size() * size), 1.f * size}; });
  l->setText("xyz");
  EXPECT_FLOAT_EQ(l->width(), 60);
  // The measurer is static and shared by all labels, so it is taken out again before the test goes
  // on.
  Label::SetMeasurer(nullptr);
  l->setOverflow(Label::Overflow::ClampContent);
  l->setText("a much longer text");
  EXPECT_FLOAT_EQ(l->width(), 60) << "a clamped label keeps its size";
}

// A Filled sprite shows the value through its fill amount, a Simple one through its width.
TEST_F(WidgetTest, ProgressBarFillsASpriteOrSizesAWidget) {
  GameObject* g = GameObject::Create("bar");
  auto* bar = g->AddComponent<ProgressBar>();
  auto* fill = GameObject::Create("fill", g)->AddComponent<Sprite>("bar_fill", Vec2{300, 20});
  fill->setType(Sprite::Type::Filled);
  bar->foreground = fill;
  int changes = 0;
  bar->onChange.Add([&] { ++changes; });
  bar->setValue(0.25f);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);
  fill->setType(Sprite::Type::Simple);
  bar->numberOfSteps = 5;
  bar->setValue(0.6f);  // snaps to 0.5
  // Five steps put the stops at 0, 0.25, 0.5, 0.75 and 1, and 0.6 is nearest to 0.5.
  EXPECT_FLOAT_EQ(bar->value(), 0.5f);
  EXPECT_FLOAT_EQ(fill->width(), 150);
  bar->setValue(2);
  // 2 is clamped to 1. The full width is still 300, although the sprite had been narrowed to 150.
  EXPECT_FLOAT_EQ(fill->width(), 300);
  // One change for each of 0.25, 0.5 and 1.
  EXPECT_EQ(changes, 3);
}
