// A match against a scripted peer on the in-process realtime service: the room, the shared
// crossword, the remote calls, and what a peer may send that the game must refuse.
#include <cmath>
#include <ctime>

#include "OnlineFixture.h"
#include "app/Options.h"
#include "competitions/ChallengeManager.h"
#include "core/Utils.h"
#include "competitions/GiftHallManager.h"
#include "engine/core/Json.h"
#include "engine/ui/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "economy/Character.h"
#include "economy/CharacterManager.h"
#include "economy/CosmeticManager.h"
#include "engine/text/Shaper.h"
#include "online/OnlineAvatar.h"
#include "online/OnlineNotices.h"
#include "online/UIEmoji.h"
#include "puzzle/BoardWordPayload.h"
#include "shell/BlackBG.h"

namespace {

using online::GameModeInfo;

class PeerMatchTest : public OnlineFixture {
 protected:
  GameModeInfo mode;
  // The game waits in its room, the peer joins and announces itself, the game answers.
  void Meet(const std::string& tier = "WoddenRoom", const std::string& config = "") {
    ToLobby(true);
    if (!config.empty()) core::GameManager::instance->appConfig.data = config;
    mode = Mode(tier);
    TapModeCard(tier);
    PeerJoins(mode);
    peer->SendToOthers("PlayerReady", "");
    ASSERT_TRUE(PumpUntil([this] { return ears.Count("PlayerReady") == 1; }));
  }
  // A duel against the peer, played until this game's first turn has its clock running. The
  // game is the master: it draws who begins; if the peer begins, it gets ChangeTurn.
  void StartDuelOnOurTurn() {
    ToLobby(true);
    mode = Mode("TurnBaseWoodenRoom");
    TapModeCard("TurnBaseWoodenRoom");
    PeerJoins(mode);
    peer->SendToOthers("PlayerReady", "");
    Publish(Crossword());
    ASSERT_TRUE(PumpUntil([this] { return InMatch(); }, std::chrono::seconds(20)));
    ASSERT_TRUE(PumpUntil([&] { return wpm().myTurn || ears.Count("ChangeTurn") >= 1; }, std::chrono::seconds(20)));
    if (!wpm().myTurn) peer->SendToOthers("ChangeTurn", "");
    ASSERT_TRUE(PumpUntil([&] { return wpm().myTurn && engine::Routines::IsRunning(wpm().turnTime); }));
  }
  // A crossword of the mode's board and letter count from the fixture's level: بار and باد.
  std::string Crossword(int letters = 4) {
    auto level = puzzle::LevelJson::Read(LevelOne());
    level->levelNumber = -2;
    level->boardSize = mode.boardSize;
    level->Horoof.resize(static_cast<size_t>(letters), puzzle::Harf::Dal);
    return puzzle::LevelJson::Write(*level);
  }
  void Publish(const std::string& crossword) { peer->SetRoomProperties({{"Crossword", crossword}}); }
  // The peer's word as the game would send it.
  static std::string Word(std::vector<std::pair<int, int>> cells) {
    std::string s = R"({"boardword":[)";
    for (size_t i = 0; i < cells.size(); ++i)
      s += (i ? "," : "") + std::string("[") + std::to_string(cells[i].first) + "," + std::to_string(cells[i].second) + "]";
    return s + "]}";
  }
  bool OpponentMark(int x, int y) {
    auto* t = wpm().TileAt(x, y);
    return t && t->onlineImage && t->onlineImage->activeSelf();
  }
  // The game waits in its room, the peer joins it; the race starts on the fixture's crossword.
  void StartRace() {
    Meet();
    Publish(Crossword());
    ASSERT_TRUE(PumpUntil([this] { return InMatch() && !wpm().buyBooster; }, std::chrono::seconds(20)));
  }
  // Sends one call and lets the game take it; the error lines it wrote.
  int ErrorsFrom(const std::string& name, const std::string& argument) {
    engine::LogCapture log;
    peer->SendToOthers(name, argument);
    engine::App::Step();
    engine::App::Step();
    return log.Count(engine::LogLevel::Error);
  }
  static const std::vector<std::pair<int, int>> kBar, kBad;  // the two board words' cells
};
const std::vector<std::pair<int, int>> PeerMatchTest::kBar = {{4, 1}, {3, 1}, {2, 1}};
const std::vector<std::pair<int, int>> PeerMatchTest::kBad = {{4, 1}, {4, 2}, {4, 3}};

TEST_F(PeerMatchTest, ARaceAgainstAPeerWithEveryBadMessageRefused) {
  Meet();
  EXPECT_TRUE(vl().client->IsMasterClient());
  ASSERT_TRUE(PumpUntil([&] { return peer->RoomProperties().count("Crossword") == 1; }));
  EXPECT_EQ(peer->RoomProperties().at("Crossword"), "");
  const int coins = 5000;
  Publish(Crossword());
  ASSERT_TRUE(PumpUntil([this] { return InMatch(); }, std::chrono::seconds(20)));
  EXPECT_EQ(core::GameManager::goldCoin, coins - online::OnlineWordPuzzleManager::onlineCoinFee);
  ASSERT_TRUE(PumpUntil([this] { return !wpm().buyBooster; }, std::chrono::seconds(20)));

  // Tiles outside the board, garbage, half pairs: refused whole, nothing marked.
  for (const std::string& bad : {Word({{4, 1}, {99, 1}}), Word({{-1, 0}}), std::string("{\"boardword\":[[4,\"x\"]]}"),
                                 std::string("not json"), std::string("{\"boardword\":[[4]]}"),
                                 Word({{2147483647, 2147483647}})}) {
    peer->SendToOthers("UpdateGameStatus", bad);
    engine::App::Step();
    engine::App::Step();
    EXPECT_FALSE(OpponentMark(4, 1)) << bad;
  }
  // Emoji indices outside the catalogue and texts that are no number are refused.
  int shown = emojis().shownTimes;
  for (const std::string& bad : {"-1", "16", "999999999999", "abc", "", "3.5"}) {
    peer->SendToOthers("ReciveEmoji", bad);
    engine::App::Step();
    engine::App::Step();
  }
  EXPECT_EQ(emojis().shownTimes, shown);
  peer->SendToOthers("ReciveEmoji", "10");
  ASSERT_TRUE(PumpUntil([&] { return emojis().shownTimes == shown + 1; }));
  EXPECT_TRUE(emojis().p2_balloon->activeSelf());

  // A finish the board here does not show is not believed.
  peer->SendToOthers("EndGame", "");
  engine::App::Advance(1);
  EXPECT_TRUE(InMatch());
  EXPECT_TRUE(c().lastResult.empty());

  // The peer's real words: marked, counted; then its finish ends the race as a loss.
  peer->SendToOthers("UpdateGameStatus", Word({{4, 1}, {3, 1}, {2, 1}}));
  peer->SendToOthers("UpdateGameStatus", Word({{4, 1}, {4, 2}, {4, 3}}));
  ASSERT_TRUE(PumpUntil([&] { return hud().p2_progress == 2; }));
  EXPECT_TRUE(OpponentMark(4, 3));
  peer->SendToOthers("EndGame", "");
  ASSERT_TRUE(PumpUntil([&] { return c().lastResult == "lose"; }));
  ASSERT_TRUE(PumpUntil([&] { return ears.Count("OpenWinPanel") == 1; }));
  EXPECT_EQ(core::GameManager::goldCoin, coins - online::OnlineWordPuzzleManager::onlineCoinFee);
}

TEST_F(PeerMatchTest, APeersRaceWordMustBeExactlyOneBoardWordItHasNotLit) {
  ASSERT_NO_FATAL_FAILURE(StartRace());
  std::vector<std::pair<int, int>> everyCell;
  for (int x = 0; x < mode.boardSize; ++x)
    for (int y = 0; y < mode.boardSize; ++y) everyCell.push_back({x, y});
  struct Forged {
    const char* what;
    std::vector<std::pair<int, int>> cells;
  };
  const std::vector<Forged> forged = {
      {"every cell of the board", everyCell},
      {"a word and one cell more", {{4, 1}, {3, 1}, {2, 1}, {4, 2}}},
      {"part of a word", {{4, 1}, {3, 1}}},
      {"a cell twice instead of another", {{4, 1}, {4, 1}, {2, 1}}},
      {"cells of no word", {{0, 0}, {1, 0}, {2, 0}}},
      {"nothing", {}},
  };
  for (const auto& f : forged) {
    EXPECT_EQ(ErrorsFrom("UpdateGameStatus", Word(f.cells)), 1) << f.what << ": one line per refused message";
    EXPECT_EQ(hud().p2_progress, 0) << f.what;
    EXPECT_FALSE(OpponentMark(4, 1)) << f.what;
  }
  // So the finish that would follow is not believed either.
  peer->SendToOthers("EndGame", "");
  engine::App::Advance(1);
  EXPECT_TRUE(InMatch());
  EXPECT_TRUE(c().lastResult.empty());
  // A real word counts once; sent again it is refused.
  EXPECT_EQ(ErrorsFrom("UpdateGameStatus", Word({{2, 1}, {3, 1}, {4, 1}})), 0) << "the cells in any order";
  EXPECT_EQ(hud().p2_progress, 1);
  EXPECT_EQ(ErrorsFrom("UpdateGameStatus", Word(kBar)), 1);
  EXPECT_EQ(hud().p2_progress, 1);
}

TEST_F(PeerMatchTest, AFloodOfCellsIsOneLogLineAndAnOversizeCallIsRefusedUnread) {
  ASSERT_NO_FATAL_FAILURE(StartRace());
  // Within the size a call may have: many cells, none of them a word's.
  std::vector<std::pair<int, int>> many(300, {0, 0});
  engine::LogCapture log;
  EXPECT_EQ(ErrorsFrom("UpdateGameStatus", Word(many)), 1);
  EXPECT_EQ(log.All().find(Word(many)), std::string::npos) << "the line repeats the whole message";
  // 3,000 empty cells, and a megabyte: refused before they are read, one short line each.
  for (size_t cells : {3000u, 170000u}) {
    std::vector<std::pair<int, int>> flood(cells, {0, 0});
    const std::string text = Word(flood);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ErrorsFrom("UpdateGameStatus", text), 1) << text.size() << " bytes";
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100)) << text.size() << " bytes";
  }
  EXPECT_LT(log.All().size(), 12000u) << "the log repeats what the peer sent";
  EXPECT_EQ(hud().p2_progress, 0);
  EXPECT_TRUE(InMatch());
}

