/*
 * Runs the screens around an online match: the cards for choosing a room, the waiting screen with
 * both players, the stake animation and the rematch offer. OpenStartGamePanel resets the waiting
 * screen and starts FindPlayer, which waits for both ready flags, settles who the opponent is and
 * then awaits PayUp. The rematch code works on the same panel and raises ready_p1 again.
 * controller must be set before a round is opened, paid for or offered again, while most widgets
 * may be null.
 */
#include "online/UI_OnlineCrosswordPanel.h"

#include "economy/CharacterManager.h"

#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/text/Shaper.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "online/GameMode.h"
#include "online/OnlineAvatar.h"
#include "online/OnlineVorlenLuncher.h"
#include "online/OnlineWordPuzzleManager.h"
#include "online/UI_OnlineGame.h"
#include "puzzle/GameplayHost.h"
#include "shell/PopupManager.h"
#include "shell/UIManager.h"

namespace online {

using engine::Log;

namespace {
void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
void Text(engine::ui::Label* l, const std::string& t) {
  if (l) l->setText(t);
}
// The limit counts code points, not bytes, so a multi-byte UTF-8 character is never cut in half.
std::string Capped(const std::string& s) {
  std::u32string u = engine::text::ToU32(s);
  if (u.size() > OnlineWordPuzzleManager::kMaxNickname) u.resize(OnlineWordPuzzleManager::kMaxNickname);
  return engine::text::ToUtf8(u);
}
}  // namespace

void UI_OnlineCrosswordPanel::InitSelectGame(const std::string& config) {
  // An unchanged config keeps the cards as they are and also skips the reset of the pot label.
  if (config == gamesConfig) return;
  Text(colectMagicsLbl, "0");
  gamesConfig = config;
  auto modes = GameModeInfo::ParseList(config);
  // Every card is hidden first, so leftovers stay invisible when the list shrinks: with five cards
  // and three modes, the last two remain inactive.
  for (engine::GameObject* grid : {realTimeGamesParent, turnBaseGamesParent})
    if (grid)
      for (int i = 0; i < grid->childCount(); ++i) grid->child(i)->SetActive(false);
  int usedReal = 0, usedTurn = 0;
  for (const auto& m : modes) {
    engine::GameObject* grid = nullptr;
    int* used = nullptr;
    if (m.gameType == "real_time") grid = realTimeGamesParent, used = &usedReal;
    else if (m.gameType == "turn_base") grid = turnBaseGamesParent, used = &usedTurn;
    if (!grid) continue;
    // Existing children are reused in order before the template is copied. With three children and
    // five modes, the first three are refilled and two are created. Each grid has its own counter,
    // so modes of both types may be mixed in the list.
    engine::GameObject* card = *used < grid->childCount() ? grid->child(*used) : cardTemplate.Instantiate(grid);
    ++*used;
    if (!card) continue;
    card->SetActive(true);
    if (auto* gmode = card->GetComponent<GameMode>()) {
      gmode->controller = controller;
      gmode->Init(m);
    }
  }
  // Layout waits until every card has its final active state.
  for (engine::GameObject* grid : {realTimeGamesParent, turnBaseGamesParent})
    if (grid)
      if (auto* g = grid->GetComponent<engine::ui::Grid>()) g->Reposition();
}

void UI_OnlineCrosswordPanel::OpenOnlineSelectPanel() {
  if (controller && controller->host) controller->host->ToggleShowBanner(true);
  // The room list stays hidden while the mode panel is open, so the two don't show together.
  Show(selectGamePanel, !(selectGameModePanel && selectGameModePanel->activeSelf()));
  Show(startGamePanel, false);
  if (controller && controller->ui) controller->ui->SetMagicHeaderParent(true);
  if (controller && controller->ui && controller->ui->popupManager &&
      !controller->ui->popupManager->IsOpen(shell::PopupType::OnlineGame))
    controller->ui->popupManager->OpenPopup(shell::PopupType::OnlineGame);
}

// Clears every logo and then shows at most one. A mode name that matches nothing leaves no logo
// but keeps both magic objects visible; the wooden rooms are the ones that hide them.
void UI_OnlineCrosswordPanel::SetRoomLogo() {
  for (auto* o : {WoddenRoom, BrounzeRoom, SilverRoom, GoldRoom, PlatinumRoom}) Show(o, false);
  Show(p1_magic, true);
  Show(p2_magic, true);
  const std::string& n = controller->gameModeInfo.modeName;
  if (n == "WoddenRoom" || n == "TurnBaseWoodenRoom") {
    Show(WoddenRoom, true);
    Show(p1_magic, false);
    Show(p2_magic, false);
  } else if (n == "BrounzeRoom" || n == "TurnBaseBrounzeRoom") {
    Show(BrounzeRoom, true);
  } else if (n == "SilverRoom" || n == "TurnBaseSilverRoom") {
    Show(SilverRoom, true);
  } else if (n == "GoldRoom" || n == "TurnBaseGoldRoom") {
    Show(GoldRoom, true);
  } else if (n == "PlatinumRoom" || n == "TurnBasePlatinumRoom") {
    Show(PlatinumRoom, true);
  }
}

void UI_OnlineCrosswordPanel::SetCosmetic(OnlineAvatar* views, const std::string& text) {
  if (!views) return;
  std::string error;
  views->Dress(text, error);
  if (!error.empty()) Log::Error("SetCosmetic: " + error);
}

void UI_OnlineCrosswordPanel::OpenStartGamePanel() {
  SetRoomLogo();
  Show(waitForPlayerObj, true);
  Show(waitForPlayerSpriteObj, true);
  Show(p1_rematchObj, false);
  Show(p2_rematchObj, false);
  Show(p2_leaveObj, false);
  std::string stake = std::to_string(controller->Stake());
  Text(p1costLbl, stake);
  Text(p2costLbl, stake);
  // The name is capped before shaping, so the limit applies to the characters as typed and not to
  // the shaped output.
  Text(p1Name, engine::text::Shape(Capped(controller->P1Name)));
  Text(p2Name, "");
  // Forgetting the last opponent makes FindPlayer draw a new computer name instead of taking this
  // round for a rematch.
  opponentName.clear();
  // Keep this ahead of the read of the cosmetics entry below, whose text dresses the player's card
  // and is also handed to the controller.
  shell::UIManager::ScenePorts().economy().CosmeticSave();
  std::string mine = engine::Prefs::GetString("cosmetics", "{}");
  SetCosmetic(p1Character, mine);
  SetCosmetic(p2Character, "");
  controller->SetCosmetic(mine, true);
  Show(rematchBtn, false);
  Show(leaveBtn, true);
  Show(selectGamePanel, false);
  Show(startGamePanel, true);
  StartFindPlayer();
}

void UI_OnlineCrosswordPanel::StartFindPlayer() {
  // Stopping the earlier routine keeps two searches from both reaching PayUp and animating the
  // stake twice.
  StopRoutine(waitForPlayerUI);
  waitForPlayerUI = 0;
  waitForPlayerUI = StartRoutine(FindPlayer());
}

engine::Routine UI_OnlineCrosswordPanel::FindPlayer() {
  auto* vl = controller->vorlenLuncher;
  co_await engine::Until([vl] { return vl->ready_p1 && vl->ready_p2; });
  Show(leaveBtn, false);
  Show(waitForPlayerObj, false);
  Show(waitForPlayerSpriteObj, false);
  if (controller->host) controller->host->PlaySound("findPlayer");
  co_await engine::Seconds(0.5f);
  // The client is read only after the waits, so the choice below reflects the room as it is now.
  auto* client = vl->client.get();
  auto others = client && client->InRoom() ? client->OtherPlayers() : std::vector<engine::realtime::Player>{};
  // A human needs both a cleared ai_Player and someone else in the room; otherwise the computer
  // branch runs.
  if (!controller->ai_Player && !others.empty()) {
    opponentName = Capped(others.front().nickname);
    Text(p2Name, engine::text::Shape(opponentName));
    auto it = others.front().properties.find("cosmetic");
    std::string look = it == others.front().properties.end() ? "" : it->second;
    SetCosmetic(p2Character, look);
    controller->SetCosmetic(look, false);
  } else {
    auto& used = controller->used_AI_names;
    // A name still held from the last round and listed in used_AI_names means the same computer
    // opponent, so its name and look are kept.
    bool rematch = !opponentName.empty() && std::find(used.begin(), used.end(), opponentName) != used.end();
    if (!rematch && !controller->aiNames.empty()) {
      std::uniform_int_distribution<size_t> pick(0, controller->aiNames.size() - 1);
      opponentName = controller->aiNames[pick(rng_)];
      controller->AI_NamesReFine(opponentName);
      Text(p2Name, engine::text::Shape(opponentName));
      std::string look = CreateCosmeticForAI();
      SetCosmetic(p2Character, look);
      controller->SetCosmetic(look, false);
    }
  }
  if (controller->ui_onlineGame) controller->ui_onlineGame->SetNames(controller->P1Name, opponentName);
  co_await PayUp();
  // The handle is cleared once the routine is done, so it doesn't refer to a finished one.
  waitForPlayerUI = 0;
}

// The draw is 0 or 1 and only 0 counts, so the computer leaves half the time.
bool UI_OnlineCrosswordPanel::AILeavesRematch() { return std::uniform_int_distribution<int>(0, 1)(rng_) < 1; }

std::string UI_OnlineCrosswordPanel::CreateCosmeticForAI() {
  // The computer plays the player's own character: the one selected by name, whatever an
  // older stored look says.
  int characters = p1Character ? p1Character->characterCount() : 0;
  // The count itself serves as "no character": it is one past the last valid index, so without a
  // valid selection the item list stays empty.
  int c = characters;
  if (auto* cm = economy::CharacterManager::instance) {
    int sel = cm->SelectedIndex();
    if (sel >= 0 && sel < characters) c = sel;
  }
  engine::Json items = engine::Json::array();
  if (c < characters) {
    items.push_back(c);
    auto u = [this](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); };
    // Each draw reaches past its last usable item, and the surplus means the slot stays empty.
    // Here 0 to 19 out of 0 to 24 gives an item in 20 of 25 cases; the next slot gets one in 6 of
    // 10.
    int a = u(0, 24);
    if (a <= 19) items.push_back(a);
    int b = u(20, 29);
    if (b <= 25) items.push_back(b);
    int d = u(26, 54);
    // This slot is always filled: draws from 47 to 54 fall back to 46, which makes 46 the
    // likeliest result, 9 cases in 29.
    items.push_back(d <= 46 ? d : 46);
    int e = u(47, 59);
    if (e <= 53) items.push_back(e);
  }
  engine::Json j;
  j["equipped"]["equipped"] = engine::Json::array({items});
  j["equipped"]["selected_char"] = c;
  return j.dump();
}

