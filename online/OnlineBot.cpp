/*
 * Plays online matches by injecting pointer events, in one coroutine that waits for the game's
 * state between steps. Play goes from the main menu through the lobby and the mode card into the
 * match, then prints the result; it uses Tap for buttons, EnterWord for a word and Shot for
 * pictures. Progress lines are flushed at once, so a reader of the output sees them while the game
 * still runs. A missing online button or mode card ends the run with a quit request. SetOnlineBot
 * has to be called before the scene is built, because BuildOnlineScenePart adds the bot only when
 * a mode is set.
 */
#include "online/OnlineBot.h"

#include <cstdio>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/UI.h"
#include "online/AIPlyer.h"
#include "online/EmojiManager.h"
#include "online/GameMode.h"
#include "online/UIEmoji.h"
#include "online/OnlineVorlenLuncher.h"
#include "online/OnlineWordPuzzleManager.h"
#include "online/UI_OnlineCrosswordPanel.h"
#include "online/UI_OnlineGame.h"
#include "puzzle/WordButton.h"
#include "puzzle/WordPuzzleManager.h"
#include "services/Post.h"
#include "shell/PopupManager.h"
#include "puzzle/TutorialManager.h"
#include "shell/UIManager.h"

namespace online {

namespace {
OnlineBotSettings gBot;
}

void SetOnlineBot(const OnlineBotSettings& settings) { gBot = settings; }
const OnlineBotSettings& OnlineBot() { return gBot; }

void OnlineBotPlayer::Start() { StartRoutine(Play()); }

void OnlineBotPlayer::Shot(const std::string& stage) {
  if (settings.shotsDir.empty()) return;
  // The counter runs across matches, so a later match does not overwrite earlier pictures: the
  // third picture, taken at stage versus in mode Gold, is Gold-3-versus.png.
  std::string path = settings.shotsDir + "/" + settings.mode + "-" + std::to_string(++shots_) + "-" + stage + ".png";
  if (!engine::App::Screenshot(path)) engine::Log::Warning("online-bot: no picture " + path);
}

engine::Routine OnlineBotPlayer::Tap(engine::GameObject* o) {
  // The position is read once, so press and release hit the same point even if the object moves or
  // goes away in the frame between them.
  engine::Vec2 p = o->position();
  engine::ui::UI::InjectPointerDown(p.x, p.y);
  co_await engine::NextFrame();
  engine::ui::UI::InjectPointerUp(p.x, p.y);
  co_await engine::NextFrame();
}

// Drags the first unlit board word over the letter buttons. `entered` tells that a drag was made,
// not that the word was right; Play reads wordType for that. With no level, no unlit word, or a
// letter that has no free button, it stays false and no pointer event is sent.
engine::Routine OnlineBotPlayer::EnterWord(bool& entered) {
  entered = false;
  auto* wpm = controller->wpm;
  if (!wpm || !wpm->currentLevel) co_return;
  for (const auto& w : wpm->currentLevel->boardWords) {
    if (w->isOn) continue;
    // A copy of the button list, from which each used button is erased: a word with the same
    // letter twice needs two different buttons.
    std::vector<puzzle::WordButton*> free = wpm->wordButtons, path;
    for (const auto& t : w->tiles) {
      puzzle::Harf h;
      if (!puzzle::TryParseHarf(t->text, h)) co_return;
      auto it = std::find_if(free.begin(), free.end(), [h](puzzle::WordButton* b) { return b->harf == h; });
      if (it == free.end()) co_return;
      path.push_back(*it);
      free.erase(it);
    }
    // Where the letters are now (the buttons may go with the board while the word is drawn).
    std::vector<engine::Vec2> at;
    for (auto* b : path) at.push_back(b->gameObject().position());
    engine::ui::UI::InjectPointerDown(at[0].x, at[0].y);
    co_await engine::NextFrame();
    // One move per frame gives the game a frame on each letter. A word of three letters takes a
    // press, two moves and a release, four frames in all.
    for (size_t i = 1; i < at.size(); ++i) {
      engine::ui::UI::InjectPointerMove(at[i].x, at[i].y);
      co_await engine::NextFrame();
    }
    engine::ui::UI::InjectPointerUp(at.back().x, at.back().y);
    co_await engine::NextFrame();
    entered = true;
    co_return;
  }
}

engine::Routine OnlineBotPlayer::Play() {
  auto* ui = controller->ui;
  for (int played = 0; played < settings.matches; ++played) {
    co_await engine::Until([ui] { return ui->currentState == shell::UIState::MainMenu && ui->alreadyMainMenu; });
    co_await engine::Seconds(1);
    // The start-up's requests answered first (the remote tuning decides who may be an opponent).
    const double settled = engine::Time::time() + 20;
    // Waits 20 game seconds at most, so a request that stays open cannot hold up the run.
    co_await engine::Until([settled] { return services::Post::InFlight() == 0 || engine::Time::time() > settled; }, settled);
    puzzle::TutorialManager::SetDone("onlineGame");
    if (ui->popupManager) ui->popupManager->CloseAll();
    co_await engine::Seconds(0.5f);
    if (!ui->onlineBtnButton || !ui->onlineBtnButton->gameObject().activeInHierarchy()) {
      std::printf("online-bot: the online button is not offered\n");
      std::fflush(stdout);
      engine::App::RequestQuit();
      co_return;
    }
    co_await Tap(&ui->onlineBtnButton->gameObject());
    auto* panel = controller->ui_onlineCrosswordPanel;
    co_await engine::Until([panel] { return panel->selectGamePanel && panel->selectGamePanel->activeInHierarchy(); });
    engine::GameObject* card = nullptr;
    for (auto* grid : {panel->realTimeGamesParent, panel->turnBaseGamesParent})
      for (int i = 0; i < grid->childCount(); ++i) {
        // Matches on the mode's name among the active cards of both lists; if two cards carry the
        // name, the later one is taken.
        auto* m = grid->child(i)->GetComponent<GameMode>();
        if (grid->child(i)->activeSelf() && m && m->gameModeInfo.modeName == settings.mode) card = grid->child(i);
      }
    if (!card) {
      std::printf("online-bot: no mode card %s\n", settings.mode.c_str());
      std::fflush(stdout);
      engine::App::RequestQuit();
      co_return;
    }
    co_await engine::Seconds(0.3f);
    Shot("lobby");
    if (!settings.shotsDir.empty()) {
      // The emoji shop of the lobby, opened and closed by its button.
      engine::GameObject* shopButton = nullptr;
      // BuildLobby puts the shop button beside the mode list, not inside it, so the search climbs
      // from the list's parent.
      for (engine::GameObject* o = panel->selectGamePanel->parent(); o && !shopButton; o = o->parent())
        shopButton = o->Find("EmojiShopButton");
      if (shopButton) {
        co_await Tap(shopButton);
        co_await engine::Seconds(0.4f);
        Shot("emoji-shop");
        co_await Tap(shopButton);
        co_await engine::Seconds(0.3f);
      }
    }
    co_await Tap(card);
    std::printf("online-bot: waiting in %s at t=%.2f\n", settings.mode.c_str(), engine::Time::time());
    std::fflush(stdout);
    // Sampled before the match starts; from here on, a different matchesEnded means that this
    // match is over.
    int ended = controller->matchesEnded;
    co_await engine::Seconds(0.6f);
    Shot("versus");
    if (!settings.shotsDir.empty()) {
      // The opponent on its card, the stakes flying into the pot.
      auto* vl = controller->vorlenLuncher;
      co_await engine::Until([vl] { return vl->ready_p1 && vl->ready_p2; });
      co_await engine::Seconds(1.2f);
      Shot("versus-found");
    }
    co_await engine::Until([this] { return controller->inMatch() && controller->conected; });
    {
      // The opponent by name, so that a test of many games can tell who met whom.
      std::string against = "the computer";
      auto* client = controller->vorlenLuncher ? controller->vorlenLuncher->client.get() : nullptr;
      if (!controller->ai_Player) {
        against = "a player";
        if (client && !client->OtherPlayers().empty()) against += " (" + client->OtherPlayers().front().nickname + ")";
      }
      std::printf("online-bot: match started against %s at t=%.2f\n", against.c_str(), engine::Time::time());
    }
    std::fflush(stdout);
    auto* wpm = controller->wpm;
    int words = 0;
    // A greeting first: the emoji button, then the greeting in the picker.
    co_await engine::Until([wpm] { return !wpm->buyBooster; });
    if (auto* em = controller->emojiManager; em && em->chatObj && em->chatObj->activeInHierarchy()) {
      co_await Tap(em->chatObj);
      if (!settings.shotsDir.empty()) {
        co_await engine::Seconds(0.3f);
        Shot("emoji-picker");
      }
      // The index is the emoji's place in the catalogue, which is also the order of
      // p1_previewEmojis. The bound is checked because the catalogue may be shorter.
      int hi = controller->AI_Player ? controller->AI_Player->hiEmojiIndex : 10;
      if (hi < static_cast<int>(em->p1_previewEmojis.size()) && em->p1_previewEmojis[hi]->gameObject().activeInHierarchy())
        co_await Tap(&em->p1_previewEmojis[hi]->gameObject());
      co_await engine::Seconds(0.4f);
      Shot("emoji");
    }
    while (controller->matchesEnded == ended) {
      // A word may start once the last one is resolved, nothing is being collected and the score
      // routine has finished. The turn counts in turn-based games only.
      bool mayPlay = controller->inMatch() && !wpm->buyBooster && wpm->wordType == puzzle::WordType::None &&
                     wpm->ingameBackEnable && wpm->collectObjective == 0 &&
                     !engine::Routines::IsRunning(wpm->calculateScore) &&
                     (wpm->gameTyp != puzzle::GameTyp::turnBase || wpm->myTurn);
      if (!mayPlay) {
        co_await engine::NextFrame();
        continue;
      }
      const double due = engine::Time::time() + settings.wordDelay;
      co_await engine::Until([this, due, ended] { return engine::Time::time() >= due || controller->matchesEnded != ended; }, due);
      // The match may have ended or the turn passed during the delay, so both are checked again
      // before drawing.
      if (controller->matchesEnded != ended || !controller->inMatch()) continue;
      if (wpm->gameTyp == puzzle::GameTyp::turnBase && !wpm->myTurn) continue;
      bool entered = false;
      co_await EnterWord(entered);
      // The increment comes last in the condition, so `words` counts correct words only, and the
      // third of them triggers the picture.
      if (entered && wpm->wordType == puzzle::WordType::Correct && ++words == 3) {
        co_await engine::Seconds(1.5f);
        Shot("match");
      }
      // Without this wait the next pass could start while the last word is still being judged. The
      // end of the match also releases it.
      co_await engine::Until([this, wpm, ended] {
        return wpm->wordType == puzzle::WordType::None || controller->matchesEnded != ended;
      });
    }
    if (!settings.shotsDir.empty()) {
      // The board clears first; then the win panel or the loss/draw caption shows.
      const double until = engine::Time::time() + 8;
      co_await engine::Until([wpm, until] {
        return (wpm->winPanel && wpm->winPanel->activeInHierarchy()) ||
               (wpm->timeUpPanel && wpm->timeUpPanel->activeInHierarchy()) || engine::Time::time() > until;
      }, until);
      co_await engine::Seconds(0.5f);
      Shot("end-" + controller->lastResult);
    }
    std::printf("online-bot: result %s %s p1=%d p2=%d words=%d at t=%.2f\n", settings.mode.c_str(),
                controller->lastResult.c_str(), UI_OnlineGame::p1_score(), UI_OnlineGame::p2_score(), words,
                engine::Time::time());
    std::fflush(stdout);
    // Ends the run after the first match, whatever `matches` says.
    if (settings.quitAtEnd) {
      co_await engine::Seconds(1.2f);
      engine::App::RequestQuit();
      co_return;
    }
    co_await engine::Until([ui] { return ui->currentState == shell::UIState::MainMenu; });
    co_await engine::Seconds(0.5f);
    // Leaves the room between matches only: with matches at 3 it runs after the first and second,
    // not after the third.
    if (played + 1 < settings.matches) controller->ui_onlineCrosswordPanel->LeaveGame();
  }
  co_await engine::Seconds(0.5f);
  engine::App::RequestQuit();
}

// Tests each pointer in turn, so it answers false while the controller or its client does not
// exist.
bool KeepsRealTime() {
  auto* c = OnlineWordPuzzleManager::instance;
  return c && c->connection && c->vorlenLuncher && c->vorlenLuncher->client && c->vorlenLuncher->client->IsConnected();
}

}  // namespace online
