// What the player sees of the game screen beyond the rules: every sprite it draws has a theme
// entry, the word-start marks follow their tiles, and the win panel shows no stray buttons.
#include "PlayFixture.h"
#include "engine/render/Theme.h"
#include "engine/ui/Collider.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"

namespace play {
namespace {

using puzzle::BoardTile;
using puzzle::WordType;

class ScreenLookTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    engine::render::Theme::Clear();
    ASSERT_TRUE(engine::render::Theme::LoadJson(std::string(WG_RESOURCES_DIR) + "/UI/Theme.json"));
  }
  void TearDown() override {
    engine::render::Theme::Clear();
    PlayFixture::TearDown();
  }

  // The sprite and texture names under `root` (shown or not) that the theme lacks.
  static std::vector<std::string> Unthemed(engine::GameObject* root) {
    std::vector<std::string> missing;
    std::vector<engine::ui::Sprite*> sprites;
    root->GetComponentsInChildren(sprites, true);
    for (auto* s : sprites)
      if (!engine::render::Theme::Has(s->spriteName())) missing.push_back(s->gameObject().name() + ": " + s->spriteName());
    std::vector<engine::ui::Texture*> textures;
    root->GetComponentsInChildren(textures, true);
    for (auto* t : textures)
      if (!engine::render::Theme::Has(t->textureName()))
        missing.push_back(t->gameObject().name() + ": " + t->textureName());
    return missing;
  }

  static float Alpha(engine::GameObject* o) {
    auto* w = o ? o->GetComponent<engine::ui::Widget>() : nullptr;
    return w ? w->color().a : -1;
  }

  // The marks shown on the board: (tile, mark) pairs whose mark object is active.
  std::vector<std::pair<BoardTile*, engine::GameObject*>> Marks() {
    std::vector<std::pair<BoardTile*, engine::GameObject*>> out;
    for (int x = 0; x < 5; ++x)
      for (int y = 0; y < 5; ++y)
        if (BoardTile* t = screen.board->TileAt(x, y))
          for (engine::GameObject* m : {t->downImage, t->leftImage})
            if (m && m->activeSelf()) out.push_back({t, m});
    return out;
  }
};

TEST_F(ScreenLookTest, EverySpriteOfTheGameScreenAndItsFoundTilesHasAThemeEntry) {
  Build();
  screen.storyManager->StartLastLevel();
  engine::App::Advance(2.0);
  EXPECT_EQ(Enter(kBar), WordType::Correct);
  ASSERT_TRUE(RunUntil([&] { return wpm().currentLevel->boardWords[0]->isOn; }, 3.0));
  BoardTile* found = screen.board->TileAt(4, 1);
  ASSERT_TRUE(found && found->isLit());
  EXPECT_EQ(found->activeImageSprite->spriteName(), puzzle::HarfName(puzzle::Harf::Beh));
  EXPECT_EQ(Unthemed(screen.inGame), std::vector<std::string>{});
  EXPECT_EQ(Unthemed(screen.endPanels), std::vector<std::string>{});
  // Any letter a level may hold gets a found-tile sprite the theme draws.
  for (int h = 1; h <= puzzle::kLastHarf; ++h) {
    const std::string name = screen.board->GetOnTexture(puzzle::HarfName(static_cast<puzzle::Harf>(h)));
    EXPECT_FALSE(name.empty()) << h;
    EXPECT_TRUE(engine::render::Theme::Has(name)) << h;
  }
}

