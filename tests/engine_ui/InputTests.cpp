/*
 * Feeds scripted pointer, key and text input to the UI and checks who is told what, and in which
 * order. Injected events wait in a queue until a frame runs, so the tests inject, step and then
 * look at the results. Boxes carry a recorder that writes its notifications to a log owned by the
 * fixture, which is reached through a global pointer. Further tests cover hit testing, text
 * fields, buttons with their scale and colours, and objects destroyed while input is being
 * delivered.
 */
#include <cmath>
#include <string>
#include <vector>

#include "UiTest.h"
#include "engine/core/SceneManager.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIEventListener.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Points at the running test's log and is null outside a test, when recorders drop what they are
// told.
std::vector<std::string>* g_log = nullptr;
// Hover and drag events would clutter the expected lists, so the fixture turns both off before
// each test. A test that wants hover events turns them on itself.
bool g_logHover = false;
bool g_logDrag = true;

// Writes each notification as "object:event". For drag events the other object is added in
// brackets, so "B:drop(A)" means that B was told that A was dropped on it.
struct Recorder : Component, PointerHandler {
  void Put(const std::string& e) {
    if (g_log) g_log->push_back(gameObject().name() + ":" + e);
  }
  static std::string N(GameObject* g) { return g ? g->name() : "-"; }
  void OnHover(bool v) override { if (g_logHover) Put(v ? "hover" : "unhover"); }
  void OnPress(bool v) override { Put(v ? "press" : "release"); }
  void OnClick() override { Put("click"); }
  void OnDoubleClick() override { Put("double"); }
  void OnDragStart() override { Put("dragstart"); }
  void OnDrag(Vec2) override { if (g_logDrag) Put("drag"); }
  void OnDragEnd() override { Put("dragend"); }
  void OnDragOver(GameObject* g) override { Put("over(" + N(g) + ")"); }
  void OnDragOut(GameObject* g) override { Put("out(" + N(g) + ")"); }
  void OnDrop(GameObject* g) override { Put("drop(" + N(g) + ")"); }
};

// Makes a box that can be hit and that logs under its own name. The position is relative to the
// parent, and the box is centred on it: 100 wide at x = -150 covers -200 to -100.
GameObject* Box(const std::string& name, Vec2 at, Vec2 size = {100, 100}, GameObject* parent = nullptr) {
  GameObject* g = GameObject::Create(name, parent);
  g->setLocalPosition(at);
  g->AddComponent<Sprite>("box", size);
  g->AddComponent<Collider>();
  g->AddComponent<Recorder>();
  return g;
}

// One scripted action. For Wait, x is a time in seconds instead of a position; Frame uses neither
// number.
struct Step {
  enum Kind { Down, Move, Up, Frame, Wait } kind;
  float x = 0, y = 0;
};

class InputTest : public UiTest {
 protected:
  std::vector<std::string> log;
  void SetUp() override {
    UiTest::SetUp();
    g_log = &log;
    g_logHover = false;
    g_logDrag = false;
  }
  // The pointer is cleared before the base class tears down, so nothing that happens there can
  // still write to the log.
  void TearDown() override {
    g_log = nullptr;
    UiTest::TearDown();
  }
  // Plays the script and then runs one more frame, so events at the end of the list are handled
  // before the caller checks anything. Events with no Frame or Wait between them are handled in
  // the same frame, in the order given.
  void Run(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
      switch (s.kind) {
        case Step::Down: UI::InjectPointerDown(s.x, s.y); break;
        case Step::Move: UI::InjectPointerMove(s.x, s.y); break;
        case Step::Up: UI::InjectPointerUp(s.x, s.y); break;
        case Step::Frame: App::Step(); break;
        case Step::Wait: App::Advance(s.x); break;
      }
    }
    App::Step();
  }
};

}  // namespace