TEST_F(PeerMatchTest, ARaceWonHereIsAWinWhateverVerdictThePeerSends) {
  ASSERT_NO_FATAL_FAILURE(StartRace());
  ASSERT_EQ(Enter({puzzle::Harf::Beh, puzzle::Harf::Alef, puzzle::Harf::Reh}), puzzle::WordType::Correct);
  ASSERT_TRUE(PumpUntil([&] { return wpm().wordType == puzzle::WordType::None; }));
  ASSERT_EQ(Enter({puzzle::Harf::Beh, puzzle::Harf::Alef, puzzle::Harf::Dal}), puzzle::WordType::Correct);
  ASSERT_TRUE(PumpUntil([&] { return ears.Count("EndGame") == 1; }));
  // A loss, a draw, a loss again: refused, logged once.
  engine::LogCapture log;
  for (const char* v : {"OpenLosePanel", "OpenEvenPanel", "OpenLosePanel"}) peer->SendToOthers(v, "");
  engine::App::Advance(1);
  EXPECT_TRUE(c().lastResult.empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.All();
  // Nor does the peer's finish after this one's make it a draw: its marks cover nothing here.
  peer->SendToOthers("EndGame", "");
  engine::App::Advance(1);
  EXPECT_TRUE(c().lastResult.empty());
  // The win panel: the challenge caption a challenge left on is hidden, the bird cheers.
  ASSERT_NE(wpm().ChallengeText_Obj, nullptr);
  wpm().ChallengeText_Obj->SetActive(true);
  peer->SendToOthers("OpenWinPanel", "");
  ASSERT_TRUE(PumpUntil([&] { return c().lastResult == "win"; }));
  EXPECT_FALSE(wpm().ChallengeText_Obj->activeSelf());
  EXPECT_TRUE(PumpUntil([&] { return wpm().birdAniamton && wpm().birdAniamton->currentStateName() == "Win"; }, std::chrono::seconds(10)));
}

TEST_F(PeerMatchTest, ARaceBothSidesFinishAtOnceIsADrawWithTheStakeBack) {
  ASSERT_NO_FATAL_FAILURE(StartRace());
  const int coins = core::GameManager::goldCoin;
  ASSERT_EQ(Enter({puzzle::Harf::Beh, puzzle::Harf::Alef, puzzle::Harf::Reh}), puzzle::WordType::Correct);
  ASSERT_TRUE(PumpUntil([&] { return wpm().wordType == puzzle::WordType::None; }));
  ASSERT_EQ(Enter({puzzle::Harf::Beh, puzzle::Harf::Alef, puzzle::Harf::Dal}), puzzle::WordType::Correct);
  ASSERT_TRUE(PumpUntil([&] { return ears.Count("EndGame") == 1; }));
  // The peer's last words and its finish were on the way when this side's EndGame went out.
  peer->SendToOthers("UpdateGameStatus", Word(kBar));
  peer->SendToOthers("UpdateGameStatus", Word(kBad));
  peer->SendToOthers("EndGame", "");
  ASSERT_TRUE(PumpUntil([&] { return c().lastResult == "even"; }, std::chrono::seconds(10))) << c().lastResult;
  EXPECT_EQ(core::GameManager::goldCoin, coins + online::OnlineWordPuzzleManager::onlineCoinFee);
}

TEST_F(PeerMatchTest, ADuelFinishedHereTakesItsResultFromTheScoresHere) {
  ASSERT_NO_FATAL_FAILURE(StartDuelOnOurTurn());
  ASSERT_EQ(Enter({puzzle::Harf::Beh, puzzle::Harf::Alef, puzzle::Harf::Reh}), puzzle::WordType::Correct);
  ASSERT_TRUE(PumpUntil([&] { return ears.Count("ChangeTurn") >= 1 && !wpm().myTurn; }, std::chrono::seconds(10)));
  peer->SendToOthers("ChangeTurn", "");
  ASSERT_TRUE(PumpUntil([&] { return wpm().myTurn && wpm().wordType == puzzle::WordType::None; }, std::chrono::seconds(10)));
  ASSERT_EQ(Enter({puzzle::Harf::Beh, puzzle::Harf::Alef, puzzle::Harf::Dal}), puzzle::WordType::Correct);
  ASSERT_TRUE(PumpUntil([&] { return ears.Count("EndGame") == 1; }, std::chrono::seconds(10)));
  ASSERT_TRUE(PumpUntil([&] { return !engine::Routines::IsRunning(wpm().calculateScore); }));
  ASSERT_GT(online::UI_OnlineGame::p1_score(), 0);
  ASSERT_EQ(online::UI_OnlineGame::p2_score(), 0);
  // The judge says this side lost: the scores here say it won.
  engine::LogCapture log;
  peer->SendToOthers("OpenLosePanel", "");
  peer->SendToOthers("OpenLosePanel", "");
  ASSERT_TRUE(PumpUntil([&] { return !c().lastResult.empty(); }));
  EXPECT_EQ(c().lastResult, "win");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.All();
}

TEST_F(PeerMatchTest, ADuelWordCountsOnlyInThePeersTurnAndOnlyForTilesNewlyLit) {
  ASSERT_NO_FATAL_FAILURE(StartDuelOnOurTurn());
  // In this side's turn: a real word, and 200 copies of an empty cell.
  EXPECT_EQ(ErrorsFrom("UpdateGameStatus", Word(kBad)), 1);
  EXPECT_EQ(ErrorsFrom("UpdateGameStatus", Word(std::vector<std::pair<int, int>>(200, {0, 0}))), 1);
  engine::App::Advance(2);
  EXPECT_EQ(online::UI_OnlineGame::p2_score(), 0);
  EXPECT_TRUE(wpm().myTurn);
  // This side lights بار; its points fly from the word's tile to this side's badge; the turn
  // goes to the peer.
  ASSERT_EQ(Enter({puzzle::Harf::Beh, puzzle::Harf::Alef, puzzle::Harf::Reh}), puzzle::WordType::Correct);
  engine::GameObject& shine = hud().scoreShine->gameObject();
  const engine::Vec2 badge = hud().player1Color->position();
  auto away = [&] {
    engine::Vec2 d = shine.position() - badge;
    return std::sqrt(d.x * d.x + d.y * d.y);
  };
  ASSERT_TRUE(PumpUntil([&] { return shine.activeSelf(); }, std::chrono::seconds(10)));
  const float first = away();
  float last = first;
  for (int i = 0; i < 600 && shine.activeSelf(); ++i) {
    last = away();
    engine::App::Step();
  }
  EXPECT_GT(first, 50.0f);
  EXPECT_LT(last, 0.25f * first) << "the points stayed on their tile";
  ASSERT_TRUE(PumpUntil([&] { return ears.Count("ChangeTurn") >= 1 && !wpm().myTurn; }, std::chrono::seconds(10)));
  // In the peer's turn: بار again is refused; باد scores its two new tiles only (the item's
  // bonus when it stood on one of them).
  EXPECT_EQ(ErrorsFrom("UpdateGameStatus", Word(kBar)), 1);
  EXPECT_EQ(ErrorsFrom("UpdateGameStatus", Word(kBad)), 0);
  ASSERT_TRUE(PumpUntil([&] { return online::UI_OnlineGame::p2_score() > 0; }, std::chrono::seconds(10)));
  ASSERT_TRUE(PumpUntil([&] { return !engine::Routines::IsRunning(wpm().calculateScore); }));
  const int theirs = online::UI_OnlineGame::p2_score();
  EXPECT_TRUE(theirs == 10 || theirs == 20) << theirs;
}

TEST_F(PeerMatchTest, TheLocalPlayerWinsTheRaceAndTheWinNeedsTheLocalFinish) {
  Meet();
  const int magic = 1000;
  // A win announced before this client finished is refused.
  peer->SendToOthers("OpenWinPanel", "");
  Publish(Crossword());
  ASSERT_TRUE(PumpUntil([this] { return InMatch() && !wpm().buyBooster; }, std::chrono::seconds(20)));
  EXPECT_TRUE(c().lastResult.empty());
  ASSERT_EQ(Enter({puzzle::Harf::Beh, puzzle::Harf::Alef, puzzle::Harf::Reh}), puzzle::WordType::Correct);
  ASSERT_TRUE(PumpUntil([&] { return wpm().wordType == puzzle::WordType::None; }));
  ASSERT_EQ(Enter({puzzle::Harf::Beh, puzzle::Harf::Alef, puzzle::Harf::Dal}), puzzle::WordType::Correct);
  ASSERT_TRUE(PumpUntil([&] { return ears.Count("EndGame") == 1; }));
  // Each lit word went to the peer as tile pairs.
  int words = 0;
  for (const auto& call : ears.calls) words += call.rfind("UpdateGameStatus:", 0) == 0;
  EXPECT_EQ(words, 2);
  EXPECT_EQ(peer->RoomProperties().at("Crossword"), "");
  peer->SendToOthers("OpenWinPanel", "");
  ASSERT_TRUE(PumpUntil([&] { return c().lastResult == "win"; }));
  EXPECT_EQ(core::GameManager::magic, magic + Mode("WoddenRoom").reward());
  // Then the rematch panel: the peer is still there.
  ASSERT_TRUE(PumpUntil([&] { return LobbyOpen() && panel().rematchBtn->activeSelf(); }, std::chrono::seconds(10)));
  // A rematch: asked here, accepted by the peer, who makes the new crossword; the stake is
  // paid again and a second race starts in the same room.
  const int coins = core::GameManager::goldCoin;
  Tap(panel().rematchBtn);
  ASSERT_TRUE(PumpUntil([&] { return ears.Count("RematchChat") == 1 && ears.Count("PlayerReady") >= 2; }));
  peer->SendToOthers("PlayerReady", "");
  Publish(Crossword());
  ASSERT_TRUE(PumpUntil([this] { return InMatch() && !wpm().buyBooster; }, std::chrono::seconds(20)));
  EXPECT_TRUE(c().lastResult.empty());
  EXPECT_EQ(core::GameManager::goldCoin, coins - online::OnlineWordPuzzleManager::onlineCoinFee);
  ASSERT_EQ(Enter({puzzle::Harf::Beh, puzzle::Harf::Alef, puzzle::Harf::Reh}), puzzle::WordType::Correct);
  ASSERT_TRUE(PumpUntil([&] { return wpm().wordType == puzzle::WordType::None; }));
  ASSERT_EQ(Enter({puzzle::Harf::Beh, puzzle::Harf::Alef, puzzle::Harf::Dal}), puzzle::WordType::Correct);
  ASSERT_TRUE(PumpUntil([&] { return ears.Count("EndGame") == 2; }));
}

TEST_F(PeerMatchTest, WithTheRemoteSwitchOffAMatchIsPlayedAgainstTheComputerWithoutARoom) {
  // A player waits in a room of the mode, but the remote configuration says "connection" off.
  ToMainMenuFast();
  UseScriptedPeer();
  mode = Mode("WoddenRoom");
  peer->CreateRoom(mode.maxPlayer,
                   {{"game_mode", mode.gameType}, {"level_mode", mode.modeName},
                    {"gameVersion", core::GameManager::instance->online_version}},
                   online::OnlineVorlenLuncher::LobbyNames());
  ASSERT_TRUE(PumpUntil([this] { return ears.joined == 1; }));
  core::GameManager::instance->appConfig.data = R"({"connection":false})";
  Tap(&shell::UIManager::instance->onlineBtnButton->gameObject());
  ASSERT_TRUE(PumpUntil([this] { return LobbyOpen() && panel().selectGamePanel->activeSelf(); }));
  TapModeCard("WoddenRoom");
  ASSERT_TRUE(PumpUntil([this] { return InMatch(); }, std::chrono::seconds(30)));
  EXPECT_FALSE(c().connection);
  EXPECT_TRUE(c().ai_Player);
  EXPECT_FALSE(vl().client->InRoom());
  EXPECT_EQ(peer->PlayerCount(), 1) << "nobody joined the waiting player";
}

// --realtime plays through the server (ForceConnection, as above) unless the stored remote
// switch is off, and its help says so.
TEST(RealtimeOptionTest, TheHelpOfRealtimeSaysAStoredSwitchOffStillWins) {
  const std::string usage = app::Usage();
  const size_t at = usage.find("  --realtime URL");
  ASSERT_NE(at, std::string::npos);
  const std::string text = usage.substr(at, usage.find("\n  --", at + 1) - at);
  EXPECT_NE(text.find("unless the remote switch \"connection\" is false"), std::string::npos) << text;
  std::string error;
  auto options = app::ParseOptions({"--realtime", "nats://127.0.0.1:4222"}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->realtime, "nats://127.0.0.1:4222");
}

TEST_F(PeerMatchTest, AnUnplayableCrosswordIsRefusedAndANewOneAskedFor) {
  Meet();
  // A word the wheel cannot spell (the wheel lost its Reh), and a wrong letter count.
  auto level = puzzle::LevelJson::Read(LevelOne());
  level->Horoof = {puzzle::Harf::Beh, puzzle::Harf::Alef, puzzle::Harf::Dal, puzzle::Harf::Dal};
  Publish(puzzle::LevelJson::Write(*level));
  ASSERT_TRUE(PumpUntil([&] { return ears.Count("RequestCrossword") == 1; }));
  EXPECT_FALSE(InMatch());
  Publish(Crossword(5));
  ASSERT_TRUE(PumpUntil([&] { return ears.Count("RequestCrossword") == 2; }));
  EXPECT_FALSE(InMatch());
  Publish("{\"levelNumber\":");
  ASSERT_TRUE(PumpUntil([&] { return ears.Count("RequestCrossword") == 3; }));
  // A board of another size than the mode's (its words fit both).
  level = puzzle::LevelJson::Read(Crossword());
  level->boardSize = mode.boardSize + 1;
  Publish(puzzle::LevelJson::Write(*level));
  ASSERT_TRUE(PumpUntil([&] { return ears.Count("RequestCrossword") == 4; }));
  EXPECT_FALSE(InMatch());
  Publish(Crossword());
  ASSERT_TRUE(PumpUntil([this] { return InMatch(); }, std::chrono::seconds(20)));
}

TEST_F(PeerMatchTest, TheCrosswordMakerAnswersFiveRequestsEveryMatchNotFiveInTheAppsLife) {
  ToLobby(true);
  mode = Mode("WoddenRoom");
  auto hostRoom = [this] {
    const int joined = ears.joined;
    peer->CreateRoom(mode.maxPlayer,
                     {{"game_mode", mode.gameType}, {"level_mode", mode.modeName},
                      {"gameVersion", core::GameManager::instance->online_version}},
                     online::OnlineVorlenLuncher::LobbyNames());
    return PumpUntil([&] { return ears.joined == joined + 1; });
  };
  auto published = [this] {
    auto it = peer->RoomProperties().find("Crossword");
    return it != peer->RoomProperties().end() && !it->second.empty();
  };
  auto ask = [&] {
    Publish("");
    peer->SendToOthers("RequestCrossword", "");
    return PumpUntil(published, std::chrono::seconds(20));
  };
  // The game joins the peer's room: it makes the crossword, and makes it again when asked.
  ASSERT_TRUE(hostRoom());
  TapModeCard("WoddenRoom");
  ASSERT_TRUE(PumpUntil([this] { return vl().client->InRoom() && ears.Count("PlayerReady") == 1; }));
  ASSERT_TRUE(PumpUntil(published, std::chrono::seconds(20)));
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(ask()) << i;
  Publish("");
  peer->SendToOthers("RequestCrossword", "");
  engine::App::Advance(3);
  EXPECT_FALSE(published()) << "a sixth request in one set-up is not answered";
  // The next match set-up in another room answers again.
  Tap(panel().leaveBtn);
  ASSERT_TRUE(PumpUntil([this] { return !vl().client->InRoom(); }));
  peer->LeaveRoom();
  ASSERT_TRUE(PumpUntil([this] { return ears.left == 1; }));
  ASSERT_TRUE(PumpUntil([this] { return panel().selectGamePanel->activeInHierarchy(); }));
  ASSERT_TRUE(hostRoom());
  TapModeCard("WoddenRoom");
  ASSERT_TRUE(PumpUntil([this] { return vl().client->InRoom() && ears.Count("PlayerReady") == 2; }));
  ASSERT_TRUE(PumpUntil(published, std::chrono::seconds(20)));
  EXPECT_TRUE(ask());
}

TEST_F(PeerMatchTest, AJoinerInTheRoomBeforeTheComputerComesIsTheOpponent) {
  ToLobby(true);
  mode = Mode("WoddenRoom");
  TapModeCard("WoddenRoom");
  PeerJoins(mode);
  // The computer's wait (one to two seconds here) runs out before the joiner's PlayerReady.
  engine::App::Advance(3);
  EXPECT_FALSE(c().ai_Player) << "a player is in the room";
  EXPECT_TRUE(vl().client->IsOpen());
  peer->SendToOthers("PlayerReady", "");
  ASSERT_TRUE(PumpUntil([this] { return ears.Count("PlayerReady") == 1; }));
  Publish(Crossword());
  ASSERT_TRUE(PumpUntil([this] { return InMatch(); }, std::chrono::seconds(20)));
  EXPECT_FALSE(c().ai_Player);
}

TEST_F(PeerMatchTest, APeerLeavingMidMatchGivesTheWinAndNoPayBack) {
  Meet("SilverRoom", R"({"pay_back":1})");
  const int magic = 1000;
  Publish(Crossword(5));  // Silver has five letters
  ASSERT_TRUE(PumpUntil([this] { return InMatch(); }, std::chrono::seconds(20)));
  ASSERT_EQ(core::GameManager::magic, magic - mode.cost());
  peer->LeaveRoom();
  ASSERT_TRUE(PumpUntil([&] { return c().lastResult == "win"; }));
  engine::App::Advance(30);
  EXPECT_EQ(core::GameManager::magic, magic - mode.cost() + mode.reward());
  EXPECT_EQ(c().matchesEnded, 1);
}

TEST_F(PeerMatchTest, ADuelScoresEachWordAndAVerdictBeforeTheEndIsRefused) {
  ASSERT_NO_FATAL_FAILURE(StartDuelOnOurTurn());
  ASSERT_EQ(Enter({puzzle::Harf::Beh, puzzle::Harf::Alef, puzzle::Harf::Reh}), puzzle::WordType::Correct);
  ASSERT_TRUE(PumpUntil([&] { return online::UI_OnlineGame::p1_score() > 0 && !wpm().myTurn; }, std::chrono::seconds(10)));
  const int first = online::UI_OnlineGame::p1_score();
  EXPECT_TRUE(first == 15 || first == 25) << first;  // three new tiles, first of a streak (+10 on the item)
  ASSERT_TRUE(PumpUntil([&] { return ears.Count("ChangeTurn") >= 1; }));
  // The peer's word on the other cells: scored for the opponent here.
  peer->SendToOthers("UpdateGameStatus", Word({{4, 1}, {4, 2}, {4, 3}}));
  ASSERT_TRUE(PumpUntil([&] { return online::UI_OnlineGame::p2_score() > 0; }, std::chrono::seconds(10)));
  EXPECT_EQ(online::UI_OnlineGame::p2_score() % 5, 0);
  // A verdict out of turn (this client did not finish) ends nothing.
  for (const char* v : {"OpenLosePanel", "OpenWinPanel", "OpenEvenPanel"}) peer->SendToOthers(v, "");
  engine::App::Advance(1);
  EXPECT_TRUE(c().lastResult.empty());
  EXPECT_TRUE(InMatch());
}

// A peer that never hands the turn back (gone silent, stuck, or its calls lost) cannot hold
// the duel: once its clock has run out here and a grace has passed, the duel ends on this
// board's scores and the verdict is sent.
TEST_F(PeerMatchTest, APeerThatNeverHandsTheTurnBackLosesTheDuelToTheScoresHere) {
  ASSERT_NO_FATAL_FAILURE(StartDuelOnOurTurn());
  ASSERT_EQ(Enter({puzzle::Harf::Beh, puzzle::Harf::Alef, puzzle::Harf::Reh}), puzzle::WordType::Correct);
  ASSERT_TRUE(PumpUntil([&] { return online::UI_OnlineGame::p1_score() > 0 && !wpm().myTurn; }, std::chrono::seconds(10)));
  // The peer's clock runs out here; its ChangeTurn is still awaited for the grace.
  engine::App::Advance(c().gameModeInfo.turnTime + 1.0);
  EXPECT_TRUE(c().lastResult.empty());
  EXPECT_TRUE(InMatch());
  engine::App::Advance(c().turnGraceSeconds);
  ASSERT_TRUE(PumpUntil([&] { return !c().lastResult.empty(); }));
  EXPECT_EQ(c().lastResult, "win");
  EXPECT_TRUE(PumpUntil([&] { return ears.Count("OpenLosePanel") == 1; }));
}

TEST_F(PeerMatchTest, AClockRunningOutDuringTheLastWordHandsTheTurnOverOnceAfterThatWord) {
  ASSERT_NO_FATAL_FAILURE(StartDuelOnOurTurn());
  const int passes = ears.Count("ChangeTurn");
  const size_t heard = ears.calls.size();
  ASSERT_EQ(Enter({puzzle::Harf::Beh, puzzle::Harf::Alef, puzzle::Harf::Reh}), puzzle::WordType::Correct);
  // The clock runs out while the word's tiles are still landing.
  wpm().turnTimer = 0.1f;
  ASSERT_TRUE(PumpUntil([&] { return ears.Count("ChangeTurn") > passes; }, std::chrono::seconds(10)));
  engine::App::Advance(3);
  EXPECT_EQ(ears.Count("ChangeTurn"), passes + 1) << "one hand-over per turn";
  std::vector<std::string> after(ears.calls.begin() + static_cast<long>(heard), ears.calls.end());
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(after.front().rfind("UpdateGameStatus:", 0), 0u) << "the word goes before the turn";
  EXPECT_EQ(after.back(), "ChangeTurn");
  // The word was entered in the turn: scored as the first of its streak, whatever the clock did.
  const int first = online::UI_OnlineGame::p1_score();
  EXPECT_TRUE(first == 15 || first == 25) << first;
  EXPECT_FALSE(wpm().myTurn);
}

TEST_F(PeerMatchTest, APeerWhoseBoardStartsFirstHandsItsTurnBeforeThisBoardStartsAndTheTurnStillComes) {
  // The peer made the room and is its master: it draws who begins, and draws the game.
  ToLobby(true);
  mode = Mode("TurnBaseWoodenRoom");
  peer->CreateRoom(mode.maxPlayer,
                   {{"game_mode", mode.gameType}, {"level_mode", mode.modeName},
                    {"gameVersion", core::GameManager::instance->online_version}},
                   online::OnlineVorlenLuncher::LobbyNames());
  ASSERT_TRUE(PumpUntil([this] { return ears.joined == 1; }));
  TapModeCard("TurnBaseWoodenRoom");
  ASSERT_TRUE(PumpUntil([this] { return vl().client->InRoom() && ears.Count("PlayerReady") == 1; }));
  EXPECT_FALSE(vl().client->IsMasterClient());
  // Its board is up and its set-up done before this one starts.
  peer->SendToOthers("ChangeTurn", "");
  engine::App::Step();
  engine::App::Step();
  EXPECT_FALSE(InMatch());
  peer->SendToOthers("PlayerReady", "");
  ASSERT_TRUE(PumpUntil([this] { return InMatch(); }, std::chrono::seconds(20)));
  ASSERT_TRUE(PumpUntil([&] { return wpm().myTurn && engine::Routines::IsRunning(wpm().turnTime); }, std::chrono::seconds(20)));
  // The game made this match's crossword: one of its words, scored for this side.
  ASSERT_TRUE(TryOneWord());
  ASSERT_TRUE(PumpUntil([&] { return online::UI_OnlineGame::p1_score() > 0; }, std::chrono::seconds(10)));
  EXPECT_TRUE(PumpUntil([&] {
    return std::any_of(ears.calls.begin(), ears.calls.end(), [](const std::string& call) { return call.rfind("UpdateGameStatus:", 0) == 0; });
  }));
}

TEST_F(PeerMatchTest, AnEmojiBoughtWithMagicInTheLobbyIsOfferedInTheMatchAndReachesThePeer) {
  ToLobby(true);
  auto& em = emojis();
  // The lobby's emoji shop: the first tile's emoji, paid in magic.
  engine::GameObject* shopButton = panel().selectGamePanel->parent()->Find("EmojiShopButton");
  ASSERT_NE(shopButton, nullptr);
  Tap(shopButton);
  ASSERT_FALSE(em.lobbyEmoji.empty());
  online::UIEmoji* tile = em.lobbyEmoji.front();
  ASSERT_TRUE(tile->buyBtn->activeInHierarchy());
  const int index = tile->index, price = em.emojis[static_cast<size_t>(index)].price;
  ASSERT_FALSE(em.emojis[static_cast<size_t>(index)].isActive);
  const int magic = core::GameManager::magic;
  Tap(tile->buyBtn);
  engine::App::Step();
  EXPECT_TRUE(em.emojis[static_cast<size_t>(index)].isActive);
  EXPECT_EQ(core::GameManager::magic, magic - price);
  EXPECT_NE(engine::Prefs::GetString("emojis", "").find(std::to_string(index)), std::string::npos);
  Tap(shopButton);

  mode = Mode("WoddenRoom");
  TapModeCard("WoddenRoom");
  PeerJoins(mode);
  peer->SendToOthers("PlayerReady", "");
  ASSERT_TRUE(PumpUntil([&] { return peer->RoomProperties().count("Crossword") == 1; }));
  Publish(Crossword());
  ASSERT_TRUE(PumpUntil([this] { return InMatch() && !wpm().buyBooster; }, std::chrono::seconds(20)));
  // The picker offers it in a cell of its own, inside the screen.
  Tap(em.chatObj);
  engine::App::Step();
  ASSERT_TRUE(em.p1_emojiGrid->activeInHierarchy());
  engine::GameObject* bought = &em.p1_previewEmojis[static_cast<size_t>(index)]->gameObject();
  ASSERT_TRUE(bought->activeInHierarchy());
  for (auto* other : em.p1_previewEmojis)
    if (&other->gameObject() != bought && other->gameObject().activeInHierarchy())
      EXPECT_FALSE(other->gameObject().position().x == bought->position().x &&
                   other->gameObject().position().y == bought->position().y)
          << "two emojis in one cell";
  EXPECT_LT(std::abs(bought->position().x), 360.0f);
  Tap(bought);
  ASSERT_TRUE(PumpUntil([&] { return ears.Count("ReciveEmoji:" + std::to_string(index)) == 1; }));
  EXPECT_TRUE(em.p1_balloon->activeSelf());
}

TEST_F(PeerMatchTest, TheComputerPlaysTheSelectedCharacterAndLeavesARematchOneTimeInTwo) {
  ToLobby();
  auto* characters = economy::CharacterManager::instance;
  ASSERT_GE(characters->characters.size(), 2u);
  ASSERT_TRUE(characters->SelectCharacter(characters->characters[1]->characterName));
  // An older stored look names the first character.
  engine::Prefs::SetString("cosmetics", R"({"equipped":{"equipped":[[0]],"selected_char":0}})");
  auto look = engine::Json::parse(panel().CreateCosmeticForAI());
  EXPECT_EQ(look["equipped"]["selected_char"], 1);
  EXPECT_EQ(look["equipped"]["equipped"][0][0], 1);
  int leaves = 0;
  const int draws = 4000;
  for (int i = 0; i < draws; ++i) leaves += panel().AILeavesRematch();
  EXPECT_NEAR(leaves / static_cast<double>(draws), 0.5, 0.04);
}

TEST_F(PeerMatchTest, TheEmojiShopShowsThePricesOfTheRemoteConfigurationAsItIsWhenItOpens) {
  // Through the lobby's emoji button and through the main menu's shop page.
  for (bool lobby : {true, false}) {
    SCOPED_TRACE(lobby ? "the lobby" : "the shop page");
    ToMainMenuFast();
    // The remote configuration arrives after the scene was built.
    const int base = lobby ? 70 : 40;
    std::string costs = "[";
    for (size_t i = 0; i < emojis().emojis.size(); ++i) costs += (i ? "," : "") + std::to_string(base + i);
    core::GameManager::instance->appConfig.data = R"({"emojis_costs":")" + costs + "]\"}";
    if (lobby) {
      Tap(&shell::UIManager::instance->onlineBtnButton->gameObject());
      ASSERT_TRUE(PumpUntil([this] { return LobbyOpen() && panel().selectGamePanel->activeSelf(); }));
      engine::GameObject* shopButton = panel().selectGamePanel->parent()->Find("EmojiShopButton");
      ASSERT_NE(shopButton, nullptr);
      Tap(shopButton);
    } else {
      engine::GameObject* tab = FindActive("ShopTab");
      ASSERT_NE(tab, nullptr);
      Tap(tab);
      engine::App::Advance(1);
    }
    ASSERT_FALSE(emojis().shopEmoji.empty());
    online::UIEmoji* tile = emojis().shopEmoji.front();
    EXPECT_EQ(emojis().emojis[static_cast<size_t>(tile->index)].price, base + tile->index);
    EXPECT_NE(tile->costLbl->text().find(std::to_string(base + tile->index)), std::string::npos) << tile->costLbl->text();
  }
}

