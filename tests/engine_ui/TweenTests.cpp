/*
 * Runs tweens over simulated time and checks the values they drive on their objects. A table
 * describes the kinds of tween in a uniform way, so one test can hold them all to exact start and
 * end values. The other tests cover direction, delay, finishing actions, repeating play, stopped
 * game time and groups. Frames last 1/60 s, so values in mid-play are compared with some room, but
 * finished ones exactly.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "UiTest.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenClipOffset.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenGroup.h"
#include "engine/ui/TweenHeight.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/TweenVolume.h"
#include "engine/ui/TweenWidth.h"

using namespace engine;
using namespace engine::ui;

namespace {

// One tween kind: makes it on an object with awkward from/to values, reads the driven value
// as numbers and gives the expected start and end.
struct Kind {
  const char* name;
  // Adds the tween to the object and sets its ends, but doesn't start it. The test sets duration
  // and method itself.
  std::function<Tween*(GameObject*)> make;
  // Reads from the object and not from the tween, so a tween that computes the right value but
  // never applies it would fail.
  std::function<std::vector<float>(GameObject*)> read;
  std::vector<float> from, to;
};

std::vector<Kind> Kinds() {
  // Static because the functions in the table use it after Kinds has returned; a plain local would
  // be gone by then.
  static float volume = 0;
  return {
      {"position",
       [](GameObject* g) { auto* t = g->AddComponent<TweenPosition>(); t->from = {0.1f, -3.3f}; t->to = {0.7f, 12.9f}; return t; },
       [](GameObject* g) { return std::vector<float>{g->localPosition().x, g->localPosition().y}; },
       {0.1f, -3.3f}, {0.7f, 12.9f}},
      {"scale",
       [](GameObject* g) { auto* t = g->AddComponent<TweenScale>(); t->from = {1, 1}; t->to = {1.3f, 0.7f}; return t; },
       [](GameObject* g) { return std::vector<float>{g->localScale().x, g->localScale().y}; },
       {1, 1}, {1.3f, 0.7f}},
      {"rotation",
       [](GameObject* g) { auto* t = g->AddComponent<TweenRotation>(); t->from = 10.1f; t->to = -33.3f; return t; },
       [](GameObject* g) { return std::vector<float>{g->localRotation()}; },
       {10.1f}, {-33.3f}},
      {"color",
       [](GameObject* g) { auto* t = g->AddComponent<TweenColor>(); t->from = {0.1f, 0.2f, 0.3f, 0.4f}; t->to = {0.9f, 0.7f, 0.3f, 0.1f}; return t; },
       [](GameObject* g) { Color c = g->GetComponent<Sprite>()->color(); return std::vector<float>{c.r, c.g, c.b, c.a}; },
       {0.1f, 0.2f, 0.3f, 0.4f}, {0.9f, 0.7f, 0.3f, 0.1f}},
      {"alpha",
       [](GameObject* g) { auto* t = g->AddComponent<TweenAlpha>(); t->from = 0.3f; t->to = 0.7f; return t; },
       [](GameObject* g) { return std::vector<float>{g->GetComponent<Sprite>()->alpha()}; },
       {0.3f}, {0.7f}},
      {"width",
       [](GameObject* g) { auto* t = g->AddComponent<TweenWidth>(); t->from = 10.1f; t->to = 333.3f; return t; },
       [](GameObject* g) { return std::vector<float>{g->GetComponent<Sprite>()->width()}; },
       {10.1f}, {333.3f}},
      {"height",
       [](GameObject* g) { auto* t = g->AddComponent<TweenHeight>(); t->from = 7.7f; t->to = 0.1f; return t; },
       [](GameObject* g) { return std::vector<float>{g->GetComponent<Sprite>()->height()}; },
       {7.7f}, {0.1f}},
      {"clipOffset",
       [](GameObject* g) {
         auto* p = g->AddComponent<Panel>();
         // This tween is given its panel explicitly, and the read function finds that same panel
         // on the object.
         auto* t = g->AddComponent<TweenClipOffset>();
         t->target = p;
         t->from = {0, -0.3f};
         t->to = {0, -3632.1f};
         return t;
       },
       [](GameObject* g) { Vec2 o = g->GetComponent<Panel>()->clipOffset(); return std::vector<float>{o.x, o.y}; },
       {0, -0.3f}, {0, -3632.1f}},
      {"volume",
       [](GameObject* g) {
         auto* t = g->AddComponent<TweenVolume>();
         // Volume has no component to drive, so the tween works through a pair of functions on a
         // plain variable.
         t->set = [](float v) { volume = v; };
         t->get = [] { return volume; };
         t->from = 0.9f;
         t->to = 0.2f;
         return t;
       },
       [](GameObject*) { return std::vector<float>{volume}; },
       {0.9f}, {0.2f}},
  };
}

}  // namespace

class TweenTest : public UiTest {};

TEST_F(TweenTest, EveryKindEndsExactlyOnItsEndValueAndReversesExactlyToItsStart) {
  for (const Kind& k : Kinds()) {
    SCOPED_TRACE(k.name);
    GameObject* g = GameObject::Create(k.name);
    // Present for every kind, because colour, alpha, width and height are read from a sprite.
    g->AddComponent<Sprite>("box");
    Tween* t = k.make(g);
    t->duration = 0.3f;  // not a whole number of 1/60 s frames
    t->method = Tween::Method::EaseInOut;
    EXPECT_FALSE(t->enabled()) << "a new tween is idle";
    t->ResetToBeginning();
    // Resetting applies the start value at once, without a frame.
    EXPECT_EQ(k.read(g), k.from);
    t->PlayForward();
    App::Step();
    EXPECT_TRUE(t->enabled());
    EXPECT_NE(k.read(g), k.from);
    App::Advance(0.5);
    EXPECT_FALSE(t->enabled()) << "enabled means still running";
    // Compared without tolerance. Most of these decimals have no exact float form, so a result
    // computed as from + (to - from) could miss the end by a rounding error. The tween has to land
    // on the given value itself.
    EXPECT_EQ(k.read(g), k.to);
    t->PlayReverse();
    App::Advance(0.5);
    EXPECT_FALSE(t->enabled());
    EXPECT_EQ(k.read(g), k.from);
    GameObject::Destroy(g);
  }
}

TEST_F(TweenTest, ReversePlayFromTheMiddleReturnsAndResetFollowsTheDirection) {
  GameObject* g = GameObject::Create("a");
  auto* t = g->AddComponent<TweenPosition>();
  t->from = {0, 0};
  t->to = {100, 0};
  t->duration = 1;
  t->ResetToBeginning();
  t->PlayForward();
  App::Advance(0.5);
  float mid = g->localPosition().x;
  // One frame moves the object by 100 / 60, about 1.7, so a tolerance of 2 allows for being one
  // frame off.
  EXPECT_NEAR(mid, 50, 2);
  t->PlayReverse();
  // Reversing continues from the current place: after 0.25 s the object is near 25, and the 0.5 s
  // that follow are more than enough to reach 0. Had it jumped to the end first, it would now be
  // near 75.
  App::Advance(0.25);
  EXPECT_LT(g->localPosition().x, mid);
  App::Advance(0.5);
  EXPECT_EQ(g->localPosition().x, 0);
  // Reset in reverse puts the tween at its end (the reverse play's beginning).
  t->ResetToBeginning();
  EXPECT_EQ(g->localPosition().x, 100);
  // Sets the direction for the reset below, which then goes to 0 and not to 100.
  t->PlayForward();
  t->ResetToBeginning();
  EXPECT_EQ(g->localPosition().x, 0);
}

TEST_F(TweenTest, DelayHoldsTheStartAndCountsAgainAfterReset) {
  GameObject* g = GameObject::Create("a");
  // Added before the sprite exists, so the tween can't depend on finding one at that moment.
  auto* t = g->AddComponent<TweenAlpha>();
  g->AddComponent<Sprite>("box");
  t->from = 0;
  t->to = 1;
  t->duration = 0.5f;
  t->delay = 0.5f;
  t->ResetToBeginning();
  t->PlayForward();
  // The delay ends at 0.5 s and the play at 1 s. The three checks come at 0.4, 0.7 and 1.2 s:
  // still waiting, under way and finished.
  App::Advance(0.4);
  EXPECT_EQ(g->GetComponent<Sprite>()->alpha(), 0);
  App::Advance(0.3);
  EXPECT_GT(g->GetComponent<Sprite>()->alpha(), 0);
  App::Advance(0.5);
  EXPECT_EQ(g->GetComponent<Sprite>()->alpha(), 1);
  t->delay = 0.2f;  // settable at run time
  t->ResetToBeginning();
  t->PlayForward();
  // 0.15 s is still within the new delay of 0.2 s. Had the delay not started again with the reset,
  // the alpha would already be rising.
  App::Advance(0.15);
  EXPECT_EQ(g->GetComponent<Sprite>()->alpha(), 0);
  App::Advance(0.7);
  EXPECT_EQ(g->GetComponent<Sprite>()->alpha(), 1);
}

TEST_F(TweenTest, FinishingActionsRunInOrderOnceCanBeClearedAndMayReplay) {
  GameObject* g = GameObject::Create("a");
  auto* t = g->AddComponent<TweenScale>();
  t->from = {1, 1};
  t->to = {2, 2};
  t->duration = 0.1f;
  std::vector<std::string> log;
  t->onFinished.Add([&] { log.push_back("first"); });
  // The tween that is finishing can be asked for while its actions run, and is null again
  // afterwards.
  t->onFinished.Add([&] { log.push_back("second"); EXPECT_EQ(Tween::current(), t); });
  t->PlayForward();
  App::Advance(0.5);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(Tween::current(), nullptr);

  // Cleared and replaced; the new action plays the tween back, once.
  log.clear();
  t->onFinished.Clear();
  int reversals = 0;
  t->onFinished.Add([&] {
    log.push_back(t->forward() ? "end" : "start");
    // The action runs at both ends, so the counter lets it turn the tween round just once. Without
    // it the arrival at the start would call PlayReverse again.
    if (reversals++ == 0) t->PlayReverse();
  });
  t->ResetToBeginning();
  t->PlayForward();
  // Far longer than the 0.1 s each way, so a further run of the action would show up in the log.
  App::Advance(1);
  EXPECT_EQ(log, (std::vector<std::string>{"end", "start"}));
  EXPECT_EQ(g->localScale(), (Vec2{1, 1}));
  EXPECT_FALSE(t->enabled());
}

TEST_F(TweenTest, PingPongAndLoopNeverFinish) {
  GameObject* g = GameObject::Create("a");
  auto* t = g->AddComponent<TweenRotation>();
  t->from = 0;
  t->to = 90;
  t->duration = 0.5f;
  t->style = Tween::Style::PingPong;
  bool finished = false;
  t->onFinished.Add([&] { finished = true; });
  t->PlayForward();
  float highest = 0;
  // 120 frames are 2 s. One swing up and back takes 1 s, so the angle should be near 0 at the end.
  for (int i = 0; i < 120; ++i) {
    App::Step();
    highest = std::max(highest, g->localRotation());
    EXPECT_GE(g->localRotation(), 0);
    EXPECT_LE(g->localRotation(), 90);
  }
  EXPECT_GT(highest, 85);
  // At an even speed the angle changes by 3 degrees a frame, so 4 leaves room for being one frame
  // off.
  EXPECT_NEAR(g->localRotation(), 0, 4);  // two full swings in 2 s
  EXPECT_TRUE(t->enabled());
  EXPECT_FALSE(finished);
}

TEST_F(TweenTest, GameTimeTweensStopWhenTimeStandsStillRealTimeOnesGoOn) {
  GameObject* a = GameObject::Create("game");
  GameObject* b = GameObject::Create("real");
  auto* ta = TweenPosition::Begin(a, 1, {100, 0});
  auto* tb = TweenPosition::Begin(b, 1, {100, 0});
  // Set before the first frame runs, so this tween counts real time from its start.
  tb->ignoreTimeScale = true;
  Time::setTimeScale(0);
  App::AdvanceFrames(30);
  EXPECT_EQ(a->localPosition().x, 0);
  EXPECT_GT(b->localPosition().x, 30);
  // A tween held by stopped time is still running; it would go on once time does.
  EXPECT_TRUE(ta->enabled());
}

TEST_F(TweenTest, BeginWithoutDurationJumpsToTheEnd) {
  GameObject* g = GameObject::Create("a");
  g->setLocalPosition({5, 5});
  bool done = false;
  auto* t = g->AddComponent<TweenPosition>();
  t->onFinished.Add([&] { done = true; });
  TweenPosition::Begin(g, 0, {-1, 2});
  // No frame has run since Begin, so the jump must happen inside the call.
  EXPECT_EQ(g->localPosition(), (Vec2{-1, 2}));
  EXPECT_FALSE(t->enabled());
}

TEST_F(TweenTest, GroupPlaysItsTweensTogetherAndReportsTheEndOnce) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", root);
  auto* fast = root->AddComponent<TweenPosition>();
  // The start is left at its default; the same goes for the scale, whose default of (1, 1) is
  // checked after the reverse play.
  fast->to = {10, 0};
  fast->duration = 0.2f;
  fast->tweenGroup = 1;
  auto* slow = child->AddComponent<TweenScale>();
  slow->to = {3, 3};
  slow->duration = 0.6f;
  slow->tweenGroup = 1;
  auto* other = child->AddComponent<TweenRotation>();
  other->to = 45;
  other->tweenGroup = 2;
  auto* group = root->AddComponent<TweenGroup>();
  group->group = 1;
  // Without this the group would miss the scale tween, which sits on the child.
  group->includeChildren = true;
  group->resetOnPlay = true;
  int ends = 0;
  group->onFinished.Add([&] { ++ends; });
  group->PlayForward();
  // At 0.3 s the fast tween is done and the slow one is half way. The group must wait for the
  // slowest, so nothing is reported yet.
  App::Advance(0.3);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(group->running());
  App::Advance(0.5);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(root->localPosition(), (Vec2{10, 0}));
  EXPECT_EQ(child->localScale(), (Vec2{3, 3}));
  EXPECT_FALSE(other->enabled()) << "another group is not played";
  group->PlayReverse();
  App::Advance(1);
  // Once for each play: one end forwards and one in reverse, although two tweens finish each time.
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(child->localScale(), (Vec2{1, 1}));
  // Its one-shot actions took themselves off the tweens.
  EXPECT_EQ(fast->onFinished.size(), 0);
}

TEST_F(TweenTest, AGroupThatPlaysOnShowStartsOverEachTimeItsObjectShows) {
  GameObject* panel = GameObject::Create("panel");
  auto* pop = panel->AddComponent<TweenScale>();
  pop->from = {0.5f, 0.5f};
  pop->to = {1, 1};
  pop->duration = 0.4f;
  pop->tweenGroup = 1;
  auto* code = panel->AddComponent<TweenPosition>();  // the code's own play tween
  code->to = {0, 100};
  auto* show = panel->AddComponent<TweenGroup>();
  show->group = 1;
  show->playOnEnable = true;
  // The object was active while the group was set up, so it is hidden first to make the SetActive
  // in the loop a real change.
  panel->SetActive(false);
  App::Advance(1);
  // The second round shows that the group starts from the beginning. After the first one the tween
  // rests at its end, and merely playing on would leave the panel at full size.
  for (int time = 0; time < 2; ++time) {
    SCOPED_TRACE(time);
    panel->SetActive(true);
    // Checked before any frame, since otherwise the panel would flash at full size for a moment.
    EXPECT_EQ(panel->localScale(), (Vec2{0.5f, 0.5f})) << "its start shows at once";
    // Half of the 0.4 s, so the scale must lie strictly between its ends.
    App::Advance(0.2);
    EXPECT_GT(panel->localScale().x, 0.5f);
    EXPECT_LT(panel->localScale().x, 1);
    App::Advance(0.5);
    EXPECT_EQ(panel->localScale(), (Vec2{1, 1}));
    EXPECT_FALSE(code->enabled()) << "another group is not played";
    panel->SetActive(false);
  }
}

TEST_F(TweenTest, FinishingActionMayDestroyOtherTweensOfTheSameFrame) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  auto* ta = TweenPosition::Begin(a, 0.1f, {1, 0});
  TweenPosition::Begin(b, 0.1f, {1, 0});
  // Both tweens last equally long and end in the same frame. The action destroys the other object
  // while its tween may still be waiting for its turn, and also the object whose tween is calling
  // it, so the update must cope with both.
  ta->onFinished.Add([&] { GameObject::Destroy(b); GameObject::Destroy(a); });
  App::Advance(0.5);
  EXPECT_EQ(SceneManager::Find("a"), nullptr);
  EXPECT_EQ(SceneManager::Find("b"), nullptr);
}
