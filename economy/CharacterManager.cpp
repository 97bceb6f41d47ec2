/*
 * Keeps the selected character and moves its model between the anchors of the screens.
 * SelectCharacter finds a character by name, dresses it and hands its animator and audio source to
 * the game. ReplaceCharacter then asks FindRoot for the anchor that fits the state of UIManager
 * and puts the model there, so it has to be called after a screen or popup has changed.
 */
#include "economy/CharacterManager.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/PlayerData.h"
#include "economy/Character.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Widget.h"
#include "puzzle/StoryManager.h"
#include "puzzle/WordPuzzleManager.h"
#include "shell/PopupManager.h"
#include "shell/UIManager.h"

namespace economy {


CharacterManager* CharacterManager::instance = nullptr;

void CharacterManager::Awake() { instance = this; }
void CharacterManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

int CharacterManager::SelectedIndex() const {
  if (selectedCharacter)
    for (size_t i = 0; i < characters.size(); ++i)
      if (characters[i]->characterName == selectedCharacter->characterName) return static_cast<int>(i);
  return static_cast<int>(characters.size());
}

bool CharacterManager::SelectCharacter(std::string chrName) {
  if (chrName.empty()) {
    // An empty name means "whoever is current". The default is written to the player data only
    // when nobody is selected yet.
    if (!selectedCharacter) {
      chrName = defaultCharName;
      core::PlayerData::Save("character_name", chrName, true, false);
    } else {
      chrName = selectedCharacter->characterName;
    }
  }
  if (!selectedCharacter || selectedCharacter->characterName != chrName) {
    Character* found = nullptr;
    for (Character* c : characters)
      if (c->characterName == chrName) {
        found = c;
        break;
      }
    // An unknown name returns before selectedCharacter is touched, so the earlier selection stays.
    if (!found) {
      engine::Log::Error("SelectCharacter: no character named " + chrName);
      return false;
    }
    selectedCharacter = found;
  }
  // Runs even when the same character is chosen again, which makes the model follow changed wear
  // flags.
  selectedCharacter->EquippedCosmeticParts();
  if (selectedCharacter->uIWidget) selectedCharacter->uIWidget->setEnabled(false);
  if (auto* gm = core::GameManager::instance) {
    if (gm->wordPuzzleManager && selectedCharacter->animator) gm->wordPuzzleManager->birdAniamton = selectedCharacter->animator;
    if (gm->audioManager && selectedCharacter->audioSource) gm->audioManager->birdlSoundEffect = selectedCharacter->audioSource;
  }
  selectedCharacter->gameObject().SetActive(true);
  if (selectedCharacter->uIWidget) selectedCharacter->uIWidget->setEnabled(true);
  return true;
}

engine::GameObject* CharacterManager::FindRoot() const {
  auto* ui = shell::UIManager::instance;
  if (!ui) return nullptr;
  auto* gm = core::GameManager::instance;
  int season = gm && gm->storyManager ? gm->storyManager->lastActiveSeason : 0;
  // The tests run from the most specific state down: a level, then the shop, then the leaderboard,
  // and last the home page of the season.
  if (ui->currentState == shell::UIState::InGame) {
    auto* wpm = gm ? gm->wordPuzzleManager : nullptr;
    bool ended = wpm && wpm->endLevel;
    bool lost = wpm && wpm->loseGame;
    const puzzle::GameTyp typ = ui->gameTyp();
    // A won level uses the win panel. A lost one has no anchor, and neither has an online game
    // still in play.
    if (ended && !lost) return winPanelChrPos;
    if (!puzzle::IsOnline(typ) && !lost) return ingameChrPos;
    return nullptr;
  }
  if (ui->inShop) {
    bool receipt = ui->popupManager && ui->popupManager->IsOpen(shell::PopupType::cosmeticReceipt);
    return receipt ? billChrPos : shopChrPos;
  }
  if (ui->inLeaderboard) {
    // The register anchor counts only while its panel is visible. Otherwise season 3 and later use
    // the client anchor, and seasons up to 2 show no model.
    if (LB_RegisterPanelChrPos && LB_RegisterPanelChrPos->parent() && LB_RegisterPanelChrPos->parent()->activeInHierarchy())
      return LB_RegisterPanelChrPos;
    if (season > 2) return LB_ClientChrPos;
    return nullptr;
  }
  for (const auto& p : seasonsChrPos)
    if (p.index == season) return p.root;
  return nullptr;
}

void CharacterManager::ReplaceCharacter() {
  if (!selectedCharacter) return;
  engine::GameObject& model = selectedCharacter->gameObject();
  // Hidden before the anchor is known, so a screen without one leaves the model hidden.
  model.SetActive(false);
  engine::GameObject* root = FindRoot();
  if (!root) return;
  model.SetParent(root);
  // It takes swipes only in a level; elsewhere taps go to what lies over or around it.
  if (auto* hit = model.GetComponent<engine::ui::Collider>()) hit->setEnabled(root == ingameChrPos);
  // Offsets from the previous parent are wiped, so the anchor alone decides position, rotation and
  // scale.
  model.setLocalPosition({});
  model.setLocalRotation(0);
  model.setLocalScale({1, 1});
  model.SetActive(true);
}

}  // namespace economy
