// One campaign level through the real game scene: the play button on the main menu, the
// letters dragged on the wheel, the end panel, and back on the main menu the play button
// names the next level.
#include "FrameDriver.h"
#include "GameFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "puzzle/WordButton.h"
#include "puzzle/WordPuzzleManager.h"

using core::GameManager;
using puzzle::Harf;
using shell::UIManager;

namespace {

class ShellCampaignTest : public GameTest {
 public:
  bool RunUntil(const std::function<bool()>& done, double seconds) { return testing_frames::RunUntil(done, seconds); }
  void Tap(engine::GameObject* o) { testing_frames::Tap(o); }
  puzzle::WordType Enter(puzzle::WordPuzzleManager& wpm, const std::vector<Harf>& letters) {
    std::vector<puzzle::WordButton*> free = wpm.wordButtons, path;
    for (Harf h : letters) {
      auto it = std::find_if(free.begin(), free.end(), [h](puzzle::WordButton* b) { return b->harf == h; });
      if (it == free.end()) return puzzle::WordType::None;
      path.push_back(*it);
      free.erase(it);
    }
    engine::Vec2 p = path[0]->gameObject().position();
    engine::ui::UI::InjectPointerDown(p.x, p.y);
    engine::App::Step();
    for (size_t i = 1; i < path.size(); ++i) {
      engine::Vec2 q = path[i]->gameObject().position();
      engine::ui::UI::InjectPointerMove((p.x + q.x) / 2, (p.y + q.y) / 2);
      engine::App::Step();
      engine::ui::UI::InjectPointerMove(q.x, q.y);
      engine::App::Step();
      p = q;
    }
    engine::ui::UI::InjectPointerUp(p.x, p.y);
    engine::App::Step();
    return wpm.wordType;
  }
};

}  // namespace

TEST_F(ShellCampaignTest, ThePlayButtonStartsTheLevelAndTheMenuNamesTheNextOne) {
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  engine::App::Advance(2);  // the doors have opened
  UIManager* ui = UIManager::instance;
  GameManager* gm = GameManager::instance;
  EXPECT_EQ(ui->gameLevel->text(), "1");
  Tap(ui->playButton);
  ASSERT_TRUE(RunUntil([&] { return ui->currentState == shell::UIState::InGame; }, 2));
  auto& wpm = *gm->wordPuzzleManager;
  engine::App::Advance(2);
  EXPECT_EQ(Enter(wpm, {Harf::Beh, Harf::Alef, Harf::Reh}), puzzle::WordType::Correct);
  engine::App::Advance(0.2);
  EXPECT_EQ(Enter(wpm, {Harf::Beh, Harf::Alef, Harf::Dal}), puzzle::WordType::Correct);
  ASSERT_TRUE(RunUntil([&] { return wpm.endLevel; }, 5));
  ASSERT_TRUE(RunUntil([&] { return GameManager::lastLevel.get() == 1; }, 5));
  // Below the win-coin threshold the win panel closes by itself and the menu comes back.
  ASSERT_TRUE(RunUntil([&] { return ui->currentState == shell::UIState::MainMenu; }, 10));
  ASSERT_TRUE(RunUntil([&] { return ui->gameLevel->text() == "2"; }, 5));
  EXPECT_EQ(ui->lastUiLevel(), 2);
}