TEST_F(ScreenLookTest, WordStartMarksAppearWithTheirTilesSitOnTheEdgeAndLeaveFoundTiles) {
  Build();
  screen.storyManager->StartLastLevel();
  // بار runs left from (4,1) and باد down from it: both marks on that one tile.
  auto marks = Marks();
  ASSERT_EQ(marks.size(), 2u);
  for (auto& [tile, mark] : marks) {
    EXPECT_EQ(tile, screen.board->TileAt(4, 1));
    EXPECT_EQ(Alpha(mark), 0.0f) << "not drawn before the tile appears";
    // An arrow inside the tile face, at the edge the word enters by (the top for the word
    // running down, the right for the word running left): nothing sticks out of the tile.
    const engine::Vec2 face = tile->image->size();
    const engine::Vec2 at = mark->localPosition();
    const engine::Vec2 size = mark->GetComponent<engine::ui::Widget>()->size();
    EXPECT_LE(std::abs(at.x) + size.x / 2, face.x / 2) << mark->name();
    EXPECT_LE(std::abs(at.y) + size.y / 2, face.y / 2) << mark->name();
    const bool down = mark == tile->downImage;
    EXPECT_EQ(mark->GetComponent<engine::ui::Sprite>()->spriteName(), down ? "arrow_down" : "arrow_left");
    EXPECT_GT(down ? at.y : at.x, (down ? face.y : face.x) / 4) << "near the edge it enters by";
    EXPECT_LT(std::abs(down ? at.x : at.y), 0.5f) << "in the middle of that edge";
  }
  ASSERT_TRUE(RunUntil([&] { return screen.board->creatBoardDone; }, 5.0));
  for (auto& [tile, mark] : Marks()) EXPECT_EQ(Alpha(mark), 1.0f);

  EXPECT_EQ(Enter(kBar), WordType::Correct);
  ASSERT_TRUE(RunUntil([&] { return wpm().currentLevel->boardWords[0]->isOn; }, 3.0));
  EXPECT_TRUE(Marks().empty()) << "a found tile shows its letter only";

  // A resumed level shows its found tiles without marks from the start.
  wpm().StartRoutine(wpm().ClearBoard());
  engine::App::Advance(2.0);
  host->Switch(puzzle::GameScreen::MainMenu);
  screen.storyManager->StartLastLevel();
  engine::App::Step();
  ASSERT_TRUE(Lit(4, 1));
  EXPECT_TRUE(Marks().empty());
}

// بار and باد use three of the five columns and rows: the cells are sized by those three, not by
// the whole square, and the words sit in the middle of the board.
TEST_F(ScreenLookTest, TheCellsAreSizedByTheColumnsAndRowsTheWordsUseAndTheWordsAreCentred) {
  Build();
  screen.storyManager->StartLastLevel();
  ASSERT_TRUE(RunUntil([&] { return screen.board->creatBoardDone; }, 5.0));
  engine::ui::Rect box{1e9f, 1e9f, -1e9f, -1e9f};
  int tiles = 0;
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 5; ++y)
      if (BoardTile* t = screen.board->TileAt(x, y); t && t->uIWidget) {
        engine::ui::Rect r = t->uIWidget->worldRect();
        box = {std::min(box.xMin, r.xMin), std::min(box.yMin, r.yMin), std::max(box.xMax, r.xMax), std::max(box.yMax, r.yMax)};
        ++tiles;
      }
  ASSERT_EQ(tiles, 5);
  const engine::ui::Rect board = screen.board->boardWidget->worldRect();
  EXPECT_NEAR(box.center().x, board.center().x, 1);
  EXPECT_NEAR(box.center().y, board.center().y, 1);
  EXPECT_NEAR(box.width(), box.height(), 1);
  EXPECT_GT(box.height() / 3, board.height() / 5 + 1) << "larger than a fifth of the board";
  EXPECT_LE(box.width(), board.width());
  EXPECT_LE(box.height(), board.height());
}

TEST_F(ScreenLookTest, TheNextButtonsShowOnlyWhileTheWinPanelOffersThem) {
  Build();
  auto winLevel = [&] {
    screen.storyManager->StartLastLevel();
    engine::App::Advance(2.0);
    Enter(wpm().currentLevel->levelNumber == 1 ? kBar : kSard);
    engine::App::Advance(0.1);
    Enter(wpm().currentLevel->levelNumber == 1 ? kBad : kSabad);
    ASSERT_TRUE(RunUntil([&] { return wpm().winPanel->activeSelf(); }, 8.0));
  };
  // Below the win-coin level the panel closes by itself: no buttons at any time.
  winLevel();
  while (wpm().EndGamePanels->activeSelf()) {
    EXPECT_FALSE(screen.nextButton->activeInHierarchy());
    EXPECT_FALSE(screen.nextWithAdButton->activeInHierarchy());
    engine::App::Step();
  }
  // Above it they grow in, and leave with the panel.
  gm->appConfig.data = R"({"win_coin_level":"0","win_coin":"10"})";
  winLevel();
  ASSERT_TRUE(RunUntil([&] { return screen.nextButton->localScale().x >= 1.0f; }, 3.0));
  EXPECT_TRUE(screen.nextWithAdButton->activeInHierarchy());
  Click(screen.nextButton);
  EXPECT_FALSE(screen.nextButton->activeSelf());
  EXPECT_FALSE(screen.nextWithAdButton->activeSelf());
}