// Launches one token towards the pot and returns its flight time, or 0 if it can't fly, so PayUp
// knows how long to wait for the landing.
float UI_OnlineCrosswordPanel::FlyStakeToken(engine::GameObject* from, bool first) {
  if (!costObj.valid() || !from || !destintion || !startGamePanel) return 0;
  // The token becomes a child of startGamePanel, so both ends of the flight are converted to that
  // panel's local space.
  engine::GameObject* token = costObj.Instantiate(startGamePanel, startGamePanel->InverseTransformPoint(from->position()));
  token->SetActive(true);
  float duration = 0;
  if (auto* scale = token->GetComponent<engine::ui::TweenScale>()) {
    scale->from = {1, 1};
    scale->to = {0.5f, 0.5f};
    scale->ResetToBeginning();
    scale->PlayForward();
  }
  auto* move = token->GetComponent<engine::ui::TweenPosition>();
  if (!move) {
    engine::GameObject::Destroy(token);
    return 0;
  }
  move->from = token->localPosition();
  move->to = startGamePanel->InverseTransformPoint(destintion->position());
  duration = move->duration;
  move->onFinished.Clear();
  // The token may land after this panel is gone. The callback first touches only the token, then
  // checks this guard before using any member. Only the first token of a pair plays the sound and
  // particles, so a pair isn't heard twice.
  std::weak_ptr<const void> alive = lifetime();
  move->onFinished.Add([this, token, first, alive] {
    token->SetActive(false);
    engine::GameObject::Destroy(token);
    if (!first || alive.expired()) return;
    if (controller->host) controller->host->PlaySound("InstantiatCoinSound");
    if (magicParticle) magicParticle->Play();
  });
  move->ResetToBeginning();
  move->PlayForward();
  return duration;
}

