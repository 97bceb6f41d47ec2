// Builds the in-game screen in code: the board, the letter wheel with its line and built-word
// labels, the shuffle button, the hint lamp, the character, the coin counter, and the end of
// level panels (win, season change, lose) as an overlay; plus the level controller and the
// campaign wired to them. The game scene's builder calls it once; the season map is built by
// BuildSeasonMap on the level page.
#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "puzzle/GameplayHost.h"
#include "puzzle/SeasonData.h"

namespace engine::ui {
class TweenScale;
}

namespace puzzle {

class Board;
class StoryManager;
class TutiAppearance;
class WordPuzzleManager;

struct GameplayScreen {
  engine::GameObject* managers = nullptr;   // WordPuzzleManager and StoryManager; always active
  engine::GameObject* inGame = nullptr;     // the game screen (shown in the InGame state)
  engine::GameObject* endPanels = nullptr;  // the end-of-level overlay
  WordPuzzleManager* wordPuzzleManager = nullptr;
  StoryManager* storyManager = nullptr;
  Board* board = nullptr;
  engine::GameObject* wheel = nullptr;
  engine::GameObject* shuffleButton = nullptr;
  engine::GameObject* motherBirdButton = nullptr;
  engine::GameObject* babyBirdButton = nullptr;
  // The hint button's faces: a bulb while the coins cover a hint, a coin's plus otherwise.
  engine::ui::TweenScale* hintPayFace = nullptr;
  engine::ui::TweenScale* hintFreeCoinFace = nullptr;
  engine::GameObject* nextButton = nullptr;        // win panel: next without video
  engine::GameObject* nextWithAdButton = nullptr;  // win panel: next after a rewarded video
  TutiAppearance* tutiAppearance = nullptr;        // the player's dressed bird
};

// Builds under `parent` (the game scene's UI root). `host` must outlive the screen. The
// campaign table is taken as given (CampaignTable::Load reads "Campaign/Seasons").
GameplayScreen BuildGameplayScreen(engine::GameObject* parent, GameplayHost* host, const CampaignTable& campaign);

// The hint button, the birds' buttons, the hidden-word button and star, the meaning panel and
// the looks of the shuffle handle, repeat panel and hint lamp (BuildGameplayScreen calls it).
void BuildHintWidgets(GameplayScreen& screen, GameplayHost* host);
// Fills the level's popups (the objective panel, the time-up offer, the online hint offer):
// `card` gives the object to build each one in (a popup card of the popup stack), or null to
// leave that popup out. Call once, after BuildGameplayScreen.
void BuildGameplayPopups(GameplayScreen& screen, const std::function<engine::GameObject*(int kind)>& card);

// The season map of the level page: one tile per season in a clipping panel that slides to
// the player's season. Call before StoryManager::Init.
// The tutorial overlay over the whole game, pointing at the season book and the play button.
class TutorialManager;
TutorialManager* BuildTutorials(engine::GameObject* uiRoot, GameplayScreen& screen, GameplayHost* host,
                                engine::GameObject* seasonBook, engine::GameObject* playButton);

// The season's story book in its popup card (kind storyInfo).
void BuildStoryBook(engine::GameObject* card, StoryManager* storyManager, GameplayHost* host);

engine::GameObject* BuildSeasonMap(engine::GameObject* parent, StoryManager* storyManager, GameplayHost* host);

}  // namespace puzzle