TEST_F(ScreenLookTest, EachWinPanelPopsInWithItsStarsOneByOneAndConfetti) {
  Build();
  std::vector<engine::GameObject*> stars;
  for (int i = 0; i < wpm().winPanel->childCount(); ++i)
    if (wpm().winPanel->child(i)->name() == "Star") stars.push_back(wpm().winPanel->child(i));
  ASSERT_EQ(stars.size(), 3u);
  std::vector<engine::ui::ParticleEffect*> confetti;
  wpm().winPanel->GetComponentsInChildren(confetti, true);
  ASSERT_FALSE(confetti.empty());
  auto flying = [&] {
    int n = 0;
    for (auto* p : confetti) n += p->particleCount();
    return n;
  };
  for (int level = 1; level <= 2; ++level) {
    SCOPED_TRACE(level);
    screen.storyManager->StartLastLevel();
    engine::App::Advance(2.0);
    Enter(level == 1 ? kBar : kSard);
    engine::App::Advance(0.1);
    Enter(level == 1 ? kBad : kSabad);
    ASSERT_TRUE(RunUntil([&] { return wpm().winPanel->activeSelf(); }, 8.0));
    EXPECT_LT(wpm().winPanel->localScale().x, 1.0f) << "the card comes in from smaller";
    for (auto* star : stars) EXPECT_EQ(star->localScale().x, 0.0f) << "no star before the card";
    engine::App::Advance(0.5);
    EXPECT_GT(flying(), 20) << "confetti flies";
    // The first star lands before the last one.
    EXPECT_GT(stars[0]->localScale().x, stars[2]->localScale().x);
    engine::App::Advance(0.6);
    EXPECT_EQ(wpm().winPanel->localScale(), (engine::Vec2{1, 1}));
    for (auto* star : stars) EXPECT_EQ(star->localScale(), (engine::Vec2{1, 1}));
    ASSERT_TRUE(RunUntil([&] { return host->currentScreen() == puzzle::GameScreen::MainMenu; }, 4.0));
  }
}

// A host with a coin counter of its own, as the game's header.
class CounterHost : public puzzle::LocalGameplayHost {
 public:
  engine::GameObject* counter = engine::GameObject::Create("HostCoinCounter");
  int landed = 0;
  engine::GameObject* CoinDestination() override { return counter; }
  void CoinLanded() override { ++landed; }
};

class CoinCounterTest : public ScreenLookTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CoinCounterTest, TheCoinsOfLitTilesGoToOneCounter) {
  const bool hostCounter = GetParam();
  if (hostCounter)
    makeHost = [] { return std::unique_ptr<puzzle::LocalGameplayHost>(std::make_unique<CounterHost>()); };
  Build();
  auto* counterHost = dynamic_cast<CounterHost*>(host.get());
  const int coins = core::GameManager::goldCoin;
  screen.storyManager->StartLastLevel();
  engine::GameObject* own = wpm().coindistination;
  EXPECT_EQ(own->activeSelf(), !hostCounter);
  if (!hostCounter) EXPECT_EQ(wpm().coinLbl->text(), std::to_string(coins)) << "the balance, not 0";
  engine::App::Advance(2.0);
  EXPECT_EQ(Enter(kBar), WordType::Correct);  // the coin under its ا
  engine::App::Advance(2.5);
  EXPECT_EQ(core::GameManager::goldCoin, coins + 1);
  if (hostCounter) {
    ASSERT_NE(counterHost, nullptr);
    EXPECT_EQ(counterHost->landed, 1);
  } else {
    EXPECT_EQ(wpm().coinLbl->text(), std::to_string(coins + 1));
  }
}

INSTANTIATE_TEST_SUITE_P(OwnOrHost, CoinCounterTest, ::testing::Bool());