TEST_F(PeerMatchTest, BothCharactersAreDressedAndThePeersLookIsCheckedPieceByPiece) {
  ToLobby(true);
  // The peer wears the second character with two of its pieces, one of the first character's,
  // and indices outside the catalogue.
  auto* characters = economy::CharacterManager::instance;
  auto* wardrobe = economy::CosmeticManager::instance;
  ASSERT_NE(characters, nullptr);
  ASSERT_NE(wardrobe, nullptr);
  ASSERT_GE(characters->characters.size(), 2u);
  const std::string second = characters->characters[1]->characterName;
  std::vector<int> own, foreign;
  for (size_t i = 0; i < wardrobe->cosmetics.size(); ++i)
    (wardrobe->cosmetics[i].classType == second ? own : foreign).push_back(static_cast<int>(i));
  ASSERT_GE(own.size(), 2u);
  ASSERT_FALSE(foreign.empty());
  // Two pieces of different slots of the second character.
  int hat = own[0], other = -1;
  for (int i : own)
    if (wardrobe->cosmetics[static_cast<size_t>(i)].type != wardrobe->cosmetics[static_cast<size_t>(hat)].type) other = i;
  ASSERT_GE(other, 0);
  const std::string look = R"({"equipped":{"equipped":[[1,)" + std::to_string(hat) + "," + std::to_string(other) + "," +
                           std::to_string(foreign[0]) + R"(,999,-3]],"selected_char":1}})";

  peer->SetLocalProperties({{"gameVersion", core::GameManager::instance->online_version}, {"cosmetic", look}});
  mode = Mode("WoddenRoom");
  TapModeCard("WoddenRoom");
  // The player's own character stands on the versus panel at once, dressed as stored.
  online::OnlineAvatar* mine = panel().p1Character;
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->shown(), characters->SelectedIndex());
  EXPECT_EQ(panel().p2Character->shown(), -1);
  PeerJoins(mode);
  peer->SendToOthers("PlayerReady", "");
  ASSERT_TRUE(PumpUntil([this] { return panel().p2Character->shown() >= 0; }, std::chrono::seconds(10)));
  for (online::OnlineAvatar* avatar : {panel().p2Character, hud().p2Character}) {
    ASSERT_EQ(avatar->shown(), 1);
    economy::Character* v = avatar->view(1);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->gameObject().activeSelf());
    EXPECT_FALSE(avatar->view(0)->gameObject().activeSelf());
    for (int worn : {hat, other}) {
      const auto* piece = v->Piece(wardrobe->cosmetics[static_cast<size_t>(worn)].cosmeticName);
      ASSERT_NE(piece, nullptr) << worn;
      EXPECT_TRUE(piece->cosmeticObj && piece->cosmeticObj->activeSelf()) << worn;
    }
    EXPECT_EQ(v->Piece(wardrobe->cosmetics[static_cast<size_t>(foreign[0])].cosmeticName), nullptr);
  }
  EXPECT_EQ(hud().p1Character->shown(), characters->SelectedIndex());

  // Looks a peer may send that select no character of this game: nobody is shown.
  for (const std::string& bad : {std::string(R"({"equipped":{"equipped":[[7,1]],"selected_char":7}})"),
                                 std::string(R"({"equipped":{"equipped":[[0,1]],"selected_char":1}})"),
                                 std::string(R"({"equipped":{"equipped":[[-1]],"selected_char":-1}})"),
                                 std::string("not json"), std::string(R"({"equipped":5})")}) {
    std::string error;
    EXPECT_EQ(panel().p2Character->Dress(bad, error), -1) << bad;
    EXPECT_FALSE(error.empty()) << bad;
    EXPECT_FALSE(panel().p2Character->view(0)->gameObject().activeSelf()) << bad;
    EXPECT_FALSE(panel().p2Character->view(1)->gameObject().activeSelf()) << bad;
  }
}

