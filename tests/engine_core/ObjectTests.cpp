/*
 * Drives game objects, components, messages and scenes through hand-stepped frames and checks what
 * happened and in which order. Recorder components write their callbacks into a list that the
 * fixture owns and reaches them through a global pointer; tests empty the list between steps, so
 * each check sees only the newest events. The main rule under test is timing: destruction and
 * scene loads asked for during a frame or a message wait until that work is over, while outside
 * one they take effect at once. The application state is global, so both fixtures reset it before
 * and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {

// Points at the running test's list and is null between tests. Recorders are created inside scene
// builders too, where a global is easier to reach than the fixture.
std::vector<std::string>* g_events = nullptr;

// Writes each callback as "tag:Event", so one list shows the order across several components.
struct Recorder : Component {
  std::string tag;
  explicit Recorder(std::string t) : tag(std::move(t)) {}
  void Log(const std::string& e) { if (g_events) g_events->push_back(tag + ":" + e); }
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update() override { Log("Update"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnApplicationPause(bool p) override { Log(p ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Log("Quit"); }
  void OnDestroy() override { Log("OnDestroy"); }
};

// Answers one message without an argument and one with. The handlers capture this, so they may
// only be called while the component lives.
struct Answering : Component {
  int plain = 0;
  std::vector<MessageArg> args;
  Answering() {
    Answers("Init", [this] { ++plain; });
    Answers("Take", [this](const MessageArg& a) { args.push_back(a); });
  }
};

class ObjectTest : public ::testing::Test {
 protected:
  std::vector<std::string> events;
  void SetUp() override {
    App::Reset();
    g_events = &events;
  }
  // The reset comes first, so that callbacks it runs still find the list. The pointer is then
  // cleared because the list dies with the fixture.
  void TearDown() override {
    App::Reset();
    g_events = nullptr;
  }
  // Returns the events since the last call and empties the list.
  std::vector<std::string> Take() {
    auto e = events;
    events.clear();
    return e;
  }
};

// Awake and OnEnable run inside AddComponent, but Start waits for the first frame and comes just
// before the first Update. Turning the object off and on again repeats only OnDisable and
// OnEnable. Quit tells the components but destroys nothing, so the explicit Destroy still yields
// both closing events.
TEST_F(ObjectTest, LifecycleRunsInOrder) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Recorder>("r");
  EXPECT_EQ(Take(), (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  App::Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"r:Start", "r:Update"}));
  App::Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"r:Update"}));
  App::Pause(5);
  EXPECT_EQ(Take(), (std::vector<std::string>{"r:Pause", "r:Resume"}));
  go->SetActive(false);
  App::Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"r:OnDisable"}));
  go->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"r:OnEnable"}));
  App::Quit();
  EXPECT_EQ(Take(), (std::vector<std::string>{"r:Quit"}));
  GameObject::Destroy(go);
  EXPECT_EQ(Take(), (std::vector<std::string>{"r:OnDisable", "r:OnDestroy"}));
}

// The child is active itself, but its parent is not, and that is enough to hold back Awake. The
// step in between shows that a passing frame does not wake it either.
TEST_F(ObjectTest, AwakeWaitsForFirstActivation) {
  GameObject* parent = GameObject::Create("p");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("c", parent);
  child->AddComponent<Recorder>("c");
  App::Step();
  EXPECT_TRUE(Take().empty());
  parent->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
}

TEST_F(ObjectTest, DestroyIsDeferredToTheEndOfTheFrame) {
  struct Killer : Component {
    GameObject* victim = nullptr;
    bool victimAliveAfterDestroy = false;
    // The token tells whether the victim still exists without keeping it alive. The victim's name
    // is read after Destroy to prove that it can still be used in this frame. The pointer is then
    // cleared, so a later Update does not touch a dead object.
    void Update() override {
      if (!victim) return;
      auto token = victim->lifetime();
      GameObject::Destroy(victim);
      victimAliveAfterDestroy = !token.expired() && victim->name() == "victim";
      victim = nullptr;
    }
  };
  GameObject* victim = GameObject::Create("victim");
  GameObject::Create("child", victim)->AddComponent<Recorder>("child");
  auto token = victim->lifetime();
  Killer* k = GameObject::Create("killer")->AddComponent<Killer>();
  k->victim = victim;
  // Drops the child's Awake and OnEnable, so what remains below comes from the destruction.
  Take();
  App::Step();
  EXPECT_TRUE(k->victimAliveAfterDestroy);
  EXPECT_TRUE(token.expired());
  auto e = Take();
  ASSERT_FALSE(e.empty());
  // Only the parent was destroyed by name; the child's last event shows that it went along.
  EXPECT_EQ(e.back(), "child:OnDestroy");
  EXPECT_EQ(SceneManager::Find("victim"), nullptr);
}

// Destroying the parent already takes the child, so the second request names an object that is
// going anyway. It must not be destroyed twice.
TEST_F(ObjectTest, DestroyingParentAndChildInOneFrameIsSafe) {
  GameObject* p = GameObject::Create("p");
  GameObject* c = GameObject::Create("c", p);
  struct Both : Component {
    GameObject* a; GameObject* b;
    void Update() override { if (a) { GameObject::Destroy(a); GameObject::Destroy(b); a = nullptr; } }
  };
  auto* both = GameObject::Create("k")->AddComponent<Both>();
  both->a = p;
  both->b = c;
  App::Step();
  EXPECT_EQ(SceneManager::Find("p"), nullptr);
}

TEST_F(ObjectTest, MessagesReachEveryAnsweringComponent) {
  GameObject* go = GameObject::Create("hub");
  auto* a = go->AddComponent<Answering>();
  auto* b = go->AddComponent<Answering>();
  // The result is the number of components that answered, here both on the same object.
  EXPECT_EQ(go->SendMessage("Init"), 2);
  EXPECT_EQ(a->plain, 1);
  EXPECT_EQ(b->plain, 1);
  go->SendMessage("Take", MessageArg{7});
  ASSERT_EQ(a->args.size(), 1u);
  EXPECT_EQ(std::get<int>(a->args[0]), 7);
}

// By default an unanswered message is silent and returns 0. With RequireReceiver it also returns 0
// but logs an error that names the message.
TEST_F(ObjectTest, MissingReceiverIsAnErrorOnlyWhenRequired) {
  GameObject* go = GameObject::Create("lonely");
  {
    LogCapture log;
    EXPECT_EQ(go->SendMessage("Nobody"), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
  }
  {
    LogCapture log;
    EXPECT_EQ(go->SendMessage("Nobody", {}, SendMode::RequireReceiver), 0);
    EXPECT_TRUE(log.Contains("Nobody", LogLevel::Error));
  }
}

// The component does answer "Init", so the 0 comes from the object being inactive.
TEST_F(ObjectTest, InactiveObjectGetsNoMessage) {
  GameObject* go = GameObject::Create("off");
  auto* a = go->AddComponent<Answering>();
  go->SetActive(false);
  EXPECT_EQ(go->SendMessage("Init"), 0);
  EXPECT_EQ(a->plain, 0);
}

// World position is parent position plus parent scale times local position: 100 + 2 * 10 = 120 and
// 50 + 2 * 5 = 60. Setting the world position inverts this: (0 - 100) / 2 = -50 and (0 - 50) / 2 =
// -25. The true passed to SetParent keeps the world position when the parent goes.
TEST_F(ObjectTest, TransformComposesParentScaleAndPosition) {
  GameObject* p = GameObject::Create("p");
  p->setLocalPosition({100, 50});
  p->setLocalScale({2, 2});
  GameObject* c = GameObject::Create("c", p);
  c->setLocalPosition({10, 5});
  EXPECT_EQ(c->position(), Vec2(120, 60));
  c->setPosition({0, 0});
  EXPECT_EQ(c->localPosition(), Vec2(-50, -25));
  c->SetParent(nullptr, true);
  EXPECT_EQ(c->position(), Vec2(0, 0));
}

TEST_F(ObjectTest, SceneChangeKeepsPersistentObjects) {
  SceneManager::Register("A", [](Scene&) {
    GameObject::Create("inA")->AddComponent<Recorder>("a");
    GameObject* keep = GameObject::Create("keeper");
    keep->AddComponent<Recorder>("k");
    // Marked while the scene is still being built, before the object's Awake has run.
    GameObject::DontDestroyOnLoad(keep);
  });
  SceneManager::Register("B", [](Scene&) { GameObject::Create("inB"); });
  SceneManager::LoadScene("A");
  // Every component of the scene exists before the first Awake.
  EXPECT_EQ(Take(), (std::vector<std::string>{"a:Awake", "a:OnEnable", "k:Awake", "k:OnEnable"}));
  SceneManager::LoadScene("B");
  EXPECT_NE(SceneManager::Find("keeper"), nullptr);
  EXPECT_NE(SceneManager::Find("inB"), nullptr);
  EXPECT_EQ(SceneManager::Find("inA"), nullptr);
  // The keeper gives no event at all: it is carried over without being disabled or woken again.
  EXPECT_EQ(Take(), (std::vector<std::string>{"a:OnDisable", "a:OnDestroy"}));
}

// A finished load that may not activate stops at progress 0.9 and creates nothing, however long it
// waits. Once allowed, it completes in the next frame.
TEST_F(ObjectTest, AsyncLoadWaitsForActivation) {
  SceneManager::Register("Big", [](Scene&) { GameObject::Create("bigThing"); });
  auto op = SceneManager::LoadSceneAsync("Big");
  op->allowSceneActivation = false;
  App::Advance(2);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(SceneManager::Find("bigThing"), nullptr);
  op->allowSceneActivation = true;
  App::Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_NE(SceneManager::Find("bigThing"), nullptr);
}

TEST_F(ObjectTest, LoadSceneDuringAFrameHappensAtTheNextFrame) {
  SceneManager::Register("Next", [](Scene&) { GameObject::Create("next"); });
  struct Loader : Component {
    // Replacing the scene here would destroy the component whose Update is running, so the load
    // waits. Disabling itself keeps the component from asking again.
    void Update() override { SceneManager::LoadScene("Next"); setEnabled(false); }
  };
  GameObject::Create("loader")->AddComponent<Loader>();
  App::Step();
  EXPECT_EQ(SceneManager::Find("next"), nullptr);
  App::Step();
  EXPECT_NE(SceneManager::Find("next"), nullptr);
  EXPECT_EQ(SceneManager::Find("loader"), nullptr);
}

}  // namespace

namespace {
class DispatchTest : public ::testing::Test {
 protected:
  void SetUp() override { App::Reset(); }
  void TearDown() override { App::Reset(); }
};

// The running handler belongs to the component being destroyed, so the object must last until
// SendMessage returns. With no frame to wait for, it must be gone right after that.
TEST_F(DispatchTest, DestroyingItselfFromAHandlerOutsideAFrameIsSafe) {
  struct SelfDestruct : Component {
    SelfDestruct() {
      Answers("Die", [this] {
        GameObject::Destroy(&gameObject());
        after = gameObject().name();  // still here until the message returns
      });
    }
    std::string after;
  };
  GameObject* go = GameObject::Create("doomed");
  auto token = go->lifetime();
  go->AddComponent<SelfDestruct>();
  go->SendMessage("Die");
  EXPECT_TRUE(token.expired());
}

TEST_F(DispatchTest, LoadingTheSceneByItsOwnNameIsSafe) {
  SceneManager::Register("Again", [](Scene&) { GameObject::Create("thing"); });
  SceneManager::LoadScene("Again");
  // The name comes from the very scene that this load replaces, so it has to outlast that scene's
  // removal.
  SceneManager::LoadScene(SceneManager::ActiveScene()->name());
  EXPECT_EQ(SceneManager::ActiveScene()->name(), "Again");
  EXPECT_NE(SceneManager::Find("thing"), nullptr);
}
}  // namespace
