// The guided tutorials: one overlay over the game, one small panel per kind, one kind showing
// at a time. Features decide when a tutorial is due and ask for it by kind (ShowTutorial);
// each kind's done flag is a whole number in the preference store (1: done), written
// directly, not into the uploaded profile. Reached as GameManager::instance->tutorialManager.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "puzzle/TutorialType.h"

namespace engine::ui {
class Collider;
class Label;
class TweenAlpha;
class TweenColor;
}  // namespace engine::ui

namespace puzzle {

class GameplayHost;

class TutorialManager : public engine::Component {
 public:
  // Off, no tutorial shows and none is waited for (tests that play past them, tools).
  static bool enabled;

  // ---- set in the scene ----
  engine::GameObject* tutorialPanel = nullptr;           // the overlay
  engine::ui::TweenColor* tutorialBackColor = nullptr;   // the menus' backdrop
  engine::ui::TweenColor* ingameTutorialBackColor = nullptr;  // the game screen's backdrop
  engine::ui::Collider* backgroundActive = nullptr;      // the backdrop's tap (closes the tutorial)
  engine::Color backColor{0, 0, 0, 0.6f};
  std::array<engine::GameObject*, kTutorialKinds> panels{};  // by kind
  // The intro: its pages, the lines of each page (revealed one after the other), the prompt.
  engine::GameObject* startPage = nullptr;
  std::vector<engine::GameObject*> labels;
  std::vector<std::vector<engine::ui::TweenAlpha*>> pageLines;
  // A line revealed together with a page's line of the same place (line2_1 with line2, line5_1
  // with line5); null where a line has none.
  std::vector<std::vector<engine::ui::TweenAlpha*>> pageCompanions;
  engine::GameObject* nextPageLbl = nullptr;
  int page = 0;
  int lineIndex = 0;
  engine::GameObject* playGameHand = nullptr;
  engine::GameObject* levelLootBox = nullptr;
  engine::GameObject* levelLootBoxOrginalParent = nullptr;
  engine::GameObject* createFirstWord = nullptr;
  engine::GameObject* createSecondeWord = nullptr;
  engine::GameObject* hintButton = nullptr;
  engine::GameObject* hintOrginalParent = nullptr;
  engine::GameObject* backButton = nullptr;
  engine::GameObject* hiddenwordButton = nullptr;
  engine::GameObject* createWordPanelOrginalParent = nullptr;
  engine::GameObject* activeLootBox = nullptr;
  // The menu's daily crossword button, lifted over the backdrop by its tutorial; its column is
  // laid out again once it is back.
  engine::GameObject* dailyCrosswordButton = nullptr;
  engine::GameObject* dailyCrosswordOrginalParent = nullptr;
  std::function<void()> relayoutMenu;
  engine::ui::Label* timerLbl = nullptr;
  engine::ui::Label* itemCount = nullptr;
  GameplayHost* host = nullptr;
  // The create-word prompts follow the words lit on the board: (first lit, second lit).
  std::function<std::pair<bool, bool>()> createWordsLit;

  // ---- state ----
  TutorialType currentTutorial = TutorialType::None;

  // Waits while a season loot-box card or the invite call-back is the top popup and while
  // another kind shows, then shows `kind`. Ends at once when `kind` already shows.
  engine::Routine ShowTutorial(TutorialType kind);
  // Starts ShowTutorial on this component.
  void Request(TutorialType kind);
  void OffTutorial();
  void NextLine();
  void NextPage();
  bool showing() const;
  bool backgroundOn() const;

  static bool Done(const std::string& flag);
  static void SetDone(const std::string& flag);

  ~TutorialManager() override;

 private:
  void OpenOverlay(TutorialType kind, bool fade);
  void ShowStep(TutorialType kind);
  void CloseStep(TutorialType kind);
  void SetBackground(bool on);
  void ShowPanel(TutorialType kind, bool shown);
  engine::Routine Intro();
  void RevealLine(int pageIndex, int line, bool finish);
  void Lift(engine::GameObject* control);
  void PutBack(engine::GameObject* control, engine::GameObject* home);
  std::vector<std::pair<engine::GameObject*, engine::Vec2>> lifted_;
  // Kinds asked for and waiting their turn: a second ask of a waiting kind is the same ask
  // (the menu's set-up runs more than once), or it would show again once the first closed.
  std::array<bool, kTutorialKinds> waiting_{};
};

}  // namespace puzzle
