/*
 * Tests the shell's widget components singly on newly created objects, by feeding them frames,
 * drags or pointer events and reading back the transforms, colours, fill amounts and flags they
 * change. A test usually adds the component, assigns its public fields and only then steps a frame
 * or calls a handler, because several components take their starting values from the first frame.
 * Timed behaviour is driven by App::Advance in seconds, and effects due in the next frame by
 * App::Step. The flight and drag routing checks run from tables whose row names become part of the
 * test names.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Collider.h"
#include "engine/ui/DragScrollView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UI.h"
#include "engine/ui/Widget.h"
#include "shell/BlackBG.h"
#include "shell/DestroyStar.h"
#include "shell/DragController.h"
#include "shell/ItemMovesController.h"
#include "shell/RotationHandle.h"
#include "shell/SpinWithMouse.h"
#include "shell/TransformByPosition.h"
#include "shell/TransformConstrain.h"
#include "shell/TweenSaturate.h"
#include "shell/UIDragListener.h"
#include "shell/UIFillSprite.h"
#include "shell/UILoadingBar.h"

using engine::App;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

namespace {

// The reset before each test drops objects that would otherwise go on updating and taking pointer
// events, and the one after leaves nothing behind for the next test.
class WidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App::Reset();
    ui::UI::Install();
  }
  void TearDown() override { App::Reset(); }
};

// ---- ItemMovesController ----

struct FlightCase {
  // Also used as the suffix of the generated test name, so it must be unique in the table and made
  // of letters, digits or underscores.
  const char* name;
  float moveDelay, scaleDelay, duration, scaleDuration;
};
// GoogleTest finds this by the argument's namespace and prints the row's name in failures instead
// of the raw bytes of the struct.
void PrintTo(const FlightCase& c, std::ostream* os) { *os << c.name; }

class ItemFlight : public WidgetTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(ItemFlight, LandsExactlyThenCallsBackThenDestroysTheItem) {
  const FlightCase& c = GetParam();
  GameObject* item = GameObject::Create("coin");
  item->AddComponent<ui::Sprite>("coin");
  auto* mover = item->AddComponent<shell::ItemMovesController>();
  mover->tweenPosition = item->AddComponent<ui::TweenPosition>();
  mover->tweenScale = item->AddComponent<ui::TweenScale>();
  // The scale time is set on the tween itself, while the move time is passed to the call. That
  // lets a row make the two end at different moments.
  mover->tweenScale->duration = c.scaleDuration;
  const Vec2 from{-100, 30}, to{250.5f, 611.25f}, fromScale{0.2f, 0.2f}, toScale{1.3f, 1.3f};
  // Taken while the item exists. After landing the raw pointer may no longer be used, and only
  // this handle can tell whether the object is still there.
  const auto alive = item->lifetime();
  int ends = 0;
  Vec2 landedAt{}, landedScale{};
  // The callback copies position and scale because it is the last point at which the item can be
  // read; it is destroyed by the end of that frame.
  mover->MoveAndScaleItems(from, to, fromScale, toScale, c.moveDelay, c.scaleDelay, c.duration, [&] {
    ++ends;
    landedAt = item->localPosition();
    landedScale = item->localScale();
  });
  EXPECT_EQ(item->localPosition(), from) << "shown at the start at once";
  // Stops halfway through the move. For delayedMove that is 0.4 + 0.3 = 0.7 seconds, with the
  // landing due at 1.0.
  App::Advance(c.moveDelay + c.duration * 0.5);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(GameObject::IsAlive(alive));
  // Goes on through the second half, with 0.1 seconds to spare because time passes in whole
  // frames.
  App::Advance(c.duration * 0.5 + 0.1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(landedAt, to) << "exactly on the end value";
  // The scale is only final if its tween ends no later than the move. For scaleOutlastsMove it
  // would end at 0.2 + 1.0 = 1.2 seconds against a landing at 0.3, so the check is skipped.
  if (c.scaleDelay + c.scaleDuration <= c.moveDelay + c.duration) {
    EXPECT_EQ(landedScale, toScale);
  }
  EXPECT_FALSE(GameObject::IsAlive(alive)) << "destroyed by the end of the landing frame";
  // More time passes to show that the end callback fires once and is not repeated.
  App::Advance(0.5);
  EXPECT_EQ(ends, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, ItemFlight,
                         ::testing::Values(FlightCase{"noDelays", 0, 0, 0.5f, 0.3f},
                                           FlightCase{"delayedMove", 0.4f, 0, 0.6f, 0.5f},
                                           FlightCase{"scaleOutlastsMove", 0, 0.2f, 0.3f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidgetTest, ItemWithoutPositionTweenLandsAtOnce) {
  GameObject* item = GameObject::Create("coin");
  auto* mover = item->AddComponent<shell::ItemMovesController>();
  engine::LogCapture log;
  int ends = 0;
  // No frame is stepped after this call. With no position tween to wait for, the callback must
  // come from inside the call, despite the duration of 1, or the caller would wait for ever.
  mover->MoveAndScaleItems({0, 0}, {5, 6}, {1, 1}, {2, 2}, 0, 0, 1, [&] { ++ends; });
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(log.Contains("position tween", engine::LogLevel::Error));
}

// ---- BlackBG ----

TEST_F(WidgetTest, BlackBackgroundFadesFromItsStartColour) {
  GameObject* bg = GameObject::Create("blackBG");
  auto* sprite = bg->AddComponent<ui::Sprite>("black");
  // An alpha of 0.1 differs from both the fade-in target and full transparency, so the three
  // colours can be told apart below.
  sprite->setColor({0, 0, 0, 0.1f});
  auto* black = bg->AddComponent<shell::BlackBG>();
  black->blurBG = sprite;
  black->tweenColor = bg->AddComponent<ui::TweenColor>();
  black->tweenColor->duration = 0.25f;
  auto* caption = GameObject::Create("caption", bg)->AddComponent<ui::Label>("");
  black->blackBgString = caption;
  black->blackBgPic = GameObject::Create("pic", bg);
  // The component takes over the sprite's colour during its first frame, so this step must come
  // before any fade changes the sprite.
  App::Step();
  EXPECT_EQ(black->color, (engine::Color{0, 0, 0, 0.1f}));

  black->FadeIn({0, 0, 0, 0.7f});
  // Twice the tween's 0.25 seconds, so the fade has ended and the sprite rests on the end value.
  App::Advance(0.5);
  EXPECT_EQ(sprite->color(), (engine::Color{0, 0, 0, 0.7f}));
  // The fade-out does not go on from the current 0.7: the sprite jumps to the stored 0.1 at once
  // and runs from there to clear.
  black->FadeOut();
  EXPECT_EQ(sprite->color(), (engine::Color{0, 0, 0, 0.1f})) << "restarts from the start colour";
  App::Advance(0.5);
  EXPECT_EQ(sprite->color(), engine::Color::Clear());

  black->SetBlackBgString("wait");
  EXPECT_TRUE(caption->gameObject().activeSelf());
  EXPECT_EQ(caption->text(), "wait");
  black->SetBlackBgString("");
  EXPECT_FALSE(caption->gameObject().activeSelf());
  black->TurnOn_OffBlackBgSprite(false);
  EXPECT_FALSE(black->blackBgPic->activeSelf());
  black->TurnOn_OffBlackBgSprite(true);
  EXPECT_TRUE(black->blackBgPic->activeSelf());
}

// ---- RotationHandle ----

TEST_F(WidgetTest, ReshuffleUnlessSwipedUpFarEnough) {
  struct Case {
    float press, release;
    bool reshuffles;
  };
  GameObject* handle = GameObject::Create("handle");
  // Large enough for each press position in the table to hit the handle, including the one at -20.
  handle->AddComponent<ui::Widget>(Vec2{100, 100});
  handle->AddComponent<ui::Collider>();
  auto* r = handle->AddComponent<shell::RotationHandle>();
  int shuffles = 0;
  r->reshuffle = [&] { ++shuffles; };
  // Only an upward difference of at least 0.5 prevents the reshuffle. From 1.0 to 1.4 falls short
  // and 1.0 to 1.5 just reaches it, while 1.0 to 0.2 is a longer move but points down. These
  // limits are exact in floating point, so the border row is reliable.
  for (const Case& c : {Case{1.0f, 1.4f, true}, Case{1.0f, 1.5f, false}, Case{1.0f, 0.2f, true},
                        Case{1.0f, 1.0f, true}, Case{-20, 30, false}}) {
    SCOPED_TRACE(::testing::Message() << c.press << " -> " << c.release);
    // One handle serves all the rows, so the count must start again for each.
    shuffles = 0;
    ui::UI::InjectPointerDown(0, c.press);
    App::Step();
    // The move goes in ahead of the release in the same frame, so the pointer is already at its
    // final place when it is let go.
    ui::UI::InjectPointerMove(0, c.release);
    ui::UI::InjectPointerUp(0, c.release);
    App::Step();
    EXPECT_EQ(r->firstPos, c.press);
    EXPECT_EQ(r->secondPos, c.release);
    EXPECT_EQ(shuffles, c.reshuffles ? 1 : 0);
  }
}

// ---- DragController ----

struct DragCase {
  const char* name;
  // The page is what the controller gets from scrollMenuPage, and the two flags below are the
  // states expected straight after the first drag.
  int page;
  Vec2 delta;
  bool horizontalOn, verticalOn;
};
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class DragRouting : public WidgetTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragRouting, PicksTheScrollDirection) {
  const DragCase& c = GetParam();
  GameObject* item = GameObject::Create("item");
  // Two components of the same type sit on one object, so a lookup by type could not tell them
  // apart and the controller is given each pointer explicitly.
  auto* h = item->AddComponent<ui::DragScrollView>();
  auto* v = item->AddComponent<ui::DragScrollView>();
  auto* d = item->AddComponent<shell::DragController>();
  d->horizontalScrollDrag = h;
  d->verticalScrollDrag = v;
  d->scrollMenuPage = [&] { return c.page; };
  d->OnDrag(c.delta);
  EXPECT_EQ(h->enabled(), c.horizontalOn);
  EXPECT_EQ(v->enabled(), c.verticalOn);
  // Later drags of the same touch change nothing; the release restores both.
  d->OnDrag({0, 50});
  EXPECT_EQ(h->enabled(), c.horizontalOn);
  // False means released. It ends the touch, so the direction chosen by its first drag no longer
  // holds.
  d->OnPress(false);
  EXPECT_TRUE(h->enabled());
  EXPECT_TRUE(v->enabled());
}

// The larger component picks the axis, and a tie such as 5, 5 counts as horizontal. A horizontal
// drag keeps its scroll view only when it leads back to page 0: positive x from page 1, negative x
// from page -1. In the other horizontal rows both views end up disabled.
INSTANTIATE_TEST_SUITE_P(Table, DragRouting,
                         ::testing::Values(DragCase{"verticalOnHome", 0, {2, -9}, false, true},
                                           DragCase{"horizontalOnHome", 0, {9, 2}, false, false},
                                           DragCase{"backHomeFromLeaderboard", 1, {9, 2}, true, false},
                                           DragCase{"awayFromHomeOnLeaderboard", 1, {-9, 2}, false, false},
                                           DragCase{"backHomeFromShop", -1, {-9, 2}, true, false},
                                           DragCase{"diagonalCountsHorizontal", -1, {5, 5}, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- TransformByPosition ----

TEST_F(WidgetTest, BlendsByDistanceToTheAnchor) {
  GameObject* anchor = GameObject::Create("anchor");
  anchor->setPosition({3, 4});
  GameObject* mover = GameObject::Create("mover");
  GameObject* target = GameObject::Create("target");
  auto* t = mover->AddComponent<shell::TransformByPosition>();
  t->anchore = anchor;
  // Selects the axes that count towards the distance. With both on, the mover at the origin is
  // sqrt(9 + 16) = 5 away from the anchor.
  t->checkDistance = {1, 1};
  shell::TransformByPosition::Target tg;
  tg.target = target;
  // Each pair holds the value at progress 0 and the value at progress 1.
  tg.position = {{0, 0}, {10, 20}};
  tg.scale = {{1, 1}, {2, 2}};
  tg.rotation = {0, 90};
  t->targets.push_back(tg);
  // The start distance is taken in this first frame, so it has to run before the mover is placed
  // anywhere else.
  App::Step();
  EXPECT_FLOAT_EQ(t->initDistance, 5);
  EXPECT_FLOAT_EQ(t->progress, 0);

  struct Case {
    Vec2 at;
    float progress;
  };
  // Progress is 1 - distance / 5. At 3, 3 the distance is 1, which gives 0.8. At 3, 3.96 the
  // formula gives 0.992, yet 1 is expected, as a near hit snaps to the end. At 3, -6 the distance
  // is 10 and progress is -1: it is not held at zero, and the target is extrapolated to -10, -20.
  for (const Case& c : {Case{{3, 3}, 0.8f}, Case{{3, 4}, 1}, Case{{3, 3.96f}, 1}, Case{{3, -6}, -1}}) {
    SCOPED_TRACE(c.progress);
    mover->setPosition(c.at);
    App::Step();
    EXPECT_NEAR(t->progress, c.progress, 1e-5);
    EXPECT_NEAR(target->localPosition().x, 10 * c.progress, 1e-4);
    EXPECT_NEAR(target->localPosition().y, 20 * c.progress, 1e-4);
    EXPECT_NEAR(target->localScale().x, 1 + c.progress, 1e-5);
    EXPECT_NEAR(target->localRotation(), 90 * c.progress, 1e-3);
  }
}

TEST_F(WidgetTest, StartDistanceCountsOnlyCheckedAxes) {
  GameObject* anchor = GameObject::Create("anchor");
  anchor->setPosition({3, 4});
  auto* t = GameObject::Create("mover")->AddComponent<shell::TransformByPosition>();
  t->anchore = anchor;
  // With x left out only the height difference of 4 remains, instead of the full distance of 5.
  t->checkDistance = {0, 1};
  App::Step();
  EXPECT_FLOAT_EQ(t->initDistance, 4);
}

// ---- small ones ----

TEST_F(WidgetTest, TransformConstrainFollowsScaledPosition) {
  GameObject* parent = GameObject::Create("parent");
  parent->setPosition({100, 0});
  GameObject* target = GameObject::Create("target");
  target->setPosition({10, 20});
  GameObject* follower = GameObject::Create("follower", parent);
  auto* c = follower->AddComponent<shell::TransformConstrain>();
  c->target = target;
  // Factors applied to the target's position for each axis: 10 * 1 and 20 * 0.5 give 10, 10.
  c->positionConstrain = {1, 0.5f};
  App::Step();
  EXPECT_EQ(follower->position(), (Vec2{100, 0})) << "off until syncPosition";
  c->syncPosition = true;
  App::Step();
  EXPECT_EQ(follower->position(), (Vec2{10, 10}));
  // The same 10, 10 is now written as a local position, so the parent's offset of 100 is added and
  // the world position becomes 110, 10.
  c->localPosition = true;
  App::Step();
  EXPECT_EQ(follower->localPosition(), (Vec2{10, 10}));
  EXPECT_EQ(follower->position(), (Vec2{110, 10}));
}

TEST_F(WidgetTest, FillSpriteAndSaturationTween) {
  GameObject* go = GameObject::Create("bar");
  auto* sprite = go->AddComponent<ui::Sprite>("bar");
  auto* fill = go->AddComponent<shell::UIFillSprite>();
  fill->fillAmount = 0.3f;
  // Setting the field alone does not touch the sprite; the value is passed on during the frame.
  App::Step();
  EXPECT_FLOAT_EQ(sprite->fillAmount(), 0.3f);

  GameObject* holder = GameObject::Create("holder");
  auto* child = GameObject::Create("child", holder)->AddComponent<ui::Sprite>("icon");
  // Sits on a holder without a widget of its own, so the tween has to find the sprite below it.
  auto* sat = holder->AddComponent<shell::TweenSaturate>();
  sat->from = 0;
  sat->to = 1;
  sat->duration = 0.5f;
  sat->PlayForward();
  App::Advance(1.0);
  EXPECT_FLOAT_EQ(child->greyAmount(), 1) << "the first widget among the children";
  // Copies the present value into from, which was 0, so that a replay would begin where the sprite
  // now stands.
  sat->SetStartToCurrentValue();
  EXPECT_FLOAT_EQ(sat->from, 1);
  sat->setSaturation(0.25f);
  EXPECT_FLOAT_EQ(sat->saturation(), 0.25f);
}

TEST_F(WidgetTest, LoadingBarSweepsBackAndForth) {
  // Shows that the sweep is timed from when the bar is enabled. A phase taken from the total
  // running time would not be sure to start full.
  App::Advance(2.0);  // the game has been running a while
  GameObject* go = GameObject::Create("loading");
  auto* sprite = go->AddComponent<ui::Sprite>("bar");
  auto* bar = go->AddComponent<shell::UILoadingBar>();
  bar->time = 1;
  App::Step();
  EXPECT_EQ(bar->turn, -1);
  EXPECT_FALSE(sprite->fillInvert());
  EXPECT_NEAR(sprite->fillAmount(), 1, 0.02) << "full right after enabling";
  App::Advance(0.5);
  EXPECT_NEAR(sprite->fillAmount(), 0.5, 0.05) << "empties over one second";
  // Brings the total just over one second, past the end of the first sweep, so that the turn has
  // changed sign and the fill side has been swapped.
  App::Advance(0.55);
  EXPECT_EQ(bar->turn, 1);
  EXPECT_TRUE(sprite->fillInvert());
  App::Advance(0.5);
  EXPECT_NEAR(sprite->fillAmount(), 0.5, 0.05) << "then fills from the other side";
}

TEST_F(WidgetTest, DragListenerRaisesThenCallsHandlersInOrder) {
  struct H : shell::UIDragListener::IDragHandler {
    std::vector<std::string>* log;
    std::string name;
    void OnDragInput(Vec2 d) override { log->push_back(name + ":" + std::to_string(static_cast<int>(d.x))); }
  };
  std::vector<std::string> log;
  H a, b;
  // Both handlers write to the same list as the event, which is what makes the order between the
  // three visible.
  a.log = b.log = &log;
  a.name = "a";
  b.name = "b";
  auto* l = GameObject::Create("drag")->AddComponent<shell::UIDragListener>();
  EXPECT_TRUE(l->Itargets.empty());
  // The listener gets plain pointers to local objects, so it must not be dragged again once this
  // test has returned.
  l->Itargets = {&a, &b};
  l->onDragTrigger.Add([&] { log.push_back("event"); });
  l->OnDrag({7, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"event", "a:7", "b:7"}));
}

TEST_F(WidgetTest, DestroyStarRemovesItsObject) {
  GameObject* star = GameObject::Create("star");
  star->AddComponent<shell::DestroyStar>();
  const auto alive = star->lifetime();
  // The animation event arrives during a frame.
  struct Event : engine::Component {
    GameObject* star = nullptr;
    void Update() override {
      // RequireReceiver makes a missing answer to this name an error instead of a silent no-op.
      if (star) star->SendMessage("DestroyStar", {}, engine::SendMode::RequireReceiver);
      // Cleared so that a later frame does not send to an object that has already been destroyed.
      star = nullptr;
    }
  };
  GameObject::Create("animation")->AddComponent<Event>()->star = star;
  App::Step();
  EXPECT_FALSE(GameObject::IsAlive(alive));
}

}  // namespace

namespace {

TEST_F(WidgetTest, SpinGlidesAfterReleaseOnlyWithAllowDrag) {
  for (bool allow : {true, false}) {
    SCOPED_TRACE(allow);
    GameObject* model = GameObject::Create("model");
    auto* spin = GameObject::Create("spinner")->AddComponent<shell::SpinWithMouse>();
    spin->target = model;
    spin->allowDrag = allow;
    spin->OnDrag({4, 0});
    // A drag of 4 units turns the model by -2 degrees: half a degree for each unit, in the
    // opposite direction.
    EXPECT_FLOAT_EQ(model->localRotation(), -2);
    spin->OnPress(false);
    float last = model->localRotation();
    // Larger than any real step, so the first comparison in the loop passes and the later ones
    // compare neighbouring frames.
    float lastStep = 1e9f;
    for (int i = 0; i < 5; ++i) {
      App::Step();
      // The rotation runs towards negative angles, so subtracting the new value from the old one
      // gives a positive step.
      const float step = last - model->localRotation();
      if (allow) {
        EXPECT_GT(step, 0) << "turns further";
        EXPECT_LT(step, lastStep) << "by a shrinking yaw";
      } else {
        EXPECT_EQ(step, 0) << "stops at once";
      }
      last = model->localRotation();
      lastStep = step;
    }
    App::Advance(2);
    EXPECT_FALSE(spin->toZero);
    // A finished glide must have brought deltaX down to 0.01 or less. Without allowDrag nothing
    // wears it down, so it may keep the 4 of the last drag.
    EXPECT_LE(std::fabs(spin->deltaX), 0.01f + (allow ? 0 : 4));
  }
}

TEST_F(WidgetTest, SpinWithoutTargetDisablesItself) {
  auto* spin = GameObject::Create("spinner")->AddComponent<shell::SpinWithMouse>();
  // The missing target is noticed in the first frame, and the component switches itself off so
  // that later frames do not use the null pointer.
  App::Step();
  EXPECT_FALSE(spin->enabled());
}

}  // namespace