engine::Routine UI_OnlineCrosswordPanel::PayUp() {
  int stake = controller->Stake();
  uiCost = stake;
  float e = 0, d = 0;
  int counter = 0;
  int reward = controller->gameModeInfo.reward();
  while (e < magicTime) {
    // f is taken before the time is advanced, so the first frame starts at 0 and f stays below 1.
    // With a reward of 200, f = 0.5 shows 100 in the pot.
    float f = e / magicTime;
    e += engine::Time::deltaTime();
    // The factor applies to the already reduced value, so the stake drops faster than the pot
    // grows: from 100, f = 0.25 gives 75 and then f = 0.5 gives 37, truncated.
    uiCost = static_cast<int>(uiCost * (1 - f));
    // Both stakes fly into the pot as tokens, two every few frames.
    if (++counter >= std::max(1, magicCountToInstantiat)) {
      d = FlyStakeToken(p1InstaiatePos, true);
      FlyStakeToken(p2InstaiatePos, false);
      counter = 0;
    }
    Text(colectMagicsLbl, std::to_string(static_cast<int>(f * reward)));
    Text(p1costLbl, std::to_string(uiCost));
    Text(p2costLbl, std::to_string(uiCost));
    co_await engine::NextFrame();
  }
  // The loop ends before f reaches 1, so the exact reward is written here.
  Text(colectMagicsLbl, std::to_string(reward));
  // d holds the flight time of the last token launched, which lets it land before the round goes
  // on.
  co_await engine::Seconds(d + waittime);
  uiCost = 0;
  Text(p1costLbl, "0");
  Text(p2costLbl, "0");
}