// The unlit hint lamp is its own picture only: nothing hangs under it that reads as an empty
// price tag, and it takes no touch (the lamp lights after a run of wrong words; it is no button).
TEST_F(ScreenLookTest, TheHintLampIsALampWithoutAPriceTag) {
  Build();
  screen.storyManager->StartLastLevel();
  ASSERT_TRUE(RunUntil([&] { return screen.board->creatBoardDone; }, 5.0));
  for (engine::GameObject* lamp : {wpm().hintLampOff, wpm().hintLampOn}) {
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->childCount(), 0) << lamp->name();
    EXPECT_EQ(lamp->GetComponent<engine::ui::Collider>(), nullptr) << lamp->name();
  }
  EXPECT_TRUE(wpm().hintLampOff->activeInHierarchy());
  EXPECT_NE(engine::ui::UI::HitTest(wpm().hintLampOff->position()), wpm().hintLampOff);
}

// The repeat badge stays clear of the board's whole band, of the result label showing the
// repeated word, and of every letter of the wheel, for wheels of four to seven letters.
TEST_F(ScreenLookTest, TheRepeatBadgeCoversNeitherTheBoardNorTheResultNorALetter) {
  Build();
  screen.storyManager->StartLastLevel();
  ASSERT_TRUE(RunUntil([&] { return screen.board->creatBoardDone; }, 5.0));
  EXPECT_EQ(Enter(kBar), WordType::Correct);
  ASSERT_TRUE(RunUntil([&] { return wpm().currentLevel->boardWords[0]->isOn; }, 3.0));
  engine::App::Advance(1.0);
  EXPECT_EQ(Enter(kBar), WordType::Repeat);
  engine::GameObject* badge = wpm().duplicateWordPanel;
  ASSERT_TRUE(badge->activeInHierarchy());
  struct Box {
    engine::Vec2 c, half;
  };
  auto box = [](engine::GameObject* o) {
    const engine::Vec2 size = o->GetComponent<engine::ui::Widget>()->size();
    const engine::Vec2 scale = o->lossyScale();
    return Box{o->position(), {size.x * std::abs(scale.x) / 2, size.y * std::abs(scale.y) / 2}};
  };
  auto apart = [](const Box& a, const Box& b) {
    return std::abs(a.c.x - b.c.x) >= a.half.x + b.half.x || std::abs(a.c.y - b.c.y) >= a.half.y + b.half.y;
  };
  engine::App::Advance(0.5);  // popped to its full size
  const Box b = box(badge);
  EXPECT_TRUE(apart(b, box(&screen.board->gameObject()))) << "over the board's band";
  EXPECT_TRUE(apart(b, box(&wpm().builtWordSpr_temp->gameObject()))) << "over the result label";
  // Letters are round: the badge keeps out of each letter's circle.
  auto clearOfCircle = [&b](engine::Vec2 centre, float radius) {
    const float dx = std::max(0.0f, std::abs(centre.x - b.c.x) - b.half.x);
    const float dy = std::max(0.0f, std::abs(centre.y - b.c.y) - b.half.y);
    return dx * dx + dy * dy >= radius * radius;
  };
  for (puzzle::WordButton* letter : wpm().wordButtons)
    EXPECT_TRUE(clearOfCircle(letter->gameObject().position(), box(&letter->gameObject()).half.x))
        << "over the letter " << puzzle::HarfName(letter->harf);
  engine::GameObject* parent = wpm().wordButtonParent;
  const float letterSize = wpm().wordButtons.front()->gameObject().GetComponent<engine::ui::Widget>()->size().x;
  for (int n = 4; n <= 7; ++n) {
    const bool small = n >= 6;
    wpm().wordPlace->setLocalPosition({0, small ? wpm().smalerWordPlace : wpm().normalWordPlace});
    const float radius = letterSize * (small ? wpm().horoofSize.x : 1.0f) / 2;
    for (engine::Vec2 place : wpm().GetPlaceList(n))
      EXPECT_TRUE(clearOfCircle(parent->TransformPoint(place), radius * std::abs(parent->lossyScale().x)))
          << n << " letters, the place at " << place.x << "," << place.y;
  }
}

}  // namespace
}  // namespace play
