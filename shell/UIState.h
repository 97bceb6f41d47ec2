// The screen that shows in the game scene.
#pragma once

namespace shell {

enum class UIState : int {
  None = 0,       // no screen; recorded by a switch but changes no panel
  MainMenu = 1,   // the main menu with its pager
  levelPage = 2,  // the active season's story page
  InGame = 3,     // the game screen of a running puzzle
};

}  // namespace shell