void UI_OnlineCrosswordPanel::OpenRematcPanel() {
  auto* client = controller->vorlenLuncher->client.get();
  // With a connection but no room there is nobody to play again, so the panel is left untouched.
  if (controller->connection && !(client && client->InRoom())) return;
  Show(p1_rematchObj, false);
  Show(p2_rematchObj, false);
  Show(p2_leaveObj, false);
  if (controller->ai_Player) {
    Show(rematchBtn, true);
    std::uniform_real_distribution<float> wait(1.5f, 5.0f);
    StopRoutine(rematch_AI);
    // The computer answers after a random 1.5 to 5 seconds. It either leaves, which removes the
    // rematch button, or clears the old crossword and reports ready by calling the controller
    // directly, where a human's answer is sent as a message by RematchGame.
    rematch_AI = core::Utils::TimerStart(this, wait(rng_), [this, client] {
      rematch_AI = 0;
      if (AILeavesRematch()) {
        Show(p2_leaveObj, true);
        Show(rematchBtn, false);
        return;
      }
      if (controller->connection) {
        if (!(client && client->InRoom())) return;
        client->SetRoomProperties({{"Crossword", ""}});
      } else {
        controller->OnlineCrossword = std::make_shared<puzzle::Level>(-2);
      }
      controller->PlayerReady();
      controller->RematchChat();
    });
  } else {
    // A full room means the opponent is still there. Without a client this is false, so the leave
    // badge appears and the button is hidden.
    bool full = client && client->PlayerCount() == client->MaxPlayers();
    Show(p2_leaveObj, !full);
    Show(rematchBtn, full);
  }
  Text(colectMagicsLbl, "0");
  Show(leaveBtn, true);
  Show(selectGamePanel, false);
  Show(startGamePanel, true);
  if (controller->ui && controller->ui->popupManager &&
      !controller->ui->popupManager->IsOpen(shell::PopupType::OnlineGame))
    controller->ui->popupManager->OpenPopup(shell::PopupType::OnlineGame);
}

void UI_OnlineCrosswordPanel::RematchGame() {
  if (controller->host) controller->host->PlaySound("specialScoreSound");
  const auto& mode = controller->gameModeInfo;
  // Modes with a cost type other than Magic are checked against the fixed gold fee, not the mode's
  // own cost.
  bool canPay = mode.costType == "Magic" ? core::GameManager::CanPayMagicPrice(mode.cost(), false, 0)
                                         : core::GameManager::CanPayGoldPrice(OnlineWordPuzzleManager::onlineCoinFee, false, 0);
  if (canPay) {
    Log::Info("RematchGame ready_p1 = true");
    Show(p1_rematchObj, true);
    controller->vorlenLuncher->ready_p1 = true;
    if (!controller->ai_Player) {
      controller->Send("PlayerReady");
      controller->Send("RematchChat");
    }
    // A pending rematch routine is stopped first so that only one runs.
    controller->StopRoutine(controller->C_Rematch);
    controller->C_Rematch = controller->StartRoutine(controller->Rematch());
    Text(p1costLbl, std::to_string(controller->Stake()));
  }
  // The button goes away whether or not the price could be paid.
  Show(rematchBtn, false);
}

void UI_OnlineCrosswordPanel::LeaveGame() {
  // The search must stop before the room is left, or it could go on to PayUp for a match the
  // player has quit.
  StopRoutine(waitForPlayerUI);
  waitForPlayerUI = 0;
  OpenOnlineSelectPanel();
  controller->vorlenLuncher->LeaveRoom();
}

void UI_OnlineCrosswordPanel::ShowRematchChat(bool ready) {
  // Nobody on the opponent's card (the computer left already): no badge either.
  if (p2Character && p2Character->characterCount() > 0 && p2Character->shown() < 0) return;
  Show(p2_rematchObj, ready);
  Show(p2_leaveObj, !ready);
}

void UI_OnlineCrosswordPanel::ShowOpponentStake(int stake) { Text(p2costLbl, std::to_string(stake)); }
void UI_OnlineCrosswordPanel::HideRematchButton() { Show(rematchBtn, false); }
void UI_OnlineCrosswordPanel::StopRematchAI() {
  StopRoutine(rematch_AI);
  rematch_AI = 0;
}

}  // namespace online
