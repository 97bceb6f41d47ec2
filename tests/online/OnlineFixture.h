// The whole game at the main menu with the online mode open to the player (campaign far enough,
// tutorial seen, coins and magic), and what the tests read of the online objects. A scripted
// peer can be seated: an in-process realtime client of the same service as the game's, driven
// by the test as the other player would be.
#pragma once
#include <memory>
#include <string>

#include "../puzzle_play/GameSceneCommon.h"
#include "engine/core/Prefs.h"
#include "engine/realtime/InProcessRealtime.h"
#include "engine/ui/Button.h"
#include "online/AIPlyer.h"
#include "online/EmojiManager.h"
#include "online/GameMode.h"
#include "online/GameModeInfo.h"
#include "online/OnlineScene.h"
#include "online/OnlineVorlenLuncher.h"
#include "online/OnlineWordPuzzleManager.h"
#include "online/UI_OnlineCrosswordPanel.h"
#include "online/UI_OnlineGame.h"
#include "puzzle/LevelJson.h"
#include "puzzle/TutorialManager.h"
#include "shell/PopupManager.h"
#include "shell/UIManager.h"

// What the scripted peer hears.
struct PeerEars : engine::realtime::Listener {
  int joined = 0, failed = 0, left = 0, othersLeft = 0;
  std::vector<std::string> calls;
  void OnJoinedRoom() override { ++joined; }
  void OnJoinRandomFailed(const std::string&) override { ++failed; }
  void OnLeftRoom() override { ++left; }
  void OnPlayerLeftRoom(const engine::realtime::Player&) override { ++othersLeft; }
  void OnRemoteCall(const std::string&, const std::string& name, const std::string& arg) override {
    calls.push_back(arg.empty() ? name : name + ":" + arg);
  }
  int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

class OnlineFixture : public GameSceneFixture {
 protected:
  online::OnlineWordPuzzleManager& c() { return *online::OnlineWordPuzzleManager::instance; }
  online::OnlineVorlenLuncher& vl() { return *c().vorlenLuncher; }
  online::UI_OnlineCrosswordPanel& panel() { return *c().ui_onlineCrosswordPanel; }
  online::UI_OnlineGame& hud() { return *c().ui_onlineGame; }
  online::EmojiManager& emojis() { return *c().emojiManager; }

  void SetUp() override {
    GameSceneFixture::SetUp();
    engine::Prefs::SetInt("lastLevel", 100);
    engine::Prefs::SetInt("coin", 5000);
    engine::Prefs::SetInt("magic", 1000);
    engine::Prefs::SetInt("onlineGame", 1);
  }

  // The game at the main menu, the AI quick to come and to play.
  void ToMainMenuFast() {
    ToMainMenu();
    c().min_findPlayerTimeOut = 1;
    c().max_findPlayerTimeOut = 2;
    auto& ai = *c().AI_Player;
    ai.E_realtimeTimeMaxRange = ai.M_realtimeTimeMaxRange = ai.H_realtimeTimeMaxRange = 1;
    ai.E_aiDelay = ai.M_aiDelay = ai.H_aiDelay = 0.6f;
    puzzle::TutorialManager::SetDone("onlineGame");
  }
  // Main menu, then the online button: the lobby opens.
  void ToLobby(bool withPeer = false) {
    ToMainMenuFast();
    if (withPeer) UseScriptedPeer();
    engine::ui::Button* online = shell::UIManager::instance->onlineBtnButton;
    ASSERT_NE(online, nullptr);
    ASSERT_TRUE(online->gameObject().activeInHierarchy()) << "the online button is not offered";
    Tap(&online->gameObject());
    ASSERT_TRUE(PumpUntil([this] { return LobbyOpen() && panel().selectGamePanel->activeSelf(); }));
  }

  bool LobbyOpen() { return shell::UIManager::instance->popupManager->IsOpen(shell::PopupType::OnlineGame); }
  bool InMatch() { return c().inMatch() && c().conected; }

  // The mode of that name from the shipped list.
  online::GameModeInfo Mode(const std::string& name) {
    for (const auto& m : online::GameModeInfo::ParseList(c().tempGameconfig))
      if (m.modeName == name) return m;
    ADD_FAILURE() << "no mode " << name;
    return {};
  }

  // Taps the first visible mode card of that name.
  void TapModeCard(const std::string& name) {
    for (auto* grid : {panel().realTimeGamesParent, panel().turnBaseGamesParent})
      for (int i = 0; i < grid->childCount(); ++i) {
        auto* card = grid->child(i);
        auto* mode = card->GetComponent<online::GameMode>();
        if (card->activeSelf() && mode && mode->gameModeInfo.modeName == name) {
          Tap(card);
          return;
        }
      }
    ADD_FAILURE() << "no card " << name;
  }

  static void Tap(engine::GameObject* o) { testing_frames::Tap(o); }

  // Enters a board word not lit yet by dragging its letters on the wheel; false when none is
  // left or the wheel does not take input now.
  bool TryOneWord() {
    if (!wpm().currentLevel || wpm().wordType != puzzle::WordType::None) return false;
    for (const auto& w : wpm().currentLevel->boardWords) {
      if (w->isOn) continue;
      std::vector<puzzle::Harf> letters;
      for (const auto& t : w->tiles) {
        puzzle::Harf h;
        if (!puzzle::TryParseHarf(t->text, h)) return false;
        letters.push_back(h);
      }
      return Enter(letters) == puzzle::WordType::Correct;
    }
    return false;
  }

  // ---- the scripted peer ----
  std::shared_ptr<engine::realtime::InProcessService> service;
  std::unique_ptr<engine::realtime::InProcessRealtime> peer;
  PeerEars ears;
  void UseScriptedPeer() {
    service = engine::realtime::InProcessRealtime::NewService();
    vl().client = std::make_unique<engine::realtime::InProcessRealtime>(service);
    vl().client->SetListener(&vl());
    online::ForceConnection(true);
    c().connection = true;
    peer = std::make_unique<engine::realtime::InProcessRealtime>(service);
    peer->SetListener(&ears);
    peer->SetNickname("Peer");
    peer->SetLocalProperties({{"gameVersion", core::GameManager::instance->online_version}, {"cosmetic", "{}"}});
    peer->Connect();
  }
  void TearDown() override {
    online::ForceConnection(false);
    if (online::OnlineWordPuzzleManager::instance && peer) vl().client->SetListener(nullptr);
    peer.reset();
    GameSceneFixture::TearDown();
  }
  // The peer takes the game's room (the game created it and waits).
  void PeerJoins(const online::GameModeInfo& m) {
    ASSERT_TRUE(PumpUntil([this] { return vl().client->InRoom(); }));
    peer->JoinRandomRoom({{"game_mode", m.gameType}, {"level_mode", m.modeName},
                          {"gameVersion", core::GameManager::instance->online_version}},
                         m.maxPlayer);
    ASSERT_TRUE(PumpUntil([this] { return ears.joined == 1; }));
  }
  // A crossword of the fixture's level one (بار and باد on a board of 5).
  static std::string LevelOneCrossword() { return LevelOne(); }
};