TEST_F(PeerMatchTest, AWonMatchMovesTheChallengeStepOfItsTierAndEarnsTheTiersGiftHallPoints) {
  // The backend runs a challenge whose first step asks for one win in the wooden room, and a
  // gift hall whose points table gives that room 7 points.
  UseLocalBackend();
  const long long now = std::time(nullptr);
  auto step = [](const std::string& item, const std::string& count, const std::string& reward) {
    return engine::Json{{"name", "step"}, {"description", "win"}, {"price", ""},
                        {"rewards", {{{"item", reward}, {"item_count", "30"}}}},
                        {"win_conditions", {{{"item", item}, {"item_count", count}}}}};
  };
  auto event = [&](const std::string& type, const std::string& uid, engine::Json steps) {
    return engine::Json{{"type", type}, {"uid", uid}, {"name", uid}, {"description", "d"}, {"price", "100"},
                        {"start_date", now - 86400}, {"end_date", now + 3 * 86400}, {"steps", std::move(steps)}};
  };
  engine::Json events = engine::Json::array(
      {event("challenge", "c-online", engine::Json::array({step("WoddenRoom", "1", "coin"), step("hint", "2", "magic")})),
       event("gift_hall", "gh-online", engine::Json::array({step("point", "5", "coin"), step("point", "50", "coin")}))});
  backendStore->SetConfig("data", engine::Json{{"challenges", {{"challenges", events}}},
                                               {"points", {{{"id", "WoddenRoom"}, {"amount", 7}}}}}
                                      .dump());
  Meet();
  auto* cm = competitions::ChallengeManager::instance;
  ASSERT_NE(cm, nullptr);
  ASSERT_EQ(cm->challengeIndex, 0);
  ASSERT_EQ(cm->winConditions, std::vector<std::string>{"WoddenRoom"});
  Publish(Crossword());
  ASSERT_TRUE(PumpUntil([this] { return InMatch() && !wpm().buyBooster; }, std::chrono::seconds(20)));
  ASSERT_EQ(Enter({puzzle::Harf::Beh, puzzle::Harf::Alef, puzzle::Harf::Reh}), puzzle::WordType::Correct);
  ASSERT_TRUE(PumpUntil([&] { return wpm().wordType == puzzle::WordType::None; }));
  ASSERT_EQ(Enter({puzzle::Harf::Beh, puzzle::Harf::Alef, puzzle::Harf::Dal}), puzzle::WordType::Correct);
  ASSERT_TRUE(PumpUntil([&] { return ears.Count("EndGame") == 1; }));
  peer->SendToOthers("OpenWinPanel", "");
  ASSERT_TRUE(PumpUntil([&] { return c().lastResult == "win"; }));
  // The win shows its points on the badge and reaches the hall's first level.
  auto* points = cm->giftHallManager;
  ASSERT_TRUE(PumpUntil([&] { return points->getPoint->activeSelf(); }));
  EXPECT_EQ(points->pointLbl->text(), "+7");
  EXPECT_EQ(engine::Prefs::GetInt("gh_point", 0), 7);
  EXPECT_EQ(competitions::ChallengeManager::gift_hall_level(), 1);
  // Back on the main menu the challenge's step is complete and the next one is watched.
  ASSERT_TRUE(PumpUntil([&] { return competitions::ChallengeManager::challeng_level() == 1; }, std::chrono::seconds(30)));
  EXPECT_EQ(cm->winConditions, std::vector<std::string>{"hint"});
}

}  // namespace

