/*
 * Fills and opens the objective panel, then hands its start press to WordPuzzleManager.
 */
#include "puzzle/UI_LevelObjective.h"

#include "engine/text/Shaper.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenPosition.h"
#include "puzzle/GameplayHost.h"
#include "puzzle/WordPuzzleManager.h"

namespace puzzle {

void UI_LevelObjective::InitObjectivePanel(const std::string& gemText, const std::string& time) {
  emeraldText = gemText;
  timeText = time;
  // Rewound before the popup opens, so a reused panel does not first appear where its last slide
  // ended.
  if (tweenPosition) tweenPosition->ResetToBeginning();
  if (emeraldObjective) emeraldObjective->SetActive(!gemText.empty());
  if (timeObjective) timeObjective->SetActive(!time.empty());
  if (emeraldLbl) emeraldLbl->setText(engine::text::Shape(gemText));
  if (timeLbl) timeLbl->setText(engine::text::Shape(time));
  if (host) host->OpenPopupKind(PuzzlePopup::levelObjective);
  if (tweenPosition) tweenPosition->PlayForward();
  // Comes after the lines are switched on or off, so the layout follows their final visibility.
  if (gride) gride->Reposition();
}

void UI_LevelObjective::StartLevel() {
  if (wordPuzzleManager) wordPuzzleManager->StartObjectiveLevel();
}

}  // namespace puzzle
