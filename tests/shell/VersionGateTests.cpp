/*
 * Checks the question the game asks at start-up: whether the stored configuration lets the player
 * through to the main menu or holds them at a message box. A table row is written to the store
 * before Start() runs, then two seconds of frames pass before the outcome is read. Where a box is
 * expected, one of its buttons is invoked and another two seconds are run to see whether the menu
 * opened, a quit was requested or a store page was opened. A separate test calls the box directly
 * to pin down what it carries from one Show() to the next.
 */
#include "GameFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "shell/UIPopup.h"

using shell::Startup;
using shell::UIPopup;

namespace {

// One configuration the start finds (offline, from the store) and what the gate makes of it.
struct GateCase {
  // Printed with failed checks. The test itself is named by index, because these sentences hold
  // blanks and gtest names may not.
  const char* name;
  // An empty string is still written, so the key exists with an empty value, which is a different
  // case from nullptr.
  const char* stored;  // nullptr: no key at all
  Startup::Platform platform;
  bool passesAtOnce;             // the game scene opens without a question
  bool boxShown;                 // a message box waits
  const char* press;             // "ok", "accept", "cancel" or nullptr
  // This field and the two below are read only when a box is shown and a button pressed; in rows
  // that pass at once they are mere filler.
  bool passesAfterPress;
  bool quits;                    // the press asks the application to quit
  const char* opens;             // a store page opened by the press (prefix), or nullptr
};

class GateTable : public GameTest, public ::testing::WithParamInterface<GateCase> {};

}  // namespace

TEST_P(GateTable, DecidesWhetherTheGameMayGoOn) {
  const GateCase& c = GetParam();
  // The key has to be in place before Start(), as the gate reads the store while starting.
  if (c.stored) engine::Prefs::SetString("appConfig", c.stored);
  Startup::platform = c.platform;
  Start();
  engine::App::Advance(2);
  EXPECT_EQ(AtMainMenu(), c.passesAtOnce) << c.name;
  // Startup::instance may be null here: a row that passes has already left the loader behind.
  UIPopup* box = Startup::instance ? Startup::instance->popup.get() : nullptr;
  if (!c.boxShown) {
    // The loader and its box are gone once the game scene opened.
    EXPECT_TRUE(!box || !box->isShowing()) << c.name;
    return;
  }
  // Fatal on purpose, since the lines below dereference the box.
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isShowing()) << c.name;
  if (!c.press) return;
  std::string press = c.press;
  engine::ui::Button* b = press == "ok" ? box->okButton : press == "accept" ? box->acceptButton : box->cancelButton;
  // Invoking onClick goes round the pointer input, so only this check shows that the button is
  // really offered to the player.
  ASSERT_TRUE(b->gameObject().activeSelf()) << c.name;
  b->onClick.Invoke();
  engine::App::Advance(2);
  EXPECT_EQ(AtMainMenu(), c.passesAfterPress) << c.name;
  EXPECT_EQ(engine::App::quitRequested(), c.quits) << c.name;
  if (c.opens) {
    ASSERT_FALSE(opened.empty()) << c.name;
    // rfind with position 0 matches only at the start, which makes this a prefix test on the last
    // part of the latest recorded opening.
    EXPECT_EQ(opened.back().back().rfind(c.opens, 0), 0u) << c.name << ": " << opened.back().back();
  } else {
    EXPECT_TRUE(opened.empty()) << c.name;
  }
  // A forced update cannot be closed: the box stays with the player.
  if (!c.passesAfterPress && !c.quits) EXPECT_TRUE(box->isShowing()) << c.name;
}

// Pastes string literals into one JSON text, so each argument must itself be a literal. active and
// force go in without quotes and become JSON booleans, while data is a JSON text inside a JSON
// string, hence its doubly escaped quotes: an option written that way arrives as \"option\":true
// within the quoted data value.
#define CFG(active, force, version, data) \
  "{\"version\":\"" version "\",\"active\":" active ",\"force\":" force ",\"data\":\"" data "\",\"changes\":\"new\"}"