// ---- the wait overlay: the wait for the server and the reconnection countdown ----

class OverlayTest : public PeerMatchTest {
 protected:
  static shell::UIManager& ui() { return *shell::UIManager::instance; }
  static bool Top(shell::PopupType kind) {
    return ui().popupManager->count() > 0 && ui().popupManager->topType() == kind;
  }
  // What the dark overlay says, empty when it is hidden.
  static std::string Says() {
    auto* bg = ui().blackBg;
    if (!bg || !bg->blackBgPic || !bg->blackBgPic->activeSelf() || !bg->blackBgString) return "";
    return bg->blackBgString->gameObject().activeSelf() ? bg->blackBgString->text() : "";
  }
  static std::string Shaped(const std::string& text) { return engine::text::Shape(text); }
  engine::realtime::InProcessRealtime& own() { return static_cast<engine::realtime::InProcessRealtime&>(*vl().client); }
};

// A client whose server never answers.
struct SilentServerClient : engine::realtime::InProcessRealtime {
  using InProcessRealtime::InProcessRealtime;
  void Connect() override {}
};

TEST_F(OverlayTest, TheOnlineButtonWaitsOnTheWaitOverlayUntilTheServerAnswersOrTheTimeOut) {
  ToMainMenuFast();
  UseScriptedPeer();
  auto live = std::move(vl().client);
  vl().client = std::make_unique<SilentServerClient>(service);
  vl().client->SetListener(&vl());
  engine::GameObject* button = &ui().onlineBtnButton->gameObject();
  Tap(button);
  ASSERT_TRUE(Top(shell::PopupType::ads));
  EXPECT_EQ(Says(), Shaped(online::texts::kPleaseWait));
  // The text shows: no card over it, no blur of the layer it is on.
  auto* entry = ui().popupManager->Entry(shell::PopupType::ads);
  EXPECT_FALSE(entry->popup->child(0)->activeSelf()) << "a card covers the wait text";
  EXPECT_FALSE(entry->blur);
  ui().Back();  // the back key does not take the wait away
  EXPECT_TRUE(Top(shell::PopupType::ads));
  // No answer within the time-out: the notice on the same overlay, then it closes.
  ASSERT_TRUE(RunUntil([] { return Says() == Shaped(online::texts::kNoServer); }, vl().timeOutTime + 1));
  EXPECT_TRUE(Top(shell::PopupType::ads));
  ASSERT_TRUE(RunUntil([] { return !ui().popupManager->IsOpen(shell::PopupType::ads); }, 4));
  EXPECT_EQ(Says(), "");
  engine::App::Advance(1);
  EXPECT_FALSE(LobbyOpen());
  // A server that answers: the overlay gives way to the lobby.
  vl().client->SetListener(nullptr);
  vl().client = std::move(live);
  Tap(button);
  EXPECT_TRUE(ui().popupManager->IsOpen(shell::PopupType::ads) || LobbyOpen());
  ASSERT_TRUE(PumpUntil([this] { return LobbyOpen() && panel().selectGamePanel->activeSelf(); }));
  EXPECT_FALSE(ui().popupManager->IsOpen(shell::PopupType::ads));
  EXPECT_EQ(Says(), "");
}

