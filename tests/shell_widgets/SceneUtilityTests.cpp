/*
 * Runs the shell layer's transform, scene, message and URL helpers against the live engine,
 * stepping frames by hand and then reading back the state of the objects. Tests on the shared
 * fixture begin with a reset App and an installed UI, because scenes, objects and pointer input
 * are reached through static engine calls. In the message and store page tests, recorders are put
 * in place through static setters and append what they receive to vectors, which the tests then
 * compare. Those setters act on the whole process, so each test or fixture that uses one sets it
 * back before it ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/UI.h"
#include "engine/ui/Widget.h"
#include "services/AndroidServices.h"
#include "services/NuvekBridge.h"
#include "services/NuvekServices.h"
#include "services/NuvekServicesSetting.h"
#include "shell/Message.h"
#include "shell/QuorvExtensions.h"
#include "shell/SceneExtensions.h"
#include "shell/ScreenSwitcher.h"
#include "shell/TransformExtensions.h"
#include "shell/UIAndroidIntentController.h"
#include "shell/UrlOpener.h"

using engine::App;
using engine::GameObject;
using engine::MessageArg;
using engine::Vec2;

namespace {

// Resets on both sides of a test: before, so it does not depend on what ran earlier, and after, so
// its objects are not left to tests that do not use this fixture.
class SceneUtilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App::Reset();
    // Comes after the reset, so that the UI is set up on the App that the test will step.
    engine::ui::UI::Install();
  }
  void TearDown() override { App::Reset(); }
};

// Each local value starts away from its default, so a reset that missed one would show. With a
// zero local position the item must end at the parent's own world position, 50, 50.
TEST_F(SceneUtilityTest, ResetAndSetParentReset) {
  GameObject* parent = GameObject::Create("parent");
  parent->setPosition({50, 50});
  GameObject* item = GameObject::Create("item");
  item->setLocalPosition({3, 4});
  item->setLocalRotation(30);
  item->setLocalScale({2, 3});
  shell::TransformExtensions::SetParentReset(item, parent);
  EXPECT_EQ(item->parent(), parent);
  EXPECT_EQ(item->localPosition(), (Vec2{0, 0}));
  EXPECT_EQ(item->localRotation(), 0);
  EXPECT_EQ(item->localScale(), (Vec2{1, 1}));
  EXPECT_EQ(item->position(), (Vec2{50, 50}));
}

TEST_F(SceneUtilityTest, DestroyChildrensRemovesAllByTheEndOfTheFrame) {
  GameObject* parent = GameObject::Create("parent");
  for (int i = 0; i < 5; ++i) GameObject::Create("child" + std::to_string(i), parent);
  // Makes the call from inside Update, since the point is what the rest of that same frame still
  // sees. Outside a frame the delay could not be observed.
  struct Clearer : engine::Component {
    GameObject* target = nullptr;
    // Starts at -1 so that an Update that never ran is not mistaken for a count of zero children.
    int seenDuringFrame = -1;
    void Update() override {
      if (!target) return;
      shell::TransformExtensions::DestroyChildrens(target);
      seenDuringFrame = target->childCount();
      // Cleared after one use, so that later frames neither repeat the call nor overwrite the
      // recorded count.
      target = nullptr;
    }
  };
  auto* c = GameObject::Create("clearer")->AddComponent<Clearer>();
  c->target = parent;
  App::Step();
  EXPECT_EQ(c->seenDuringFrame, 5) << "still there during the frame";
  EXPECT_EQ(parent->childCount(), 0);
}

// Checks the switch by its parts, the collider and the button state, and by its effect on a tap.
// The second tap, after switching back on, proves that the first one was ignored because of
// SetActive and not because it missed the button.
TEST_F(SceneUtilityTest, SetActiveSwitchesTapsAndLook) {
  GameObject* go = GameObject::Create("button");
  go->AddComponent<engine::ui::Widget>(Vec2{100, 60});
  auto* collider = go->AddComponent<engine::ui::Collider>();
  auto* button = go->AddComponent<engine::ui::Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  // Press and release each get their own step, so the UI handles them in two separate frames. The
  // point 0, 0 lies on the widget, which was left where it was created.
  auto tap = [&] {
    engine::ui::UI::InjectPointerDown(0, 0);
    App::Step();
    engine::ui::UI::InjectPointerUp(0, 0);
    App::Step();
  };
  shell::QuorvExtensions::SetActive(button, false);
  EXPECT_FALSE(collider->enabled());
  EXPECT_EQ(button->state(), engine::ui::Button::State::Disabled);
  tap();
  EXPECT_EQ(clicks, 0);
  shell::QuorvExtensions::SetActive(button, true);
  EXPECT_TRUE(collider->enabled());
  EXPECT_EQ(button->state(), engine::ui::Button::State::Normal);
  tap();
  EXPECT_EQ(clicks, 1);
}

TEST_F(SceneUtilityTest, SceneLoadAndUnloadReportThroughCallbacks) {
  engine::SceneManager::Register("Extra", [](engine::Scene&) { GameObject::Create("extraRoot"); });
  engine::SceneManager::Register("Base", [](engine::Scene&) { GameObject::Create("baseRoot"); });
  // Loaded first so that there is a scene in place which must survive the load of Extra.
  engine::SceneManager::LoadScene("Base");
  struct Host : engine::Component {};
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  // The host is handed to Load and UnLoad and has to outlive both, so it is kept out of the
  // scenes' own lifetime.
  GameObject::DontDestroyOnLoad(&host->gameObject());
  std::vector<std::string> calls;
  shell::SceneExtensions::Load("Extra", host, true, [&] { calls.push_back("start"); },
                               [&] { calls.push_back("loaded " + engine::SceneManager::ActiveScene()->name()); });
  // Compared before any frame has run: the start callback is called inside Load itself, while the
  // loaded callback has to wait for later frames.
  EXPECT_EQ(calls, std::vector<std::string>{"start"});
  // An upper bound, not a measured duration. The test only requires the load to be finished within
  // 60 frames.
  App::AdvanceFrames(60);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "loaded Extra"})) << "the loaded scene is the active one";
  EXPECT_NE(engine::SceneManager::GetScene("Base"), nullptr) << "beside the one before";
  EXPECT_NE(engine::SceneManager::GetScene("Extra"), nullptr);

  shell::SceneExtensions::UnLoad("Extra", host, [&] { calls.push_back("unloaded"); });
  App::AdvanceFrames(60);
  EXPECT_EQ(calls.back(), "unloaded");
  EXPECT_EQ(engine::SceneManager::GetScene("Extra"), nullptr);

  // A scene that is not loaded calls nothing back.
  calls.clear();
  // Extra is already gone here. The list was emptied first, so a callback from this second call
  // could not hide behind the earlier entries.
  shell::SceneExtensions::UnLoad("Extra", host, [&] { calls.push_back("unloaded"); });
  App::AdvanceFrames(60);
  EXPECT_TRUE(calls.empty());
}

// ---- Message, the many-receiver record ----

struct Receiver : engine::Component {
  std::vector<MessageArg> calls;
  Receiver() {
    // Registers the handler under the name that a message's methodCall must match. It captures
    // this, so the handler is only usable while the component exists.
    Answers("Do", [this](const MessageArg& a) { calls.push_back(a); });
  }
};

struct RecordingSwitcher : shell::ScreenSwitcher {
  std::vector<shell::UIState> switches;
  void Switch(shell::UIState s) override { switches.push_back(s); }
};

// One SendMessageData call has to carry out all the parts at once. Each flag in accsess enables
// the field of the same purpose in value, and every enabled part is checked by its own effect
// below.
TEST_F(SceneUtilityTest, MessageCallsEveryReceiverThenItsExtraSteps) {
  RecordingSwitcher switcher;
  // The switcher is a local object and the setter takes its address, so the pointer must be
  // cleared before this test returns.
  shell::ScreenSwitcher::SetCurrent(&switcher);
  auto* r1 = GameObject::Create("r1")->AddComponent<Receiver>();
  auto* r2 = GameObject::Create("r2")->AddComponent<Receiver>();
  GameObject* off = GameObject::Create("off");
  GameObject* mover = GameObject::Create("mover");
  GameObject* spot = GameObject::Create("spot");
  spot->setPosition({12, -7});

  shell::Message m;
  int raised = 0;
  m.trigger.Add([&] { ++raised; });
  m.receivers = {&r1->gameObject(), &r2->gameObject()};
  m.methodCall = "Do";
  // Two argument flags are set on purpose. Each receiver must still get exactly one call, holding
  // the integer 42.
  m.accsess.integer = true;
  m.accsess.String = true;  // later argument flags are ignored
  m.value.integer = 42;
  m.accsess.uiSectionChange = true;
  m.value.uiSectionChange = shell::UIState::levelPage;
  m.accsess.activeObjects = true;
  m.value.objects.Objects = {off};
  m.value.objects.active = false;
  m.accsess.timeScale = true;
  m.value.timeScale = 0.5f;
  m.accsess.transform = true;
  m.value.transformer.target = mover;
  // The mover starts elsewhere and must take over the spot's world position, 12, -7.
  m.value.transformer.toTransform = spot;
  m.SendMessageData();

  EXPECT_EQ(raised, 1);
  EXPECT_EQ(r1->calls, std::vector<MessageArg>{MessageArg{42}});
  EXPECT_EQ(r2->calls, std::vector<MessageArg>{MessageArg{42}});
  EXPECT_EQ(switcher.switches, std::vector<shell::UIState>{shell::UIState::levelPage});
  EXPECT_FALSE(off->activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
  EXPECT_EQ(mover->position(), (Vec2{12, -7}));
  // The time scale is global and would slow the frames of whatever runs next if it stayed at 0.5.
  engine::Time::setTimeScale(1);
  shell::ScreenSwitcher::SetCurrent(nullptr);
}

TEST_F(SceneUtilityTest, MessageLoadsAScene) {
  engine::SceneManager::Register("Next", [](engine::Scene&) { GameObject::Create("nextRoot"); });
  // The scene index counts from zero in this list, so index 1 means Next. Loader only fills place
  // 0 and is never registered as a scene.
  shell::SceneExtensions::SetBuildScenes({"Loader", "Next"});
  GameObject* wake = GameObject::Create("wake");
  wake->SetActive(false);
  shell::Message m;
  m.accsess.changeScene = true;
  m.value.sceneLoader.sceneIndex = 1;
  m.value.sceneLoader.addScene = true;
  m.value.sceneLoader.activeOnLoad = {wake};
  m.SendMessageData();
  // Checked before any frame runs: the listed objects are activated inside the send, ahead of the
  // scene's arrival.
  EXPECT_TRUE(wake->activeSelf());
  App::AdvanceFrames(3);
  EXPECT_NE(engine::SceneManager::GetScene("Next"), nullptr);

  // Capturing starts only now, so the error found below must come from the second send. Index 9
  // lies outside the list of two names.
  engine::LogCapture log;
  m.value.sceneLoader.sceneIndex = 9;
  m.SendMessageData();
  EXPECT_TRUE(log.Contains("build number 9", engine::LogLevel::Error));
  shell::SceneExtensions::SetBuildScenes({});
}

// The receiver has no component that answers the name. The send must not pass silently: an error
// naming the method is expected.
TEST_F(SceneUtilityTest, MessageWithoutReceiverAnswerIsLogged) {
  GameObject* mute = GameObject::Create("mute");
  shell::Message m;
  m.receivers = {mute};
  m.methodCall = "Do";
  engine::LogCapture log;
  m.SendMessageData();
  EXPECT_TRUE(log.Contains("Do", engine::LogLevel::Error));
}

// ---- URL opener and store pages ----

TEST(UrlOpener, OnlyWebAddressesAreOpened) {
  struct Case {
    const char* url;
    bool ok;
  };
  for (const Case& c : {Case{"https://example.org/app?id=1", true}, Case{"HTTP://example.org", true},
                        Case{"http://", false}, Case{"https:///path", false}, Case{"", false},
                        Case{"bazaar://details?id=x", false}, Case{"file:///etc/passwd", false},
                        Case{"https://a.org/x y", false}, Case{"https://a.org/\n--help", false},
                        Case{"javascript:alert(1)", false}, Case{"-https://a.org", false}}) {
    // Adds the address to a failure message, as the expectation alone would not tell which row
    // failed.
    SCOPED_TRACE(c.url);
    EXPECT_EQ(shell::UrlOpener::IsWebAddress(c.url), c.ok);
  }
}

TEST(UrlOpener, MissingOpenerFailsSoftly) {
  shell::DesktopUrlOpener opener("wordgame-no-such-opener");
  engine::LogCapture log;
  EXPECT_FALSE(opener.Open("https://example.org"));
  EXPECT_TRUE(log.Contains("no URL opener", engine::LogLevel::Warning)) << log.All();
  // Refused for its scheme, with an error, whereas the missing program above gave only a warning.
  // The two log texts tell the reasons apart, as both calls return false.
  EXPECT_FALSE(opener.Open("bazaar://details"));
  EXPECT_TRUE(log.Contains("only http and https", engine::LogLevel::Error));
}

TEST(UrlOpener, StartsTheOpenerWithTheAddressAsOneArgument) {
  // `true` stands in for the desktop opener: it exists everywhere and ignores its argument.
  shell::DesktopUrlOpener opener("true");
  // A shell would expand ${IFS} to blanks, but the address itself contains none, so it passes the
  // address check unchanged.
  EXPECT_TRUE(opener.Open("https://example.org/a;rm${IFS}-rf"));
  EXPECT_FALSE(opener.Open("https://example.org/a; rm -rf ~")) << "blanks are refused";
  EXPECT_TRUE(opener.Open("https://example.org/$(reboot)"));  // no shell: passed as text
}

// Notes each address before checking it, so refused ones appear in the list too. The result
// follows the same address check that the tests above cover.
struct RecordingOpener : shell::UrlOpener {
  std::vector<std::string> opened;
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return IsWebAddress(url);
  }
};

// Only the two OpenIntent overloads record anything; the other overrides do nothing or return
// fixed answers. The log is not owned and must outlive the bridge.
struct RecordingBridge : services::NuvekBridge {
  std::vector<std::string>* intents;
  explicit RecordingBridge(std::vector<std::string>* log) : intents(log) {}
  void StartTimerService() override {}
  bool isServiceRunning(const std::string&) override { return true; }
  void OpenIntent(const std::string& p, const std::string&, const std::string&, const std::string&) override {
    intents->push_back("app:" + p);
  }
  void OpenIntent(const std::string& uri, const std::string& action) override {
    intents->push_back(action + ":" + uri);
  }
  void AddTimer(const std::string&, std::int64_t, std::int64_t, const std::string&, const std::string&, bool,
                const std::string&) override {}
  void RemoveTimer(const std::string&) override {}
  void ClearDoneTimers() override {}
  void ClearTimers() override {}
  std::string GetDoneTimers() override { return "[]"; }
  std::string GetOngoingTimers() override { return "{\"timers\":[]}"; }
  void SetGameRunning(bool) override {}
  void StartPushListener(const std::string&, const std::string&, const std::string&, std::int32_t) override {}
  std::string GetGiftFromPush() override { return ""; }
  void Share(const std::string&, const std::string&) override {}
  std::string GetTextFromDownloads(const std::string&) override { return ""; }
};

class StorePagesTest : public SceneUtilityTest {
 protected:
  void SetUp() override {
    // The base set-up resets the App, so it goes first and the replacements are installed on the
    // fresh one.
    SceneUtilityTest::SetUp();
    shell::UrlOpener::SetCurrent(&opener);
    // Every bridge the factory makes writes to the same fixture vector, so the record does not
    // depend on how many are created.
    services::AndroidServices::SetBridgeFactory([this] { return std::make_unique<RecordingBridge>(&intents); });
  }
  // The opener is a member and the factory captures this, so both must be unhooked before the
  // fixture is destroyed. The order mirrors SetUp, with the base class last.
  void TearDown() override {
    shell::UrlOpener::SetCurrent(nullptr);
    services::AndroidServices::SetBridgeFactory(nullptr);
    services::NuvekServices::OverrideSetting(std::nullopt);
    SceneUtilityTest::TearDown();
  }
  // Builds a full setting in which only the publisher number varies. Each store has its own
  // distinct addresses, so a page taken from the wrong group shows up in the comparison.
  void UsePublisher(int publisher) {
    auto s = services::NuvekServicesSetting::FromJsonText(
        R"({"publisher": )" + std::to_string(publisher) +
        R"(, "AppStoreProductUri": "https://apps.example/product", "AppStoreDeveloprtUri": "https://apps.example/dev",
             "AppStoreVotePageUri": "https://apps.example/vote", "SibAppProductUri": "https://sib.example/p",
             "SibAppDeveloprtUri": "https://sib.example/d", "SibAppVotePageUri": "https://sib.example/v",
             "bazaarProductUri": "bazaar://details?id=", "bazaarDeveloprtUri": "bazaar://dev",
             "bazaarVotePageUri": "bazaar://vote?id="})");
    // A failed assertion leaves only this helper, which must return void for that reason. It also
    // guards the dereference on the next line.
    ASSERT_TRUE(s.has_value());
    services::NuvekServices::OverrideSetting(*s);
  }
  RecordingOpener opener;
  std::vector<std::string> intents;
};

TEST_F(StorePagesTest, PagesByPublisher) {
  struct Case {
    int publisher;
    std::vector<std::string> urls;  // product, developer, vote
    bool throughBridge;
  };
  // Publishers 1 and 3 go through the URL opener, 2 goes through the bridge, and 9, which matches
  // no store, must open nothing at all.
  for (const Case& c : {Case{1, {"https://apps.example/product", "https://apps.example/dev", "https://apps.example/vote"}, false},
                        Case{3, {"https://sib.example/p", "https://sib.example/d", "https://sib.example/v"}, false},
                        Case{2, {}, true}, Case{9, {}, false}}) {
    SCOPED_TRACE(c.publisher);
    UsePublisher(c.publisher);
    // Both records belong to the fixture and are shared by the rows, so they are emptied before
    // each one.
    opener.opened.clear();
    intents.clear();
    auto* pages = GameObject::Create("store")->AddComponent<shell::UIAndroidIntentController>();
    pages->OpenCafebazaarPage();
    pages->OpenDeveloperPage();
    pages->OpenCafebazaarSurveyPage();
    // The list is empty for publishers 2 and 9, so this also proves that the opener was left alone
    // there.
    EXPECT_EQ(opener.opened, c.urls);
    if (c.throughBridge) {
      // Stops the test before the indexing below if fewer than three intents arrived.
      ASSERT_EQ(intents.size(), 3u);
      // rfind with position 0 is a starts-with check. The id that follows the prefix is left open,
      // while the developer address carries none and is compared whole.
      EXPECT_EQ(intents[0].rfind("view:bazaar://details?id=", 0), 0u) << intents[0];
      EXPECT_EQ(intents[1], "view:bazaar://dev");
      EXPECT_EQ(intents[2].rfind("edit:bazaar://vote?id=", 0), 0u) << intents[2];
    } else {
      EXPECT_TRUE(intents.empty());
    }
  }
}

}  // namespace