// Version 1.0.0 passes even with force set, while 2.0 brings up a box. The nested data can then
// overrule the outer flags: active_android false stops Android although active is true, and
// force_ios lets Android continue after "ok" although force is true.
INSTANTIATE_TEST_SUITE_P(
    Startup, GateTable,
    ::testing::Values(
        GateCase{"nothing stored offline", nullptr, Startup::Platform::Desktop, true, false, nullptr, true, false, nullptr},
        GateCase{"an empty stored configuration", "", Startup::Platform::Desktop, true, false, nullptr, true, false,
                 nullptr},
        GateCase{"the same version", CFG("true", "true", "1.0.0", ""), Startup::Platform::Desktop, true, false, nullptr,
                 true, false, nullptr},
        GateCase{"inactive", CFG("false", "false", "1.0.0", ""), Startup::Platform::Desktop, false, true, "ok", false,
                 true, nullptr},
        GateCase{"inactive on Android only", CFG("true", "false", "1.0.0", "{\\\"active_android\\\":false}"),
                 Startup::Platform::Android, false, true, "ok", false, true, nullptr},
        GateCase{"an optional update, accepted", CFG("true", "false", "2.0", "{\\\"option\\\":true,\\\"android_link\\\":\\\"https://store.example/wordgame\\\"}"),
                 Startup::Platform::Desktop, false, true, "accept", true, false, "https://store.example/wordgame"},
        GateCase{"an optional update, put off", CFG("true", "false", "2.0", "{\\\"option\\\":true}"),
                 Startup::Platform::Desktop, false, true, "cancel", true, false, nullptr},
        GateCase{"forced for another platform", CFG("true", "true", "2.0", "{\\\"force_ios\\\":true}"),
                 Startup::Platform::Android, false, true, "ok", true, false, nullptr},
        GateCase{"forced on Android", CFG("true", "true", "2.0", "{\\\"force_android\\\":true}"),
                 Startup::Platform::Android, false, true, "ok", false, false, "https://play.google.com/"},
        GateCase{"forced on the desktop: the press opens nothing and the loader stays",
                 CFG("true", "true", "2.0", "{\\\"force_android\\\":true,\\\"android_link\\\":\\\"https://store.example/wordgame\\\"}"),
                 Startup::Platform::Desktop, false, true, "ok", false, false, nullptr},
        GateCase{"forced on iOS opens its store link",
                 CFG("true", "true", "2.0", "{\\\"force_ios\\\":true,\\\"ios_link\\\":\\\"https://store.example/ios\\\"}"),
                 Startup::Platform::iOS, false, true, "ok", false, false, "https://store.example/ios"},
        GateCase{"an update notice without force", CFG("true", "false", "2.0", ""), Startup::Platform::Desktop, false,
                 true, "ok", true, false, nullptr},
        GateCase{"an optional update without a link opens nothing", CFG("true", "false", "2.0", "{\\\"option\\\":true}"),
                 Startup::Platform::Android, false, true, "accept", true, false, nullptr},
        GateCase{"an unreadable option leaves the link unread",
                 CFG("true", "true", "2.0", "{\\\"option\\\":7,\\\"android_link\\\":\\\"https://store.example/wordgame\\\"}"),
                 Startup::Platform::Desktop, false, true, "ok", false, false, nullptr}),
    [](const ::testing::TestParamInfo<GateCase>& i) { return "case" + std::to_string(i.index); });

TEST_F(GameTest, TheNoticeKeepsTheCaptionOfAnEarlierCall) {
  Start();
  // Kept short so that the loader still exists: with nothing stored, the table above finds the
  // main menu open after two seconds, and the box would be gone.
  engine::App::Advance(0.1);
  UIPopup* box = Startup::instance->popup.get();
  box->Show("a", UIPopup::type::Ballon, nullptr, true, "Exit");
  box->Show("b", UIPopup::type::Ballon, nullptr, true);
  EXPECT_EQ(UIPopup::CaptionOf(box->okButton)->text(), "Exit");
  // An explicit empty caption counts as none given, so "Exit" survives this call too.
  box->Show("c", UIPopup::type::Question, nullptr, true, "");
  EXPECT_EQ(UIPopup::CaptionOf(box->okButton)->text(), "Exit");
  EXPECT_FALSE(box->inputBox->gameObject().activeSelf());
  // A notice that does not close calls back and stays; one that closes hides first.
  std::vector<std::string> order;
  box->Show("d", UIPopup::type::Ballon, [&](bool ok) { order.push_back(box->isShowing() ? "shown" : "hidden"); }, false);
  box->okButton->onClick.Invoke();
  box->Show("e", UIPopup::type::Ballon, [&](bool ok) { order.push_back(box->isShowing() ? "shown" : "hidden"); }, true);
  box->okButton->onClick.Invoke();
  EXPECT_EQ(order, (std::vector<std::string>{"shown", "hidden"}));
  // Showing twice leaves only the second call's handler.
  int calls = 0;
  // The weights tell the handlers apart: cancel must give 2, whereas a first handler still
  // attached would make it 12.
  box->Show("f", UIPopup::type::Question, [&](bool) { calls += 10; }, false);
  box->Show("g", UIPopup::type::Question, [&](bool accepted) { calls += accepted ? 1 : 2; }, false);
  box->cancelButton->onClick.Invoke();
  EXPECT_EQ(calls, 2);
}