// The connection lost in a match: a countdown on the reconnection overlay, once a second; against
// a player the match is given up when it ends (back to the main menu, stake kept), against the
// computer the game reconnects and the match goes on.
TEST_F(OverlayTest, AConnectionLostInAMatchCountsDownOnTheReconnectionOverlay) {
  for (bool computer : {false, true}) {
    SCOPED_TRACE(computer ? "against the computer" : "against a player");
    if (computer) {
      ToLobby(true);
      core::GameManager::instance->appConfig.data = R"({"pa_def":1})";
      TapModeCard("WoddenRoom");
      ASSERT_TRUE(PumpUntil([this] { return InMatch() && !wpm().buyBooster; }, std::chrono::seconds(30)));
      ASSERT_TRUE(c().ai_Player);
    } else {
      StartRace();
    }
    vl().disconectTimeOut = 3;
    const int magic = core::GameManager::magic, coins = core::GameManager::goldCoin;
    own().SimulateConnectionLoss();
    ASSERT_TRUE(PumpUntil([] { return Top(shell::PopupType::onlineBack); }));
    EXPECT_EQ(Says(), Shaped(online::texts::Reconnecting(3)));
    ui().Back();
    EXPECT_TRUE(Top(shell::PopupType::onlineBack)) << "the back key took the countdown away";
    std::vector<std::string> seen{Says()};
    const double start = engine::Time::realtimeSinceStartup();
    if (!computer) {
      ASSERT_TRUE(RunUntil(
          [&] {
            if (Says() != seen.back()) seen.push_back(Says());
            return Says() == Shaped(online::texts::kNoServer);
          },
          5));
      EXPECT_NEAR(engine::Time::realtimeSinceStartup() - start, 3.0, 0.2);
      EXPECT_EQ(seen, (std::vector<std::string>{Shaped(online::texts::Reconnecting(3)),
                                                Shaped(online::texts::Reconnecting(2)),
                                                Shaped(online::texts::Reconnecting(1)),
                                                Shaped(online::texts::kNoServer)}));
      ASSERT_TRUE(RunUntil([] { return AtMainMenu() && !ui().popupManager->IsOpen(shell::PopupType::onlineBack); }, 5));
      EXPECT_EQ(Says(), "");
      EXPECT_FALSE(InMatch());
      EXPECT_TRUE(c().lastResult.empty()) << "a match given up has no result";
      EXPECT_EQ(core::GameManager::magic, magic);
      EXPECT_EQ(core::GameManager::goldCoin, coins);
      continue;
    }
    // The network is there: after the first second the game connects again and says so.
    core::Utils::SetConnectivityOverride([] { return true; });
    ASSERT_TRUE(RunUntil([] { return Says() == Shaped(online::texts::kReconnected); }, 3));
    EXPECT_TRUE(Top(shell::PopupType::onlineBack));
    ASSERT_TRUE(RunUntil([] { return !ui().popupManager->IsOpen(shell::PopupType::onlineBack); }, 4));
    EXPECT_EQ(Says(), "");
    EXPECT_TRUE(InMatch()) << "the match against the computer goes on";
    EXPECT_TRUE(c().lastResult.empty());
    core::Utils::SetConnectivityOverride({});
  }
}

// The name the other player sees: the stored name, else "Guest_" and the first half of the
// client id the backend gave this device ("Guest_" alone before it gave one).
TEST_F(PeerMatchTest, TheOtherPlayerSeesTheStoredNameOrAGuestNameFromTheClientId) {
  struct Case {
    const char* name;
    const char* clientId;
    const char* seen;
  };
  for (const Case& k : {Case{"Sara", "abcdef12", "Sara"}, Case{"", "abcdef12", "Guest_abcd"},
                        Case{"", "abc", "Guest_a"}, Case{"", "", "Guest_"}}) {
    SCOPED_TRACE(std::string(k.name) + "/" + k.clientId);
    engine::Prefs::SetInt("name_Fixture", 1);  // the first start's clearing of the name is behind
    engine::Prefs::SetString("name", k.name);
    engine::Prefs::SetString("client_id", k.clientId);
    ears = PeerEars{};
    ASSERT_NO_FATAL_FAILURE(Meet());
    auto others = peer->OtherPlayers();
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(others.front().nickname, k.seen);
  }
}
