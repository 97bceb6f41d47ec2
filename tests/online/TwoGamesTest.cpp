// Real wordgame processes, headless, meeting through a nats-server of the test's own: a race
// and a duel played to the end by their unattended players, each pair agreeing on the result;
// and a game that is killed mid-match, whose opponent then wins as the one who stayed.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "NatsServer.h"
#include "RawNats.h"
#include "VirtualDisplay.h"
#include "engine/render/PngFile.h"
#include "TempDir.h"
#include "core/AppConfig.h"
#include "engine/core/Prefs.h"
#include "engine/realtime/NKeys.h"
#include "tools/backend/BackendServer.h"
#include "tools/backend/BackendStore.h"
#include "tools/backend/RealtimeCredentials.h"

// Last: the X headers define short names (None, Status) that others use.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#undef Opposite  // an X stacking mode; the name is this file's

namespace {

namespace fs = std::filesystem;

std::string WordgameBinary() {
  return (fs::read_symlink("/proc/self/exe").parent_path() / "wordgame").string();
}

// One game: its data folder (the online mode open, no computer opponent), its process.
struct Game {
  std::string dir;
  std::string out;
  pid_t pid = -1;
  int exitCode = -1;

  // `remote`: the remote tuning; by default no computer opponent, so only another game may come.
  Game(const TempDir& tmp, const std::string& name, const std::string& remote = R"({"pa_def":0})")
      : dir(tmp.file(name)), out(tmp.file(name + ".out")) {
    fs::create_directories(dir);
    engine::Prefs::Open(dir + "/prefs.db");
    engine::Prefs::SetInt("lastLevel", 100);
    engine::Prefs::SetInt("onlineGame", 1);
    engine::Prefs::SetInt("coin", 5000);
    engine::Prefs::SetInt("magic", 1000);
    engine::Prefs::SetString("name", name);
    engine::Prefs::SetInt("name_Fixture", 1);  // the first start's name clearing is behind it
    core::AppConfig config;
    config.active = true;
    config.data = remote;
    engine::Prefs::SetString(core::AppConfig::kStoreKey, config.ToJsonText());
    engine::Prefs::Close();
  }
  // `window`: in a window of the display DISPLAY names, on the real clock, instead of headless.
  void Start(const std::string& server, const std::string& mode, double wordDelay,
             const std::vector<std::string>& extra = {}, bool window = false) {
    std::string delay = std::to_string(wordDelay);
    std::vector<std::string> args = {WordgameBinary(), "--data-dir", dir, "--realtime", server,
                                     "--online-bot", mode, "--online-word-delay", delay};
    if (!window) args.insert(args.begin() + 1, {"--headless", "--seconds", "1600"});
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid = fork();
    if (pid == 0) {
      int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(fd, 1);
      dup2(fd, 2);
      execv(argv[0], argv.data());
      _exit(127);
    }
  }
  std::string Output() const {
    std::ifstream f(out);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  bool Printed(const std::string& what) const { return Output().find(what) != std::string::npos; }
  // The game's own log (its data folder).
  std::string Log() const {
    std::ifstream f(dir + "/logs/wordgame.log");
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // The points of each word of a duel as this game scored them: its own ("my") or the
  // opponent's ("their"), in order.
  std::vector<int> WordScores(const std::string& whose) const {
    std::vector<int> out;
    std::string text = Log();
    const std::regex line("online: " + whose + R"( word scored (\d+))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it)
      out.push_back(std::stoi((*it)[1]));
    return out;
  }
  // The log's lines about the match (for a failure's message).
  std::string MatchLines() const {
    std::stringstream in(Log()), out;
    for (std::string l; std::getline(in, l);)
      if (l.find("online") != std::string::npos || l.find("Turn") != std::string::npos) out << l << '\n';
    return out.str().substr(0, 8000);
  }
  // Waits for the process to end by itself (at most `seconds` of real time).
  bool Wait(double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (std::chrono::steady_clock::now() < end) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        pid = -1;
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  void Kill() {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      pid = -1;
    }
  }
  ~Game() { Kill(); }

  struct Result {
    std::string mode, verdict;
    int p1 = -1, p2 = -1, words = -1;
  };
  Result Parse() const {
    std::smatch m;
    std::string text = Output();
    Result r;
    static const std::regex line(R"(online-bot: result (\S+) (\S+) p1=(\d+) p2=(\d+) words=(\d+))");
    if (std::regex_search(text, m, line)) {
      r.mode = m[1];
      r.verdict = m[2];
      r.p1 = std::stoi(m[3]);
      r.p2 = std::stoi(m[4]);
      r.words = std::stoi(m[5]);
    }
    return r;
  }
};

bool WaitFor(const std::function<bool()>& done, double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return done();
}

std::string Opposite(const std::string& v) { return v == "win" ? "lose" : v == "lose" ? "win" : "even"; }

TEST(TwoGamesTest, ARaceAndADuelPlayedToTheEndAgreeOnTheResult) {
  NatsServer server;
  ASSERT_TRUE(server.running()) << "nats-server did not start";
  TempDir tmp;
  Game raceA(tmp, "RaceA"), raceB(tmp, "RaceB"), duelA(tmp, "DuelA"), duelB(tmp, "DuelB");
  raceA.Start(server.url(), "WoddenRoom", 1.0);
  duelA.Start(server.url(), "TurnBaseWoodenRoom", 1.0);
  // The second of each pair finds the first one's room.
  ASSERT_TRUE(WaitFor([&] { return raceA.Printed("online-bot: waiting") && duelA.Printed("online-bot: waiting"); }, 120));
  raceB.Start(server.url(), "WoddenRoom", 1.0);
  duelB.Start(server.url(), "TurnBaseWoodenRoom", 1.0);
  for (Game* g : {&raceA, &raceB, &duelA, &duelB}) {
    ASSERT_TRUE(g->Wait(300)) << g->Output().substr(0, 4000);
    EXPECT_EQ(g->exitCode, 0) << g->Output().substr(0, 4000);
    EXPECT_TRUE(g->Printed("match started against a player")) << g->dir;
  }
  auto ra = raceA.Parse(), rb = raceB.Parse();
  ASSERT_FALSE(ra.verdict.empty()) << raceA.Output().substr(0, 4000);
  ASSERT_FALSE(rb.verdict.empty()) << raceB.Output().substr(0, 4000);
  EXPECT_EQ(rb.verdict, Opposite(ra.verdict));
  EXPECT_GT(ra.words + rb.words, 0);

  auto da = duelA.Parse(), db = duelB.Parse();
  ASSERT_FALSE(da.verdict.empty()) << duelA.Output().substr(0, 4000);
  ASSERT_FALSE(db.verdict.empty()) << duelB.Output().substr(0, 4000);
  EXPECT_EQ(db.verdict, Opposite(da.verdict));
  // Each side counts both scores itself from the words it lights: the two counts agree to the
  // point, and the verdict is what those scores say.
  EXPECT_GT(da.p1 + da.p2, 0);
  EXPECT_EQ(duelA.WordScores("my"), duelB.WordScores("their")) << duelA.MatchLines() << "----\n" << duelB.MatchLines();
  EXPECT_EQ(duelA.WordScores("their"), duelB.WordScores("my")) << duelA.MatchLines() << "----\n" << duelB.MatchLines();
  EXPECT_EQ(da.p1, db.p2);
  EXPECT_EQ(da.p2, db.p1);
  EXPECT_EQ(da.verdict, da.p1 > da.p2 ? "win" : da.p1 < da.p2 ? "lose" : "even");
}

// Three games race: a room's creator and two joiners started together for its one free place.
// The creator waits for a player only; the joiners' stored tuning would let the computer
// opponent in. Without a backend the joiner left out takes the computer in a room of its own;
// through the local backend the games get the backend's tuning ("pa_def" 0), so it waits there
// for a player.
struct JoinRace {
  const char* name;
  bool throughBackend;
};
void PrintTo(const JoinRace& r, std::ostream* os) { *os << r.name; }
class ThreeGamesTest : public ::testing::TestWithParam<JoinRace> {};

TEST_P(ThreeGamesTest, TwoJoinersRacingForOneFreePlaceOnlyOneGetsIt) {
  const JoinRace race = GetParam();
  NatsServer server;
  ASSERT_TRUE(server.running());
  TempDir tmp;
  std::unique_ptr<backend::BackendStore> store;
  std::unique_ptr<backend::BackendServer> backendServer;
  std::vector<std::string> extra;
  if (race.throughBackend) {
    store = std::make_unique<backend::BackendStore>(tmp.file("backend"));
    store->SetConfig("data", R"({"pa_def":0})");
    auto settings = backend::BackendSettings::FromFile(
        (fs::path(WordgameBinary()).parent_path() / "resources" / "NuvekServicesSetting.json").string());
    backendServer = std::make_unique<backend::BackendServer>(*store, settings);
    const int port = backendServer->Start(0);
    ASSERT_GT(port, 0);
    extra = {"--backend", "http://127.0.0.1:" + std::to_string(port) + "/"};
  }
  Game host(tmp, "Host"), left(tmp, "Left", "{}"), right(tmp, "Right", "{}");
  host.Start(server.url(), "BrounzeRoom", 1.0, extra);
  ASSERT_TRUE(WaitFor([&] { return host.Printed("online-bot: waiting"); }, 120)) << host.Output().substr(0, 3000);
  left.Start(server.url(), "BrounzeRoom", 1.0, extra);
  right.Start(server.url(), "BrounzeRoom", 1.0, extra);
  auto started = [](const Game& g) { return g.Printed("match started against a player"); };
  ASSERT_TRUE(WaitFor([&] { return started(left) || started(right); }, 180))
      << left.Output().substr(0, 3000) << right.Output().substr(0, 3000);
  Game& winner = started(left) ? left : right;
  Game& loser = started(left) ? right : left;
  for (Game* g : {&host, &winner}) {
    ASSERT_TRUE(g->Wait(300)) << g->Output().substr(0, 4000);
    EXPECT_EQ(g->exitCode, 0) << g->Output().substr(0, 4000);
  }
  EXPECT_TRUE(started(host)) << host.Output().substr(0, 4000);
  auto h = host.Parse(), w = winner.Parse();
  ASSERT_FALSE(h.verdict.empty()) << host.Output().substr(0, 4000);
  EXPECT_EQ(w.verdict, Opposite(h.verdict));
  // The one left out found the room full and made its own.
  ASSERT_TRUE(WaitFor([&] { return loser.Log().find("online: waiting for") != std::string::npos; }, 60)) << loser.MatchLines();
  EXPECT_FALSE(started(loser)) << loser.Output().substr(0, 4000);
  EXPECT_NE(loser.Log().find("OnJoinRandomFailed"), std::string::npos) << loser.MatchLines();
  if (race.throughBackend) {
    // The backend's tuning: no computer opponent, it waits for a player.
    EXPECT_NE(loser.Log().find("online: waiting for another player only"), std::string::npos) << loser.MatchLines();
    EXPECT_FALSE(loser.Wait(0.2));
    loser.Kill();
  } else {
    ASSERT_TRUE(loser.Wait(300)) << loser.Output().substr(0, 4000);
    EXPECT_EQ(loser.exitCode, 0);
    EXPECT_TRUE(loser.Printed("match started against the computer")) << loser.Output().substr(0, 4000);
    EXPECT_FALSE(loser.Parse().verdict.empty()) << loser.Output().substr(0, 4000);
  }
}

INSTANTIATE_TEST_SUITE_P(Tuning, ThreeGamesTest,
                         ::testing::Values(JoinRace{"StoredTuning", false}, JoinRace{"LocalBackend", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Games that enter one tier at the same moment all find no room and each make one; still they
// pair up, two by two (an odd one waits for a player), and each names the one it met.
TEST(TwoGamesTest, GamesStartedTogetherInOneTierPairUp) {
  for (int n : {2, 5}) {
    SCOPED_TRACE(n);
    NatsServer server;
    ASSERT_TRUE(server.running());
    TempDir tmp;
    std::vector<std::unique_ptr<Game>> games;
    for (int i = 0; i < n; ++i) games.push_back(std::make_unique<Game>(tmp, "Pair" + std::to_string(i)));
    // Slow players: the matches are not played out, only met.
    for (auto& g : games) g->Start(server.url(), "WoddenRoom", 600);
    const std::regex met(R"(match started against a player \((Pair\d)\))");
    auto opponent = [&](const Game& g) {
      std::smatch m;
      std::string out = g.Output();
      return std::regex_search(out, m, met) ? m[1].str() : std::string();
    };
    auto startedCount = [&] {
      int k = 0;
      for (auto& g : games) k += !opponent(*g).empty();
      return k;
    };
    std::string outputs;
    ASSERT_TRUE(WaitFor([&] { return startedCount() == n / 2 * 2; }, 240)) << [&] {
      for (auto& g : games) outputs += g->Output().substr(0, 1500) + "\n----\n";
      return outputs;
    }();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    EXPECT_EQ(startedCount(), n / 2 * 2) << "nobody else meets anyone";
    for (int i = 0; i < n; ++i) {
      std::string other = opponent(*games[static_cast<size_t>(i)]);
      if (other.empty()) {
        EXPECT_TRUE(games[static_cast<size_t>(i)]->Printed("online-bot: waiting")) << i;
        continue;
      }
      const int j = other.back() - '0';
      ASSERT_NE(j, i);
      EXPECT_EQ(opponent(*games[static_cast<size_t>(j)]), "Pair" + std::to_string(i)) << "they met each other";
    }
    for (auto& g : games) g->Kill();
  }
}

// A headless game through the server keeps real time: the match lasts as long on its clock as
// on the wall's (the other side of a match is a player who sees the real seconds go by).
TEST(TwoGamesTest, AHeadlessGameInAnOnlineMatchKeepsRealTime) {
  NatsServer server;
  ASSERT_TRUE(server.running());
  TempDir tmp;
  Game g(tmp, "Clock", "{}");  // the computer comes after the wait
  g.Start(server.url(), "WoddenRoom", 2.0);
  using Clock = std::chrono::steady_clock;
  // The game time a line names, and the wall time it was seen at.
  auto seen = [&](const std::string& line, double& gameTime, Clock::time_point& when) {
    const std::regex re(line + R"(.* at t=([0-9.]+))");
    std::smatch m;
    std::string out;
    if (!WaitFor([&] { return std::regex_search(out = g.Output(), m, re); }, 300)) return false;
    when = Clock::now();
    gameTime = std::stod(m[1]);
    return true;
  };
  double t0 = 0, t1 = 0;
  Clock::time_point w0, w1;
  // From the mode card to the result: the wait for an opponent, the versus card, the hint
  // offer and the race against the computer.
  ASSERT_TRUE(seen("online-bot: waiting", t0, w0)) << g.Output().substr(0, 3000);
  ASSERT_TRUE(seen("online-bot: result", t1, w1)) << g.Output().substr(0, 3000);
  const double game = t1 - t0, wall = std::chrono::duration<double>(w1 - w0).count();
  EXPECT_GT(game, 8.0);
  // Never ahead of the wall; behind it only by what a slow machine costs.
  EXPECT_LT(game, wall * 1.05 + 0.5) << "game " << game << " s, wall " << wall << " s";
  EXPECT_GT(game, wall * 0.5) << "game " << game << " s, wall " << wall << " s";
  EXPECT_TRUE(g.Wait(60));
}

// The top-level windows of the display by the process that owns them (_NET_WM_PID).
std::map<pid_t, Window> WindowsByPid(Display* x) {
  std::map<pid_t, Window> out;
  Window root = DefaultRootWindow(x), parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(x, root, &root, &parent, &children, &count)) return out;
  const Atom pidAtom = XInternAtom(x, "_NET_WM_PID", True);
  for (unsigned int i = 0; i < count && pidAtom != None; ++i) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    XWindowAttributes attrs;
    if (!XGetWindowAttributes(x, children[i], &attrs) || attrs.map_state != IsViewable) continue;
    if (XGetWindowProperty(x, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data) ==
            Success &&
        data && items == 1)
      out[static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data))] = children[i];
    if (data) XFree(data);
  }
  if (children) XFree(children);
  return out;
}

// The whole display as a picture.
bool SaveDisplay(Display* x, const std::string& path) {
  Window root = DefaultRootWindow(x);
  XWindowAttributes attrs;
  XGetWindowAttributes(x, root, &attrs);
  XImage* img = XGetImage(x, root, 0, 0, static_cast<unsigned>(attrs.width), static_cast<unsigned>(attrs.height),
                          AllPlanes, ZPixmap);
  if (!img) return false;
  engine::render::Image out;
  out.width = attrs.width;
  out.height = attrs.height;
  out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
  for (int y = 0; y < out.height; ++y)
    for (int xx = 0; xx < out.width; ++xx) {
      unsigned long p = XGetPixel(img, xx, y);
      uint8_t* o = &out.rgba[(static_cast<size_t>(y) * out.width + xx) * 4];
      o[0] = static_cast<uint8_t>((p >> 16) & 0xff);
      o[1] = static_cast<uint8_t>((p >> 8) & 0xff);
      o[2] = static_cast<uint8_t>(p & 0xff);
      o[3] = 255;
    }
  XDestroyImage(img);
  return engine::render::WritePng(path, out);
}

// Two windows side by side on one display play a match through the server. The focus goes to
// one of them and stays there: the other, out of focus but in view, plays on (on a desktop
// only minimising or hiding a window pauses its game). A picture of the display mid-match is
// kept in WG_TEST_SHOTS when that names a folder.
TEST(TwoGamesTest, TwoWindowsOnOneDisplayPlayAMatchWhileOneHasTheFocus) {
  auto& display = testing_display::VirtualDisplay::Get();
  if (!display.ok()) {
    if (testing_display::VirtualDisplay::required()) FAIL() << "no virtual display";
    GTEST_SKIP() << "no Xvfb";
  }
  NatsServer server;
  ASSERT_TRUE(server.running());
  TempDir tmp;
  Game a(tmp, "Left"), b(tmp, "Right");
  a.Start(server.url(), "WoddenRoom", 1.5, {}, true);
  b.Start(server.url(), "WoddenRoom", 1.5, {}, true);
  Display* x = XOpenDisplay(nullptr);
  ASSERT_NE(x, nullptr);
  std::map<pid_t, Window> windows;
  ASSERT_TRUE(WaitFor([&] { return (windows = WindowsByPid(x)).count(a.pid) && windows.count(b.pid); }, 120))
      << a.Output().substr(0, 2000) << b.Output().substr(0, 2000);
  // Side by side, each a little smaller than it opens.
  XMoveResizeWindow(x, windows[a.pid], 0, 100, 396, 704);
  XMoveResizeWindow(x, windows[b.pid], 404, 100, 396, 704);
  // The focus on the right one, then on the left one for good: the right one has lost it.
  XSetInputFocus(x, windows[b.pid], RevertToParent, CurrentTime);
  XSync(x, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  XSetInputFocus(x, windows[a.pid], RevertToParent, CurrentTime);
  XSync(x, False);
  auto started = [](const Game& g) { return g.Printed("match started against a player"); };
  ASSERT_TRUE(WaitFor([&] { return started(a) && started(b); }, 120)) << a.Output().substr(0, 3000) << b.Output().substr(0, 3000);
  std::this_thread::sleep_for(std::chrono::seconds(6));
  const char* shots = std::getenv("WG_TEST_SHOTS");
  const std::string picture = (shots && *shots ? std::string(shots) : tmp.path.string()) + "/two-windows-match.png";
  EXPECT_TRUE(SaveDisplay(x, picture));
  for (Game* g : {&a, &b}) {
    ASSERT_TRUE(g->Wait(240)) << g->Output().substr(0, 4000);
    EXPECT_EQ(g->exitCode, 0) << g->Output().substr(0, 4000);
  }
  XCloseDisplay(x);
  auto ra = a.Parse(), rb = b.Parse();
  ASSERT_FALSE(ra.verdict.empty()) << a.Output().substr(0, 4000);
  ASSERT_FALSE(rb.verdict.empty()) << b.Output().substr(0, 4000);
  EXPECT_EQ(rb.verdict, Opposite(ra.verdict));
  EXPECT_GT(ra.words + rb.words, 0);
}

TEST(TwoGamesTest, AGameKilledMidMatchLeavesTheOtherTheWin) {
  NatsServer server;
  ASSERT_TRUE(server.running());
  TempDir tmp;
  Game a(tmp, "Stays"), b(tmp, "Vanishes");
  // Slow players: nobody finishes before one of them is gone.
  a.Start(server.url(), "SilverRoom", 600);
  ASSERT_TRUE(WaitFor([&] { return a.Printed("online-bot: waiting"); }, 120));
  b.Start(server.url(), "SilverRoom", 600);
  ASSERT_TRUE(WaitFor([&] { return a.Printed("match started") && b.Printed("match started"); }, 120))
      << a.Output().substr(0, 3000) << b.Output().substr(0, 3000);
  b.Kill();
  ASSERT_TRUE(a.Wait(120)) << a.Output().substr(0, 4000);
  EXPECT_EQ(a.exitCode, 0);
  EXPECT_EQ(a.Parse().verdict, "win") << a.Output().substr(0, 4000);
}

// A server that knows who speaks, its tokens signed by the local backend: two games log in,
// get their tokens and play a duel to its end, while a forger with a token of its own watches
// the heartbeats to learn the room and the players and sends every end call it can think of
// in their names and its own. The server refuses the forged names, the games ignore the
// forger's own calls, and the duel ends as its scores say on both sides.
TEST(TwoGamesTest, WithServerTokensADuelIsPlayedToItsEndAndAForgerChangesNothing) {
  TempDir tmp;
  fs::create_directories(tmp.file("backend"));
  backend::RealtimeCredentials keys(tmp.file("backend"));
  NatsServer server(keys.ServerConfig());
  ASSERT_TRUE(server.running());
  backend::BackendStore store(tmp.file("backend"));
  store.SetConfig("data", R"({"pa_def":0})");
  auto settings = backend::BackendSettings::FromFile(
      (fs::path(WordgameBinary()).parent_path() / "resources" / "NuvekServicesSetting.json").string());
  backend::BackendServer backendServer(store, settings);
  backendServer.SetRealtimeCredentials(&keys);
  const int port = backendServer.Start(0);
  ASSERT_GT(port, 0);
  const std::vector<std::string> extra = {"--backend", "http://127.0.0.1:" + std::to_string(port) + "/"};

  RawNats anonymous(server.url());
  EXPECT_FALSE(anonymous.connected());
  auto key = engine::realtime::nkeys::Generate(engine::realtime::nkeys::Kind::User);
  RawNats forger(server.url(), keys.UserJwt(key.publicKey, "forger"), key.seed,
                 [](const std::string& seed, const std::string& nonce) { return engine::realtime::nkeys::Sign(seed, nonce); });
  ASSERT_TRUE(forger.connected());
  ASSERT_TRUE(forger.Subscribe("wghb.>"));

  Game a(tmp, "TokenA"), b(tmp, "TokenB");
  a.Start(server.url(), "TurnBaseWoodenRoom", 1.0, extra);
  ASSERT_TRUE(WaitFor([&] { return a.Printed("online-bot: waiting"); }, 120)) << a.Output().substr(0, 3000);
  b.Start(server.url(), "TurnBaseWoodenRoom", 1.0, extra);
  ASSERT_TRUE(WaitFor([&] { return a.Printed("match started against a player") && b.Printed("match started against a player"); }, 120))
      << a.Output().substr(0, 3000) << b.Output().substr(0, 3000);

  // The room and its players, from the heartbeats anyone may hear.
  std::string room;
  std::set<std::string> players;
  for (int i = 0; i < 100 && players.size() < 2; ++i) {
    std::string subject = forger.NextSubject(100);  // wghb.<room>.<player>
    if (subject.empty()) continue;
    auto first = subject.find('.'), last = subject.rfind('.');
    room = subject.substr(first + 1, last - first - 1);
    players.insert(subject.substr(last + 1));
  }
  ASSERT_EQ(players.size(), 2u);
  int refused = 0, published = 0;
  for (const char* call : {"EndGame", "OpenWinPanel", "OpenLosePanel", "OpenEvenPanel", "ChangeTurn"}) {
    for (const auto& p : players) refused += forger.Call(room, p, call, "", 1000000) ? 0 : 1;
    published += forger.Call(room, key.publicKey, call, "", 1) ? 1 : 0;
  }
  EXPECT_EQ(refused, 10);
  EXPECT_EQ(published, 5);

  for (Game* g : {&a, &b}) {
    ASSERT_TRUE(g->Wait(300)) << g->Output().substr(0, 4000);
    EXPECT_EQ(g->exitCode, 0) << g->Output().substr(0, 4000);
    EXPECT_EQ(g->Log().find("no server token"), std::string::npos) << g->MatchLines();
  }
  auto ra = a.Parse(), rb = b.Parse();
  ASSERT_FALSE(ra.verdict.empty()) << a.Output().substr(0, 4000);
  EXPECT_EQ(rb.verdict, Opposite(ra.verdict));
  EXPECT_EQ(ra.p1, rb.p2);
  EXPECT_EQ(ra.p2, rb.p1);
  EXPECT_GT(ra.p1 + ra.p2, 0);
  EXPECT_EQ(ra.verdict, ra.p1 > ra.p2 ? "win" : ra.p1 < ra.p2 ? "lose" : "even");
}

}  // namespace
