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
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "NatsServer.h"
#include "TempDir.h"
#include "core/AppConfig.h"
#include "engine/core/Prefs.h"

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
    core::AppConfig config;
    config.active = true;
    config.data = remote;
    engine::Prefs::SetString(core::AppConfig::kStoreKey, config.ToJsonText());
    engine::Prefs::Close();
  }
  void Start(const std::string& server, const std::string& mode, double wordDelay) {
    std::string delay = std::to_string(wordDelay);
    pid = fork();
    if (pid == 0) {
      int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(fd, 1);
      dup2(fd, 2);
      std::string bin = WordgameBinary();
      execl(bin.c_str(), bin.c_str(), "--headless", "--data-dir", dir.c_str(), "--seconds", "1600", "--realtime",
            server.c_str(), "--online-bot", mode.c_str(), "--online-word-delay", delay.c_str(),
            static_cast<char*>(nullptr));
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

TEST(TwoGamesTest, TwoJoinersRacingForOneFreePlaceOneGetsItTheOtherPlaysTheComputer) {
  NatsServer server;
  ASSERT_TRUE(server.running());
  TempDir tmp;
  // The room's creator waits for a player only; the two joiners would take the computer
  // opponent after their random wait in a room of their own.
  Game host(tmp, "Host"), left(tmp, "Left", "{}"), right(tmp, "Right", "{}");
  host.Start(server.url(), "BrounzeRoom", 1.0);
  ASSERT_TRUE(WaitFor([&] { return host.Printed("online-bot: waiting"); }, 120)) << host.Output().substr(0, 3000);
  left.Start(server.url(), "BrounzeRoom", 1.0);
  right.Start(server.url(), "BrounzeRoom", 1.0);
  for (Game* g : {&host, &left, &right}) {
    ASSERT_TRUE(g->Wait(300)) << g->Output().substr(0, 4000);
    EXPECT_EQ(g->exitCode, 0) << g->Output().substr(0, 4000);
  }
  EXPECT_TRUE(host.Printed("match started against a player")) << host.Output().substr(0, 4000);
  const bool leftWon = left.Printed("match started against a player");
  const bool rightWon = right.Printed("match started against a player");
  EXPECT_NE(leftWon, rightWon) << left.Output().substr(0, 3000) << right.Output().substr(0, 3000);
  Game& winner = leftWon ? left : right;
  Game& loser = leftWon ? right : left;
  EXPECT_TRUE(loser.Printed("match started against the computer")) << loser.Output().substr(0, 4000);
  // Both matches were played to the end: the two players agree, the third has its own result.
  auto h = host.Parse(), w = winner.Parse(), l = loser.Parse();
  ASSERT_FALSE(h.verdict.empty()) << host.Output().substr(0, 4000);
  EXPECT_EQ(w.verdict, Opposite(h.verdict));
  EXPECT_FALSE(l.verdict.empty()) << loser.Output().substr(0, 4000);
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

}  // namespace
