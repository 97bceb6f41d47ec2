/*
 * Tests a button component that turns pointer notifications into a named message for a target
 * object, and the linked messages it sends along. Most tests build a sender and a receiver on
 * separate objects, deliver a notification or call Send() directly, and then look at what the
 * receiver recorded. The argument is picked by flags in Access from the fields of Value, except
 * that the section flag switches the screen through the current ScreenSwitcher instead of sending.
 * That switcher is shared static state, so the fixture installs a recording one and takes it away
 * again.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Collider.h"
#include "engine/ui/UI.h"
#include "engine/ui/Widget.h"
#include "shell/Massage.h"
#include "shell/MessageButton.h"
#include "shell/ScreenSwitcher.h"

using engine::GameObject;
using engine::MessageArg;
using shell::MessageButton;
using Trigger = shell::MessageButton::Trigger;

namespace {

// Answers "Hit" and records every call with its argument.
struct Receiver : engine::Component {
  // Arguments in order of arrival; the size is the number of calls.
  std::vector<MessageArg> calls;
  // Optional list shared by several receivers, which gives the order of calls across objects that
  // separate call lists cannot show. The test owns it.
  std::vector<std::string>* order = nullptr;
  Receiver() {
    Answers("Hit", [this](const MessageArg& a) {
      calls.push_back(a);
      if (order) order->push_back(gameObject().name());
    });
  }
};

// Notes the requested states and changes no screen.
struct RecordingSwitcher : shell::ScreenSwitcher {
  std::vector<shell::UIState> switches;
  void Switch(shell::UIState s) override { switches.push_back(s); }
};

class MessageButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::App::Reset();
    engine::ui::UI::Install();
    // Only a pointer is handed over, so TearDown() has to clear it before this fixture and its
    // switcher are destroyed.
    shell::ScreenSwitcher::SetCurrent(&switcher);
  }
  void TearDown() override {
    shell::ScreenSwitcher::SetCurrent(nullptr);
    engine::App::Reset();
  }
  // A sender on its own object and a receiver on another.
  MessageButton* MakeSender(Trigger trigger, Receiver** receiver = nullptr) {
    auto* go = GameObject::Create("button");
    auto* b = go->AddComponent<MessageButton>();
    b->trigger = trigger;
    b->functionName = "Hit";
    auto* r = GameObject::Create("target")->AddComponent<Receiver>();
    b->target = &r->gameObject();
    // The receiver is handed out only on request; tests that look at the sender alone leave the
    // parameter null.
    if (receiver) *receiver = r;
    return b;
  }
  RecordingSwitcher switcher;
};

// Each pointer notification against each trigger, enabled or not.
struct TriggerCase {
  const char* name;
  Trigger trigger;
  bool enabled;
  const char* message;
  MessageArg arg;
  // Calls expected at the target: 1 when the notification fits the trigger, otherwise 0.
  int sends;
};
void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.name; }

// Combines the shared fixture with the table, so a fresh sender and receiver are made for every
// row.
class MessageButtonTriggers : public MessageButtonTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(MessageButtonTriggers, SendsOnlyOnItsTrigger) {
  const TriggerCase& c = GetParam();
  Receiver* r = nullptr;
  MessageButton* b = MakeSender(c.trigger, &r);
  b->setEnabled(c.enabled);
  b->gameObject().SendMessage(c.message, c.arg);
  EXPECT_EQ(static_cast<int>(r->calls.size()), c.sends);
}

// OnHover and OnPress carry a bool, so one notification serves two triggers: true for entering or
// pressing, false for leaving or releasing. Being disabled stops clicks, hovers and presses but
// not drags. OnPressAndHold and Send, when delivered as messages, go out whatever the trigger is
// set to.
INSTANTIATE_TEST_SUITE_P(
    Table, MessageButtonTriggers,
    ::testing::Values(
        TriggerCase{"clickOnClick", Trigger::OnClick, true, "OnClick", {}, 1},
        TriggerCase{"clickDisabled", Trigger::OnClick, false, "OnClick", {}, 0},
        TriggerCase{"pressOnClick", Trigger::OnClick, true, "OnPress", true, 0},
        TriggerCase{"callOnClick", Trigger::OnClick, true, "CallOnClick", {}, 1},
        TriggerCase{"hoverInOnMouseOver", Trigger::OnMouseOver, true, "OnHover", true, 1},
        TriggerCase{"hoverOutOnMouseOver", Trigger::OnMouseOver, true, "OnHover", false, 0},
        TriggerCase{"hoverOutOnMouseOut", Trigger::OnMouseOut, true, "OnHover", false, 1},
        TriggerCase{"hoverDisabled", Trigger::OnMouseOver, false, "OnHover", true, 0},
        TriggerCase{"pressOnPress", Trigger::OnPress, true, "OnPress", true, 1},
        TriggerCase{"releaseOnPress", Trigger::OnPress, true, "OnPress", false, 0},
        TriggerCase{"releaseOnRelease", Trigger::OnRelease, true, "OnPress", false, 1},
        TriggerCase{"pressDisabled", Trigger::OnPress, false, "OnPress", true, 0},
        TriggerCase{"doubleClick", Trigger::OnDoubleClick, true, "OnDoubleClick", {}, 1},
        TriggerCase{"clickOnDoubleClick", Trigger::OnDoubleClick, true, "OnClick", {}, 0},
        TriggerCase{"dragOnDrag", Trigger::OnDrag, true, "OnDrag", engine::Vec2{3, 0}, 1},
        TriggerCase{"dragDisabledStillSends", Trigger::OnDrag, false, "OnDrag", engine::Vec2{3, 0}, 1},
        TriggerCase{"dragOnClick", Trigger::OnClick, true, "OnDrag", engine::Vec2{3, 0}, 0},
        TriggerCase{"pressAndHoldMessage", Trigger::OnClick, true, "OnPressAndHold", {}, 1},
        TriggerCase{"sendAnyTrigger", Trigger::OnRelease, true, "Send", {}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Disabling stops the sending but not the tracking: isPressing still follows the pointer, so it
// cannot be left stuck at true by a release that arrives while disabled.
TEST_F(MessageButtonTest, DisabledSenderStillRecordsPresses) {
  MessageButton* b = MakeSender(Trigger::OnPress);
  b->setEnabled(false);
  b->gameObject().SendMessage("OnPress", true);
  EXPECT_TRUE(b->isPressing);
  b->gameObject().SendMessage("OnPress", false);
  EXPECT_FALSE(b->isPressing);
}

// The first set flag of Access picks the argument.
struct ArgCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table must not capture anything.
  void (*set)(shell::AccessStruct&);
  MessageArg expected;
};
void PrintTo(const ArgCase& c, std::ostream* os) { *os << c.name; }

class MessageButtonArguments : public MessageButtonTest, public ::testing::WithParamInterface<ArgCase> {};

TEST_P(MessageButtonArguments, FirstSetFlagPicksTheArgument) {
  const ArgCase& c = GetParam();
  Receiver* r = nullptr;
  MessageButton* b = MakeSender(Trigger::OnClick, &r);
  // Every value gets distinct content before the flags are set, so an argument taken from the
  // wrong field shows up in the comparison.
  b->Value.boolean = true;
  b->Value.intiger = 7;
  b->Value.String = "txt";
  b->Value.Float = 2.5f;
  b->Value.vector2 = {4, 7};
  b->Value.color = {0.1f, 0.2f, 0.3f, 0.4f};
  b->Value.popupChange = shell::PopupType::noMoney;
  c.set(b->Access);
  b->Send();
  ASSERT_EQ(r->calls.size(), 1u);
  EXPECT_EQ(r->calls[0], c.expected);
}

// Rows with two flags fix the precedence: boolean beats intiger, String beats Float, Float beats
// vector2, and vector2 beats color. Normal also wins over vector2 but sends an empty argument, as
// does having no flag. A popup travels as its integer value, and an unset GO as a null object
// pointer, which is not the same as an empty argument.
INSTANTIATE_TEST_SUITE_P(
    Table, MessageButtonArguments,
    ::testing::Values(
        ArgCase{"none", [](shell::AccessStruct&) {}, MessageArg{}},
        ArgCase{"boolean", [](shell::AccessStruct& a) { a.boolean = true; }, MessageArg{true}},
        ArgCase{"booleanBeatsInteger", [](shell::AccessStruct& a) { a.boolean = a.intiger = true; }, MessageArg{true}},
        ArgCase{"intiger", [](shell::AccessStruct& a) { a.intiger = true; }, MessageArg{7}},
        ArgCase{"String", [](shell::AccessStruct& a) { a.String = a.Float = true; }, MessageArg{std::string("txt")}},
        ArgCase{"Float", [](shell::AccessStruct& a) { a.Float = a.vector2 = true; }, MessageArg{2.5f}},
        ArgCase{"Normal", [](shell::AccessStruct& a) { a.Normal = a.vector2 = true; }, MessageArg{}},
        ArgCase{"vector2", [](shell::AccessStruct& a) { a.vector2 = a.color = true; }, MessageArg{engine::Vec2{4, 7}}},
        ArgCase{"color", [](shell::AccessStruct& a) { a.color = true; },
                MessageArg{engine::Color{0.1f, 0.2f, 0.3f, 0.4f}}},
        ArgCase{"popup", [](shell::AccessStruct& a) { a.popup = true; },
                MessageArg{static_cast<int>(shell::PopupType::noMoney)}},
        ArgCase{"emptyGO", [](shell::AccessStruct& a) { a.GO = true; }, MessageArg{static_cast<GameObject*>(nullptr)}}),
    [](const auto& info) { return std::string(info.param.name); });

// Tr is compared as a GameObject pointer, so the receiver gets the very object that was set and
// not a copy or its name.
TEST_F(MessageButtonTest, ObjectArgumentsTravelAsObjects) {
  Receiver* r = nullptr;
  MessageButton* b = MakeSender(Trigger::OnClick, &r);
  GameObject* other = GameObject::Create("other");
  b->Value.Tr = other;
  b->Access.Tr = true;
  b->Send();
  ASSERT_EQ(r->calls.size(), 1u);
  EXPECT_EQ(r->calls[0], MessageArg{other});
}

// An unanswered name is an error in the log, not a stop: the added handler still runs once, and
// the linked message still reaches its own receiver with its own argument, 3.
TEST_F(MessageButtonTest, MissingReceiverIsLoggedAndTheSendGoesOn) {
  MessageButton* b = MakeSender(Trigger::OnClick);
  b->functionName = "NobodyAnswers";
  int raised = 0;
  b->t.Add([&] { ++raised; });
  auto* linked = GameObject::Create("linked")->AddComponent<Receiver>();
  shell::Massage m;
  m.methodCall = "Hit";
  m.receiver = linked;
  // A linked message has flags and values of its own, so it does not depend on what the button
  // itself sends.
  m.accsess.intiger = true;
  m.value.intiger = 3;
  b->messages.push_back(m);
  engine::LogCapture log;
  b->Send();
  EXPECT_TRUE(log.Contains("NobodyAnswers", engine::LogLevel::Error)) << log.All();
  EXPECT_EQ(raised, 1);
  ASSERT_EQ(linked->calls.size(), 1u);
  EXPECT_EQ(linked->calls[0], MessageArg{3});
}

// With no method name Send() ends before the added handler is run, and it does so silently: an
// unset button is not reported as an error.
TEST_F(MessageButtonTest, EmptyMethodNameSendsNothing) {
  MessageButton* b = MakeSender(Trigger::OnClick);
  b->functionName.clear();
  int raised = 0;
  b->t.Add([&] { ++raised; });
  engine::LogCapture log;
  b->Send();
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(MessageButtonTest, EmptyTargetBecomesItsOwnObject) {
  auto* go = GameObject::Create("self");
  auto* r = go->AddComponent<Receiver>();
  auto* b = go->AddComponent<MessageButton>();
  b->functionName = "Hit";
  // The target stays empty until the first Send(), which fills it with the button's own object and
  // keeps it there.
  EXPECT_FALSE(b->target);
  b->Send();
  EXPECT_EQ(r->calls.size(), 1u);
  EXPECT_EQ(b->target.get(), go);
}

// The target handle notices the destruction, so the send treats it like an empty one. The pointer
// r dangles after Destroy(), which is why only the button is examined afterwards.
TEST_F(MessageButtonTest, DestroyedTargetIsNotCalled) {
  Receiver* r = nullptr;
  MessageButton* b = MakeSender(Trigger::OnClick, &r);
  GameObject::Destroy(&r->gameObject());  // no frame running: at once
  b->Send();                               // falls back to its own object, which has no "Hit"
  EXPECT_EQ(b->target.get(), &b->gameObject());
}

TEST_F(MessageButtonTest, IncludeChildrenWalksActiveObjects) {
  std::vector<std::string> order;
  auto* root = GameObject::Create("root");
  auto* a = GameObject::Create("a", root);
  auto* a1 = GameObject::Create("a1", a);
  auto* off = GameObject::Create("off", root);
  GameObject::Create("underOff", off);
  // child(0) of "off" is "underOff". Both get a receiver, so their absence from the order is due
  // to the inactive parent and not to a missing handler.
  for (GameObject* o : {root, a, a1, off, off->child(0)}) o->AddComponent<Receiver>()->order = &order;
  off->SetActive(false);

  auto* b = GameObject::Create("button")->AddComponent<MessageButton>();
  b->functionName = "Hit";
  b->target = root;
  b->includeChildren = true;
  auto* linked = GameObject::Create("linked")->AddComponent<Receiver>();
  linked->order = &order;
  shell::Massage m;
  m.methodCall = "Hit";
  m.receiver = linked;
  b->messages.push_back(m);
  int raised = 0;
  b->t.Add([&] { ++raised; });
  b->Send();
  // For each object reached, the linked message goes first and the object's own call second. The
  // walk is depth first from the target: root, a, a1, with "off" and everything below it skipped.
  // Three objects therefore mean three linked calls and three runs of the added handler.
  EXPECT_EQ(order, (std::vector<std::string>{"linked", "root", "linked", "a", "linked", "a1"}));
  EXPECT_EQ(linked->calls.size(), 3u);
  EXPECT_EQ(raised, 3);
}

// A section change needs neither a method name nor an answer from the target, and it replaces the
// message: the receiver stays untouched.
TEST_F(MessageButtonTest, SectionChangeSwitchesTheScreenWithoutAMessage) {
  Receiver* r = nullptr;
  MessageButton* b = MakeSender(Trigger::OnClick, &r);
  b->functionName.clear();  // not needed for a switch
  b->Access.SectionChange = true;
  b->Value.SectionChange = shell::UIState::InGame;
  b->Send();
  EXPECT_TRUE(r->calls.empty());
  EXPECT_EQ(switcher.switches, (std::vector<shell::UIState>{shell::UIState::InGame}));

  // With the children option and no target nothing happens at all.
  auto* lone = GameObject::Create("lone")->AddComponent<MessageButton>();
  lone->Access.SectionChange = true;
  lone->includeChildren = true;
  lone->Value.SectionChange = shell::UIState::MainMenu;
  lone->Send();
  // Still 1, from the first button. The empty target is not filled with the button's own object
  // here, as a plain Send() would do.
  EXPECT_EQ(switcher.switches.size(), 1u);
  EXPECT_FALSE(lone->target);
}

// Sends linked messages without a button. With no switcher installed, or with a method name but no
// receiver, the message logs an error and returns.
TEST_F(MessageButtonTest, LinkedSectionChangeAndMissingSwitcher) {
  shell::Massage m;
  m.accsess.SectionChange = true;
  m.value.SectionChange = shell::UIState::levelPage;
  m.SendMessageData();
  EXPECT_EQ(switcher.switches, (std::vector<shell::UIState>{shell::UIState::levelPage}));

  shell::ScreenSwitcher::SetCurrent(nullptr);
  // Started only after the working switch, and kept for both failing sends below.
  engine::LogCapture log;
  m.SendMessageData();
  EXPECT_TRUE(log.Contains("screen", engine::LogLevel::Error));

  shell::Massage noReceiver;
  noReceiver.methodCall = "Hit";
  noReceiver.SendMessageData();
  EXPECT_TRUE(log.Contains("no receiver", engine::LogLevel::Error));
}

// With the time scale at 0 a scaled clock would stand still, so repeats can only come from real
// time. With a delay of 0.5 the first send falls in the first frame; after 0.45 seconds there is
// still 1, after 0.55 there are 2, and after 1.55 the repeats near 1.0 and 1.5 make 4.
TEST_F(MessageButtonTest, PressAndHoldRepeatsByRealTimeWhilePaused) {
  Receiver* r = nullptr;
  MessageButton* b = MakeSender(Trigger::OnPressAndHold, &r);
  b->pressAndHoldDelay = 0.5f;
  engine::Time::setTimeScale(0);
  b->gameObject().SendMessage("OnPress", true);
  engine::App::Step();
  EXPECT_EQ(r->calls.size(), 1u) << "sends at the first frame of the press";
  engine::App::Advance(0.45);
  EXPECT_EQ(r->calls.size(), 1u);
  engine::App::Advance(0.1);
  EXPECT_EQ(r->calls.size(), 2u);
  engine::App::Advance(1.0);
  EXPECT_EQ(r->calls.size(), 4u);
  b->gameObject().SendMessage("OnPress", false);
  engine::App::Advance(1.0);
  EXPECT_EQ(r->calls.size(), 4u) << "release stops the repetition";
  // The scale is set through a static call, so it is put back for later tests.
  engine::Time::setTimeScale(1);
}

// Runs the whole path from the pointer to the argument: the hit area finds the tile, the press and
// release become a click, and the vector set on the button arrives at the controller. The trigger
// is left at its default, which answers that click.
TEST_F(MessageButtonTest, BoardTileTapDeliversItsGridPlace) {
  // A tile of the board: a hit area, a sender aimed at the level controller.
  auto* controller = GameObject::Create("levelController")->AddComponent<Receiver>();
  auto* tile = GameObject::Create("tile");
  // The 80 x 80 area lies around the origin, where the pointer goes down and up.
  tile->AddComponent<engine::ui::Widget>(engine::Vec2{80, 80});
  tile->AddComponent<engine::ui::Collider>();
  auto* b = tile->AddComponent<MessageButton>();
  b->functionName = "Hit";
  b->Access.vector2 = true;
  b->target = &controller->gameObject();
  b->Value.vector2 = {4, 7};
  engine::ui::UI::InjectPointerDown(0, 0);
  // Press and release are each given a frame of their own, so the input is seen as two steps of
  // one click.
  engine::App::Step();
  engine::ui::UI::InjectPointerUp(0, 0);
  engine::App::Step();
  ASSERT_EQ(controller->calls.size(), 1u);
  EXPECT_EQ(controller->calls[0], (MessageArg{engine::Vec2{4, 7}}));
}

}  // namespace