TEST_F(InputTest, PointerSequencesDeliverTheRightNotifications) {
  // A at (-150, 0), B at (150, 0), both 100 x 100; nothing at (0, -400).
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> expected;
  };
  // A move of (3, 2) stays below the drag threshold and still clicks, while one of 30 starts a
  // drag. Moving from -150 to -120 stays inside A, so the drag starts there and out(A) comes when
  // B is reached. On release the pressed widget hears first, then the widget underneath gets the
  // drop, and the drag end comes last. Once a drag has begun there is no click, even if the
  // pointer returns to A.
  const std::vector<Case> cases = {
      {"tap", {{Step::Down, -150, 0}, {Step::Frame}, {Step::Up, -150, 0}}, {"A:press", "A:release", "A:click"}},
      {"jitter below the drag threshold still clicks",
       {{Step::Down, -150, 0}, {Step::Move, -147, 2}, {Step::Up, -147, 2}},
       {"A:press", "A:release", "A:click"}},
      {"press, drag over B, release on B",
       {{Step::Down, -150, 0}, {Step::Frame}, {Step::Move, -120, 0}, {Step::Frame}, {Step::Move, 150, 0}, {Step::Frame},
        {Step::Up, 150, 0}},
       {"A:press", "A:dragstart", "A:out(A)", "B:over(A)", "A:release", "B:drop(A)", "A:dragend"}},
      {"drag over B and back over A",
       {{Step::Down, -150, 0}, {Step::Move, 150, 0}, {Step::Move, -150, 0}, {Step::Up, -150, 0}},
       {"A:press", "A:dragstart", "A:out(A)", "B:over(A)", "B:out(A)", "A:over(A)", "A:release", "A:drop(A)",
        "A:dragend"}},
      {"release outside: release goes to the pressed widget, no click",
       {{Step::Down, -150, 0}, {Step::Move, 0, -400}, {Step::Up, 0, -400}},
       {"A:press", "A:dragstart", "A:out(A)", "A:release", "A:dragend"}},
      {"press on nothing reaches nobody", {{Step::Down, 0, -400}, {Step::Move, 150, 0}, {Step::Up, 150, 0}},
       {}},
      {"double click",
       {{Step::Down, -150, 0}, {Step::Up, -150, 0}, {Step::Frame}, {Step::Down, -150, 0}, {Step::Up, -150, 0}},
       {"A:press", "A:release", "A:click", "A:press", "A:release", "A:click", "A:double"}},
      {"two clicks too far apart are no double click",
       {{Step::Down, -150, 0}, {Step::Up, -150, 0}, {Step::Wait, 0.5f}, {Step::Down, -150, 0}, {Step::Up, -150, 0}},
       {"A:press", "A:release", "A:click", "A:press", "A:release", "A:click"}},
      {"clicks on two widgets are no double click",
       {{Step::Down, -150, 0}, {Step::Up, -150, 0}, {Step::Down, 150, 0}, {Step::Up, 150, 0}},
       {"A:press", "A:release", "A:click", "B:press", "B:release", "B:click"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases run in one fixture, so the scene and the input state start afresh. Otherwise the
    // last click of one case could pair with the first of the next as a double click.
    App::Reset();
    UI::Reset();
    Box("A", {-150, 0});
    Box("B", {150, 0});
    log.clear();
    Run(c.steps);
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(InputTest, HoverFollowsTheMouseAndDragsCarryDeltas) {
  Box("A", {-150, 0});
  g_logHover = true;
  // The second move stays inside A and so brings no further notification; the third leaves it.
  Run({{Step::Move, -150, 0}, {Step::Move, -140, 0}, {Step::Move, 0, 300}});
  EXPECT_EQ(log, (std::vector<std::string>{"A:hover", "A:unhover"}));

  g_logHover = false;
  log.clear();
  std::vector<Vec2> deltas;
  // Drag logging is off here, so a listener collects the deltas, which the log would not show
  // anyway.
  UIEventListener::Get(SceneManager::Find("A"))->onDrag.Add([&](Vec2 d) { deltas.push_back(d); });
  Run({{Step::Down, -150, 0}, {Step::Move, -130, 5}, {Step::Move, -100, 5}, {Step::Up, -100, 5}});
  ASSERT_EQ(deltas.size(), 2u);
  // Each delta is measured from the previous pointer position: -150 to -130 and 0 to 5 gives (20,
  // 5). The movement that crosses the threshold is thus part of the first delta and is not lost.
  EXPECT_EQ(deltas[0], (Vec2{20, 5}));
  EXPECT_EQ(deltas[1], (Vec2{30, 0}));
  EXPECT_EQ(UI::currentEvent().position, (Vec2{-100, 5}));
}

TEST_F(InputTest, HitTestingFollowsDepthPanelsClippingAndVisibility) {
  // Two overlapping boxes: the deeper one wins although it comes first in the tree.
  GameObject* top = Box("top", {0, 0});
  // At (5, 0) the boxes overlap: top covers -50 to 50 and low covers -40 to 60.
  top->GetComponent<Sprite>()->setDepth(5);
  GameObject* low = Box("low", {10, 0});
  EXPECT_EQ(UI::HitTest({5, 0}), top);
  // A panel above lifts its widgets over any depth of the root layer.
  GameObject* popup = GameObject::Create("popup");
  popup->AddComponent<Panel>(10);
  GameObject* inPopup = Box("inPopup", {0, 0}, {40, 40}, popup);
  // Even depth 100 in the root layer stays below a widget of depth 0 in the higher panel, since
  // panels are compared first.
  low->GetComponent<Sprite>()->setDepth(100);
  EXPECT_EQ(UI::HitTest({5, 0}), inPopup);
  // Fading the popup out makes it transparent to touches.
  popup->GetComponent<Panel>()->setAlpha(0);
  // With the popup out of the way the root layer decides again, and there low now has 100 against
  // 5.
  EXPECT_EQ(UI::HitTest({5, 0}), low);
  popup->GetComponent<Panel>()->setAlpha(1);
  // A clipping panel cuts the hit area of what it clips.
  popup->GetComponent<Panel>()->setViewSize({20, 20});
  // The view covers -10 to 10, so x = 5 still hits. At x = 15 the point is inside the 40 wide box
  // but cut off by the view, and the touch falls through to low.
  EXPECT_EQ(UI::HitTest({5, 0}), inPopup);
  EXPECT_EQ(UI::HitTest({15, 0}), low);
  // Disabled colliders and inactive objects are never hit.
  inPopup->GetComponent<Collider>()->setEnabled(false);
  EXPECT_EQ(UI::HitTest({5, 0}), low);
  low->SetActive(false);
  EXPECT_EQ(UI::HitTest({5, 0}), top);
  // The list holds just top: the popup's collider is disabled and low is inactive.
  EXPECT_EQ(UI::HitTestAll({5, 0}).size(), 1u);
}

TEST_F(InputTest, CircularHitAreaIgnoresTheBoxCorners) {
  GameObject* c = Box("circle", {0, 0}, {100, 100});
  c->GetComponent<Collider>()->shape = Collider::Shape::Circle;
  c->setLocalScale({2, 2});
  // The radius grows with the scale, from 50 to 100, so 95 is inside.
  EXPECT_EQ(UI::HitTest({0, 95}), c);
  EXPECT_EQ(UI::HitTest({80, 80}), nullptr);  // inside the scaled box, outside the circle
  // The distance from the centre is about 99, just within the radius.
  EXPECT_EQ(UI::HitTest({70, 70}), c);
}

TEST_F(InputTest, BackKeyIsReadOncePerFrame) {
  UI::InjectBack();
  UI::InjectBack();
  // Injecting alone changes nothing; the frame that handles the input sets the flag and the next
  // one clears it. Two back presses in one frame leave the same single flag.
  EXPECT_FALSE(UI::BackPressedThisFrame());
  App::Step();
  EXPECT_TRUE(UI::BackPressedThisFrame());
  App::Step();
  EXPECT_FALSE(UI::BackPressedThisFrame());
  UI::InjectKey('a');
  App::Step();
  EXPECT_TRUE(UI::KeyPressedThisFrame('a'));
  EXPECT_FALSE(UI::KeyPressedThisFrame('b'));
  App::Step();
  EXPECT_FALSE(UI::KeyPressedThisFrame('a'));
  // Backspace is the back key while no text field has the focus.
  UI::InjectBackspace();
  App::Step();
  EXPECT_TRUE(UI::BackPressedThisFrame());
}

TEST_F(InputTest, TextFieldTakesFocusTypingAndBackspace) {
  GameObject* f = Box("field", {0, 0}, {300, 60});
  auto* label = GameObject::Create("text", f)->AddComponent<Label>("", 30);
  auto* field = f->AddComponent<InputField>();
  // The field writes what it shows into this label, which here belongs to a child object.
  field->label = label;
  field->defaultText = "...";
  field->characterLimit = 4;
  int submits = 0;
  field->onSubmit.Add([&] { ++submits; });
  App::Step();
  EXPECT_EQ(label->text(), "...");
  // Focus comes from a press and release on the field's box, as it would from a user.
  Run({{Step::Down, 0, 0}, {Step::Up, 0, 0}});
  ASSERT_TRUE(field->isSelected());
  // The newline is dropped, the limit of 4 keeps "abcd", and the backspace leaves "abc". All three
  // inputs are handled in order in the one Step below.
  UI::InjectText("ab\ncdef");
  UI::InjectBackspace();
  UI::InjectSubmit();
  App::Step();
  EXPECT_EQ(field->value(), "abc") << "one line, four code points, then backspace";
  // While the field has the focus it uses up the backspace, so the same key must not also count as
  // back.
  EXPECT_FALSE(UI::BackPressedThisFrame());
  EXPECT_EQ(submits, 1);
  // Persian text: limited by code points, shown in display form.
  field->setValue("\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85");
  EXPECT_EQ(text::CodePointCount(field->value()), 4u);
  // The value keeps the text as typed, while the label holds the form prepared for display.
  // Comparing the two directly would be wrong for such text.
  EXPECT_NE(label->text(), field->value());
  // A press elsewhere takes the focus away.
  Run({{Step::Down, 0, -500}, {Step::Up, 0, -500}});
  EXPECT_FALSE(field->isSelected());
}

TEST_F(InputTest, ButtonRunsItsHandlersInOrderAndTheDisabledLookComesAtOnce) {
  GameObject* g = Box("button", {0, 0});
  auto* b = g->AddComponent<Button>();
  std::vector<std::string> runs;
  // The current button is known while its handlers run and is null again afterwards, so code
  // called from a handler can ask who was clicked.
  b->onClick.Add([&] { runs.push_back("close"); EXPECT_EQ(Button::current(), b); });
  b->onClick.Add([&] { runs.push_back("callback"); });
  Run({{Step::Down, 0, 0}, {Step::Up, 0, 0}});
  EXPECT_EQ(runs, (std::vector<std::string>{"close", "callback"}));
  EXPECT_EQ(Button::current(), nullptr);

  runs.clear();
  // Unlike Add, Set throws away the earlier handlers, so neither "close" nor "callback" runs any
  // more.
  b->onClick.Set([&] { runs.push_back("only"); });
  Run({{Step::Down, 0, 0}, {Step::Up, 0, 0}});
  EXPECT_EQ(runs, (std::vector<std::string>{"only"}));

  runs.clear();
  b->setIsEnabled(false);
  // No frame has run since the call, so both the colour and the missing hit come from setIsEnabled
  // itself.
  EXPECT_EQ(g->GetComponent<Sprite>()->color(), b->disabledColor);
  EXPECT_EQ(UI::HitTest({0, 0}), nullptr);
  Run({{Step::Down, 0, 0}, {Step::Up, 0, 0}});
  EXPECT_TRUE(runs.empty());
  b->setIsEnabled(true);
  EXPECT_EQ(g->GetComponent<Sprite>()->color(), Color::White());
  EXPECT_TRUE(b->isEnabled());
}

TEST_F(InputTest, AHeldButtonSinksAndIsWholeAgainBeforeItsReleaseIsHitTested) {
  GameObject* g = Box("button", {0, 0});
  auto* b = g->AddComponent<Button>();
  // At this scale the box reaches 40 from its centre instead of 50, so a release at 48 would miss
  // it if the button were still sunk when the hit is tested.
  b->pressScale = 0.8f;
  int clicks = 0;
  b->onClick.Add([&] { ++clicks; });
  const float edge = 48;  // inside the whole box (100 wide), outside the sunk one
  UI::InjectPointerDown(edge, 0);
  // Half a second lets the sinking animation reach its end.
  App::Advance(0.5);
  EXPECT_NEAR(g->localScale().x, 0.8f, 1e-4);
  UI::InjectPointerUp(edge, 0);
  App::Step();
  EXPECT_EQ(clicks, 1) << "a release near the edge still clicks";
  EXPECT_EQ(g->localScale(), (Vec2{1, 1}));

  // A scale the screen sets meanwhile wins over the button's own.
  UI::InjectPointerDown(0, 0);
  App::Advance(0.5);
  // The button restores its scale on release, but must notice that someone else has changed it and
  // then leave it alone. Without that check it would put back (1, 1).
  g->setLocalScale({2, 2});
  App::Step();
  UI::InjectPointerUp(0, 0);
  App::Step();
  EXPECT_EQ(g->localScale(), (Vec2{2, 2}));

  // Disabled or set to 1: no sinking.
  g->setLocalScale({1, 1});
  b->setIsEnabled(false);
  UI::InjectPointerDown(0, 0);
  App::Advance(0.5);
  EXPECT_EQ(g->localScale(), (Vec2{1, 1}));
  UI::InjectPointerUp(0, 0);
  // The release above is still queued at this point. It is handled together with the next press,
  // when the button is already enabled.
  b->setIsEnabled(true);
  b->pressScale = 1;
  UI::InjectPointerDown(0, 0);
  App::Advance(0.5);
  EXPECT_EQ(g->localScale(), (Vec2{1, 1}));
  UI::InjectPointerUp(0, 0);
  App::Step();
}

TEST_F(InputTest, NotificationsAlsoArriveAsMessagesAndClicksCanBeCancelled) {
  // Has no pointer interface and receives the notifications by name instead. OnPress arrives for
  // press and release with a bool, so releases are left out of the count.
  struct ByName : Component {
    int clicks = 0, presses = 0;
    ByName() {
      Answers("OnClick", [this] { ++clicks; });
      Answers("OnPress", [this](const MessageArg& a) { if (std::get<bool>(a)) ++presses; });
    }
  };
  GameObject* g = Box("A", {0, 0});
  auto* n = g->AddComponent<ByName>();
  Run({{Step::Down, 0, 0}, {Step::Up, 0, 0}});
  EXPECT_EQ(n->clicks, 1);
  EXPECT_EQ(n->presses, 1);
  // Cancelling during the press suppresses the click of that touch, but not the press itself:
  // presses rises to 2 while clicks stays at 1.
  UIEventListener::Get(g)->onPress.Add([](bool down) { if (down) UI::CancelClick(); });
  Run({{Step::Down, 0, 0}, {Step::Up, 0, 0}});
  EXPECT_EQ(n->clicks, 1);
  EXPECT_EQ(n->presses, 2);
}

TEST_F(InputTest, DestroyDuringDispatchIsDeferredToTheEndOfTheFrame) {
  GameObject* a = Box("A", {0, 0});
  int secondListener = 0;
  // The first listener destroys its own object while the list of listeners is still being run. If
  // that took effect at once, the second listener would go with it.
  UIEventListener::Get(a)->onClick.Add([a] { GameObject::Destroy(a); });
  UIEventListener::Get(a)->onClick.Add([&] { ++secondListener; });
  Run({{Step::Down, 0, 0}, {Step::Up, 0, 0}});
  EXPECT_EQ(secondListener, 1) << "the object lives until the frame ends";
  // The last Step of Run has ended the frame, so the object is gone by now.
  EXPECT_EQ(SceneManager::Find("A"), nullptr);
  // The next touch on the same spot finds nothing and nothing breaks.
  Run({{Step::Down, 0, 0}, {Step::Up, 0, 0}});
  EXPECT_EQ(log, (std::vector<std::string>{"A:press", "A:release", "A:click"}));
}

TEST_F(InputTest, PressedWidgetDestroyedBeforeReleaseGetsNothingMore) {
  GameObject* a = Box("A", {0, 0});
  Run({{Step::Down, 0, 0}});
  GameObject::Destroy(a);
  // Completes the destruction before the release arrives, so the input code must drop its link to
  // the pressed widget.
  App::Step();
  Run({{Step::Move, 50, 0}, {Step::Up, 50, 0}});
  EXPECT_EQ(log, (std::vector<std::string>{"A:press"}));
  // The pointer state follows the release even though no widget is left to hear of it.
  EXPECT_FALSE(UI::pointerDown());
}

TEST_F(InputTest, ButtonStateColoursDarkenItsOwnTintInsteadOfReplacingIt) {
  GameObject* g = Box("button", {0, 0});
  auto* sprite = g->GetComponent<Sprite>();
  const Color tint{0.2f, 0.8f, 0.4f, 1};
  // Set before the button is added, so this is the colour the button starts from.
  sprite->setColor(tint);
  auto* b = g->AddComponent<Button>();
  // Without a fade the new colour is there as soon as the input has been handled.
  b->duration = 0;
  // Multiplies channel by channel, so a state colour darkens the tint and keeps its hue: a factor
  // of 0.5 would turn (0.2, 0.8, 0.4) into (0.1, 0.4, 0.2).
  auto times = [&](Color k) { return Color{tint.r * k.r, tint.g * k.g, tint.b * k.b, 1}; };
  auto near = [](Color x, Color y) {
    return std::abs(x.r - y.r) < 1e-4f && std::abs(x.g - y.g) < 1e-4f && std::abs(x.b - y.b) < 1e-4f;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    Color expected;
  };
  // These cases build on one another and must stay in this order: "released" lets go of what
  // "pressed" pushed down, and the last one moves away from there.
  const std::vector<Case> cases = {
      {"hovered", {{Step::Move, 0, 0}}, times(b->hoverColor)},
      {"pressed", {{Step::Down, 0, 0}}, times(b->pressedColor)},
      {"released over it: hover again", {{Step::Up, 0, 0}}, times(b->hoverColor)},
      {"pointer gone: its own tint", {{Step::Move, 0, -500}}, tint},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run(c.steps);
    EXPECT_TRUE(near(sprite->color(), c.expected));
    EXPECT_GT(sprite->color().g, sprite->color().r);  // still green
  }
  b->setIsEnabled(false);
  EXPECT_TRUE(near(sprite->color(), times(b->disabledColor)));
  b->setIsEnabled(true);
  EXPECT_TRUE(near(sprite->color(), tint));
}
