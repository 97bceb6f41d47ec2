#include "puzzle/GameplayScreen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/DragScrollView.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenClipOffset.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenGroup.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/TweenScale.h"
#include "engine/text/Shaper.h"
#include "puzzle/Board.h"
#include "puzzle/BoardLayout.h"
#include "puzzle/LevelCreator.h"
#include "puzzle/BoardTile.h"
#include "puzzle/Harf.h"
#include "puzzle/LineDrawer.h"
#include "puzzle/Season.h"
#include "puzzle/SeasonScenery.h"
#include "puzzle/StoryManager.h"
#include "puzzle/UI_LevelObjective.h"
#include "puzzle/UIWordSuggest.h"
#include "puzzle/WordButton.h"
#include "puzzle/WordPuzzleManager.h"
#include "puzzle/ScreenWidgets.h"

namespace puzzle {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

namespace {

using namespace screen;

// Persian captions, in logical order (shaped for display where they are used).
constexpr const char* kRepeatedWord = "\u062a\u06a9\u0631\u0627\u0631\u06cc";  // repeated
constexpr const char* kWinTitle = "\u0622\u0641\u0631\u06cc\u0646";             // well done
// Under the number of levels left in the season: "levels to the end of the season".
constexpr const char* kLevelsToSeasonEnd =
    "\u0645\u0631\u062d\u0644\u0647 \u062a\u0627 \u067e\u0627\u06cc\u0627\u0646 \u0641\u0635\u0644";
constexpr const char* kLevel = "\u0645\u0631\u062d\u0644\u0647";                       // level

// The end panels' entrances: tweens of this group play from their start each time their panel
// shows (the code's own play tweens, group 0, stay with the code).
constexpr int kEntrance = 1;

// Overshoots a little before it settles: a pop rather than a slide.
float BackOut(float t) {
  constexpr float c1 = 1.70158f, c3 = c1 + 1;
  const float u = t - 1;
  return 1 + c3 * u * u * u + c1 * u * u;
}

void PlayOnShow(GameObject* o, bool includeChildren) {
  auto* g = o->AddComponent<ui::TweenGroup>();
  g->group = kEntrance;
  g->includeChildren = includeChildren;
  g->playOnEnable = true;
}

ui::TweenScale* Pop(GameObject* o, float from, float duration, float delay = 0) {
  auto* t = o->AddComponent<ui::TweenScale>();
  t->tweenGroup = kEntrance;
  t->from = {from, from};
  t->to = o->localScale();
  t->duration = duration;
  t->delay = delay;
  t->curve = BackOut;
  return t;
}

// A cannon of confetti of one colour: a burst thrown up from `at` that arcs over and falls.
void Confetti(GameObject* parent, Vec2 at, Color color, uint32_t seed, float direction) {
  auto* p = Node(parent, "Confetti", at)->AddComponent<ui::ParticleEffect>();
  p->setDepth(7);
  p->burst = 22;
  p->rate = 0;
  p->duration = 0.1f;
  p->lifetime = 1.9f;
  p->speed = 1500;
  p->direction = direction;
  p->spread = 24;
  p->gravity = {0, -1500};
  p->startSize = 18;
  p->endSize = 10;
  p->startColor = color;
  p->endColor = Color{color.r, color.g, color.b, 0};
  p->setSeed(seed);
}

// Two cannons, one from each lower corner of a card of `size`, each firing two colours.
void ConfettiCannons(GameObject* card, Vec2 size, uint32_t seed) {
  const Color colors[] = {{1, 0.8f, 0.15f, 1}, {0.95f, 0.35f, 0.5f, 1}, {0.25f, 0.75f, 0.85f, 1}, {0.55f, 0.85f, 0.3f, 1}};
  for (int i = 0; i < 4; ++i) {
    const bool left = i % 2 == 0;
    Confetti(card, {(left ? -1 : 1) * (size.x / 2 - 40), -size.y / 2 + 50}, colors[i], seed + 37 * i, left ? 78.0f : 102.0f);
  }
}

ui::Animator* MakeBird(GameObject* parent, Vec2 at) {
  ui::Sprite* body = MakeSprite(parent, "Bird", "bird", {120, 120}, at, 8, Color{0.35f, 0.75f, 0.45f, 1});
  // A face, so the round body reads as the character.
  for (float side : {-1.0f, 1.0f}) {
    GameObject* eye = &MakeSprite(&body->gameObject(), "Eye", "bird_eye", {30, 30}, {22 * side, 18}, 9)->gameObject();
    MakeSprite(eye, "Pupil", "bird_pupil", {12, 12}, {-3 * side, -2}, 10, Color{0.1f, 0.1f, 0.12f, 1});
  }
  MakeSprite(&body->gameObject(), "Beak", "bird_beak", {30, 18}, {0, -14}, 9, Color{0.96f, 0.6f, 0.15f, 1});
  auto* a = body->gameObject().AddComponent<ui::Animator>();
  a->AddState("BirdIdel", 2.0f, true);
  a->AddState("BirdSound", 0.3f);
  for (const char* reaction : {"Happy", "Reapet", "Shok", "Hint", "Win"}) {
    a->AddState(reaction, 0.8f);
    a->AddTransition("", reaction, reaction);
    a->AddExitTransition(reaction, "BirdIdel");
  }
  a->AddTransition("", "BirdSound", "Sound");
  a->AddExitTransition("BirdSound", "BirdIdel");
  // A won level: the bird jumps for joy, rocking from side to side as it settles.
  GameObject* o = &body->gameObject();
  a->AddSampler("Win", [o](float t) {
    const float lift = std::sin(3.14159265f * t);
    o->setLocalRotation(14 * std::sin(4 * 3.14159265f * t) * (1 - t));
    o->setLocalScale({1 + 0.12f * lift, 1 + 0.2f * lift});
  });
  a->AddStateEnterHook("BirdIdel", [o] {
    o->setLocalRotation(0);
    o->setLocalScale({1, 1});
  });
  return a;
}

void LetterButtonTemplate(GameObject& root) {
  auto* face = root.AddComponent<ui::Texture>("wheel_letter_off", Vec2{104, 104});
  face->setDepth(12);
  auto* collider = root.AddComponent<ui::Collider>(ui::Collider::Shape::Circle);
  auto* pulse = root.AddComponent<ui::TweenScale>();
  pulse->duration = 0.12f;
  pulse->style = ui::Tween::Style::PingPong;
  pulse->style = ui::Tween::Style::Once;
  ui::Label* letter = MakeLabel(&root, "Letter", "", 56, {}, 13, Color{0.15f, 0.15f, 0.2f, 1});
  auto* b = root.AddComponent<WordButton>();
  b->text = letter;
  b->image = face;
  b->clickScale = pulse;
  b->collider = collider;
}

void LetterTileTemplate(GameObject& root) {
  auto* widget = root.AddComponent<ui::Widget>(Vec2{60, 60});
  auto* image = MakeSprite(&root, "Image", "tile_off", {56, 56}, {}, 10, Color{0.93f, 0.9f, 0.82f, 1});
  GameObject* active = Node(&root, "Active");
  auto* activeWidget = active->AddComponent<ui::Sprite>("tile_on", Vec2{56, 56});
  activeWidget->setDepth(21);
  activeWidget->setColor(Color{0.98f, 0.78f, 0.3f, 1});
  ui::Label* letter = MakeLabel(active, "Letter", "", 44, {}, 22, Color{0.2f, 0.12f, 0.05f, 1});
  auto* tp = active->AddComponent<ui::TweenPosition>();
  auto* ta = active->AddComponent<ui::TweenAlpha>();
  auto* tc = active->AddComponent<ui::TweenColor>();
  tc->from = activeWidget->color();
  tc->to = activeWidget->color();
  tc->duration = 0.3f;
  active->SetActive(false);
  GameObject* coin = &MakeSprite(&root, "Coin", "coin", {26, 26}, {}, 23, Color{1, 0.85f, 0.1f, 1})->gameObject();
  coin->SetActive(false);
  // The board sizes and places the word-start marks on the tile's edges.
  GameObject* down = &MakeSprite(&root, "Down", "arrow_down", {20, 4}, {0, 28}, 24)->gameObject();
  GameObject* left = &MakeSprite(&root, "Left", "arrow_left", {4, 20}, {28, 0}, 24)->gameObject();
  down->SetActive(false);
  left->SetActive(false);
  auto* onParticle = Node(&root, "OnParticle")->AddComponent<ui::ParticleEffect>();
  onParticle->playOnEnable = false;
  onParticle->burst = 8;
  onParticle->duration = 0.2f;
  onParticle->setDepth(25);
  // The points of a tile lit in a duel: they pop up, then go.
  ui::Label* points = MakeLabel(&root, "OnlineScore", "", 26, {0, 34}, 26, Color{1, 0.95f, 0.4f, 1});
  points->setEnabled(false);
  auto* pop = points->gameObject().AddComponent<ui::TweenScale>();
  pop->from = {0.4f, 0.4f};
  pop->to = {1.2f, 1.2f};
  pop->duration = 0.6f;
  auto* drop = root.AddComponent<ui::TweenPosition>();
  drop->duration = 0.3f;
  auto* appear = root.AddComponent<ui::TweenScale>();
  appear->from = {0.2f, 0.2f};
  appear->to = {1, 1};
  appear->duration = 0.2f;
  auto* tile = root.AddComponent<BoardTile>();
  tile->uIWidget = widget;
  tile->image = image;
  tile->activeImage = active;
  tile->activeImageSprite = activeWidget;
  tile->activeImageLabel = letter;
  tile->activeTweenPosition = tp;
  tile->activeTweenAlpha = ta;
  tile->activeTileTweenColor = tc;
  tile->activeTileUIWidget = activeWidget;
  tile->coin = coin;
  tile->downImage = down;
  tile->leftImage = left;
  tile->onParticle = onParticle;
  tile->tweenPosition = drop;
  tile->createTween = appear;
  tile->onlineScoreLbl = points;
  tile->onlineScoreTween = pop;
  pop->onFinished.Add([tile] { tile->EndShow(); });
}

void EmptyTileTemplate(GameObject& root) { root.AddComponent<ui::Widget>(Vec2{60, 60}); }

ui::TweenScale* Grow(GameObject* o, Vec2 from, Vec2 to, float duration) {
  auto* t = o->AddComponent<ui::TweenScale>();
  t->from = from;
  t->to = to;
  t->duration = duration;
  return t;
}

GameObject* Particles(GameObject* parent, const char* name, int depth) {
  GameObject* o = Node(parent, name);
  auto* p = o->AddComponent<ui::ParticleEffect>();
  p->playOnEnable = false;
  p->burst = 12;
  p->duration = 0.4f;
  p->setDepth(depth);
  return o;
}

// One item set: the item on a tile (appears, then pulses), the shine that flies from it to its
// counter, and the particles where it lands.
WordPuzzleManager::ItemSet MakeItemSet(GameObject* parent, const char* name, const char* sprite, Color color,
                                       GameObject* shineTarget) {
  WordPuzzleManager::ItemSet set;
  ui::Sprite* item = MakeSprite(parent, name, sprite, {56, 56}, {}, 27, color);
  set.item = &item->gameObject();
  set.startTweenScale = Grow(set.item, {0, 0}, {1, 1}, 0.3f);
  set.loopTweenScale = Grow(set.item, {1, 1}, {1.12f, 1.12f}, 0.5f);
  set.loopTweenScale->style = ui::Tween::Style::PingPong;
  set.loopTweenScale->setEnabled(false);
  set.item->SetActive(false);
  ui::Sprite* shine = MakeSprite(parent, (std::string(name) + "Shine").c_str(), "shine", {40, 40}, {}, 28,
                                 Color{1, 1, 0.8f, 0.9f});
  set.shine = &shine->gameObject();
  set.shine->AddComponent<ui::TweenPosition>();
  set.shine->SetActive(false);
  set.shineTarget = shineTarget;
  set.particle = Particles(shineTarget ? shineTarget : parent, (std::string(name) + "Particle").c_str(), 29);
  return set;
}

// Persian captions of the clock, the objective panel and the offers (logical order).
constexpr const char* kBuyTimeTitle = "وقت تمام شد";  // time is up
constexpr const char* kSecondsMore = "ثانیه بیشتر";  // seconds more
constexpr const char* kGiveUp = "پایان بازی";             // end the game
constexpr const char* kStart = "شروع";                                              // start
constexpr const char* kBuyHint = "خرید کمک";                         // buy a hint

// The level clock, the emerald counter and the three item sets.
void BuildClockAndObjectives(GameObject* inGame, WordPuzzleManager* wpm) {
  // Between the header buttons: the clock, and the emerald counter under it.
  wpm->challengeTimer_obj = Node(inGame, "LevelClock", {-40, 600});
  MakeSprite(wpm->challengeTimer_obj, "Back", "clock_back", {170, 56}, {}, 30, Color{0.1f, 0.12f, 0.2f, 0.75f});
  wpm->challengeTimer = MakeLabel(wpm->challengeTimer_obj, "Time", "00:00:00", 34, {}, 31);
  wpm->normalTimeColor = Color::White();
  wpm->timerScale = Grow(wpm->challengeTimer_obj, {1, 1}, {1.15f, 1.15f}, 0.5f);
  wpm->challengeTimer_obj->SetActive(false);

  wpm->objectiveBoard = Node(inGame, "ObjectiveBoard", {-40, 540});
  MakeSprite(wpm->objectiveBoard, "Back", "objective_back", {150, 56}, {}, 30, Color{0.1f, 0.2f, 0.15f, 0.75f});
  MakeSprite(wpm->objectiveBoard, "Gem", "gem", {40, 40}, {-45, 0}, 31, Color{0.2f, 0.85f, 0.45f, 1});
  wpm->objectiveBoardLbl = MakeLabel(wpm->objectiveBoard, "Count", "0/0", 32, {20, 0}, 31);
  GameObject* done = &MakeSprite(wpm->objectiveBoard, "Done", "check", {44, 44}, {20, 0}, 32,
                                 Color{0.3f, 0.9f, 0.4f, 1})->gameObject();
  done->setLocalScale({0, 0});
  wpm->doneObjective = Grow(done, {0, 0}, {1, 1}, 0.3f);
  wpm->doneParticle = Particles(wpm->objectiveBoard, "DoneParticle", 33);
  wpm->objectiveBoard->SetActive(false);


  wpm->gemSet = MakeItemSet(inGame, "ObjectiveItem", "gem", Color{0.2f, 0.85f, 0.45f, 1}, wpm->objectiveBoard);
  wpm->turnBaseSet = MakeItemSet(inGame, "TurnBaseItem", "turn_item", Color{0.6f, 0.5f, 1, 1}, nullptr);
  wpm->objectiveScorelLbl = MakeLabel(inGame, "ObjectiveScore", "", 44, {0, 300}, 32, Color{1, 0.9f, 0.3f, 1});
  wpm->objectiveScoreTweeen = Grow(&wpm->objectiveScorelLbl->gameObject(), {0.5f, 0.5f}, {1.3f, 1.3f}, 0.6f);
  wpm->objectiveScorelLbl->gameObject().SetActive(false);
}

// The duel's turn banner, the two players' clocks and the cover over the wheel.
void BuildTurnPanel(WordPuzzleManager* wpm) {
  GameObject* online = wpm->onlinePanel;
  wpm->turnRibbon = MakeSprite(online, "TurnRibbon", "ribbon_p1", {300, 64}, {0, 520}, 30, Color{0.9f, 0.45f, 0.3f, 1});
  wpm->turnPanelLbl = MakeLabel(&wpm->turnRibbon->gameObject(), "Text", "", 36, {}, 31);
  wpm->turnPanelTweeen = wpm->turnRibbon->gameObject().AddComponent<ui::TweenGroup>();
  Grow(&wpm->turnRibbon->gameObject(), {0.7f, 0.7f}, {1, 1}, 0.25f);
  for (int i = 0; i < 2; ++i) {
    ui::Sprite* clock = MakeSprite(online, i == 0 ? "P1Timer" : "P2Timer", "timer_ring", {90, 90},
                                   {i == 0 ? 270.0f : -270.0f, 520}, 30,
                                   i == 0 ? Color{0.3f, 0.75f, 1, 1} : Color{1, 0.45f, 0.35f, 1});
    clock->setType(ui::Sprite::Type::Filled);
    clock->setFillDirection(ui::Sprite::FillDirection::Radial360);
    (i == 0 ? wpm->p1_timerSprite : wpm->p2_timerSprite) = clock;
  }
  // The title and the clock of the turn sit in the game screen (shown by the duel only).
  GameObject* clockBox = Node(online, "TurnClock", {0, 455});
  wpm->onlineTimerTitle = MakeLabel(clockBox, "Title", "", 28, {0, 22}, 31);
  wpm->onlineTimer = MakeLabel(clockBox, "Time", "00:00:00", 30, {0, -14}, 31);
  wpm->onlineTimerScale = Grow(clockBox, {1, 1}, {1.15f, 1.15f}, 0.4f);
  wpm->onlineTimerTitle->gameObject().SetActive(false);
  wpm->notMyTurn = &MakeSprite(online, "NotMyTurn", "wheel_dim", {470, 470}, {0, -370}, 20, Color{0, 0, 0, 0.35f})->gameObject();
  wpm->notMyTurn->SetActive(false);
  // The online bird's place (the bird itself is the online mode's), above the paid hint's
  // lamp; it steps aside on the opponent's turn.
  GameObject* bird = Node(online, "OnlineBabyTuti", {290, -40});
  wpm->onlineBabyTutiTweenScale = Grow(bird, {1, 1}, {0, 0}, 0.25f);
}

}  // namespace

GameplayScreen BuildGameplayScreen(GameObject* parent, GameplayHost* host, const CampaignTable& campaign) {
  GameplayScreen s;
  s.managers = Node(parent, "Gameplay");
  WordPuzzleManager* wpm = s.managers->AddComponent<WordPuzzleManager>();
  StoryManager* story = s.managers->AddComponent<StoryManager>();
  s.wordPuzzleManager = wpm;
  s.storyManager = story;
  wpm->host = host;
  wpm->normalWordPlace = 165;
  wpm->smalerWordPlace = 175;
  wpm->storyManager = story;
  story->host = host;
  story->wordPuzzleManager = wpm;
  story->SetCampaign(campaign);
  // Generated campaign levels come from the crossword generator.
  LevelCreator* creator = s.managers->AddComponent<LevelCreator>();
  story->generateLevel = [creator](std::shared_ptr<Level> level, int minWordSize, int boardSize, int letters,
                                   int minValid, int minBoardWords, std::function<void(std::shared_ptr<Level>)> done) {
    creator->CreatCrossWordFromBoard(std::move(level), GameTyp::designed, minWordSize, boardSize, letters, minValid,
                                     minBoardWords, done, [done](const std::string&) { done(nullptr); });
  };
  // The level objective table. Only what the level controller can show and judge is played:
  // generated levels, emeralds and time limits (a row left with nothing to play is a plain
  // level).
  auto* objectives = s.managers->AddComponent<ObjectiveController>();
  objectives->LoadTable();
  const std::vector<ObjectiveType> playable{ObjectiveType::CollectGem, ObjectiveType::Time};
  std::erase_if(objectives->objectives, [&playable](LevelObjectives& row) {
    if (row.objectives)
      std::erase_if(*row.objectives, [&playable](const Objective& o) {
        return std::find(playable.begin(), playable.end(), o.objectiveType) == playable.end();
      });
    return !row.autoGenerate && (!row.objectives || row.objectives->empty());
  });
  wpm->firstWordTutorial = "\u062a\u0631\u0634";
  wpm->secondeWordTutorial = "\u0634\u0631";

  // ---- the game screen ----
  s.inGame = Node(parent, "InGameScreen");
  s.inGame->AddComponent<ui::Panel>(10)->setSize({720, 1280});
  wpm->inGamebackGround = MakeSprite(s.inGame, "Background", "ingame_bg", {720, 1280}, {}, 0, Color{0.2f, 0.28f, 0.4f, 1});
  BuildSeasonScenery(s.inGame, wpm, static_cast<int>(campaign.lastLevelInSeason.size()));

  // The board fills the band between the header's buttons (down to about 410) and the word
  // being built (-88), over the whole width between the side buttons' columns.
  GameObject* boardObject = Node(s.inGame, "Board", {0, 185});
  auto* boardWidget = boardObject->AddComponent<ui::Widget>(Vec2{600, 450});
  auto* grid = boardObject->AddComponent<ui::Grid>();
  grid->centered = true;
  grid->arrangement = ui::Grid::Arrangement::Vertical;
  Board* board = boardObject->AddComponent<Board>();
  board->boardWidget = boardWidget;
  board->uIGrid = grid;
  board->letterTileTemplate = ui::Template("LetterTile", LetterTileTemplate);
  board->emptyTileTemplate = ui::Template("EmptyTile", EmptyTileTemplate);
  board->Init(wpm);
  // A found tile's sprite is named after its letter (the theme draws every letter's the same).
  for (int h = 1; h <= kLastHarf; ++h) board->onCrosswordTile.push_back(HarfName(static_cast<Harf>(h)));
  board->layout = [](Level& level) { BoardLayout().LayOut(level); };
  wpm->board = board;
  s.board = board;

  // The built word and the result of the last word.
  wpm->builtWordSpr = MakeSprite(s.inGame, "BuiltWordBack", "word_back", {0, 70}, {0, -88}, 6, Color{1, 1, 1, 0.9f});
  wpm->builtWordSpr->gameObject().SetActive(false);
  wpm->builtWordText = MakeLabel(s.inGame, "BuiltWord", " ", 48, {0, -88}, 7, Color{0.1f, 0.1f, 0.15f, 1});
  wpm->builtWordSpr_temp = MakeSprite(s.inGame, "ResultBack", "word_back", {0, 70}, {0, -88}, 4);
  wpm->builtWordSpr_temp->gameObject().SetActive(false);
  wpm->builtWordText_temp = MakeLabel(&wpm->builtWordSpr_temp->gameObject(), "Result", " ", 48, {}, 5,
                                      Color{0.1f, 0.1f, 0.15f, 1});
  // The result label fades with its background.
  GameObject* resultRoot = &wpm->builtWordSpr_temp->gameObject();
  wpm->builtWordText_temp->gameObject().SetParent(resultRoot, false);
  auto* fade = resultRoot->AddComponent<ui::TweenAlpha>();
  fade->from = 1;
  fade->to = 0;
  wpm->builtWordTween = fade;
  wpm->tileSpawnPoint = Node(s.inGame, "TileSpawnPoint", {0, -88});

  // The wheel.
  s.wheel = Node(s.inGame, "Wheel", {0, -370});
  MakeSprite(s.wheel, "WheelBack", "wheel", {440, 440}, {}, 2, Color{1, 1, 1, 0.25f});
  wpm->lineDrawer = Node(s.wheel, "Lines")->AddComponent<LineDrawer>();
  wpm->wordButtonParent = Node(s.wheel, "Letters");
  wpm->needle = Node(s.wheel, "Needle");
  wpm->wordPlace = Node(wpm->needle, "WordPlace", {0, wpm->normalWordPlace});
  wpm->centerPosition = Node(wpm->wordButtonParent, "Centre");
  wpm->wordButton = ui::Template("LetterButton", LetterButtonTemplate);
  s.shuffleButton = MakeButton(s.inGame, "Shuffle", "shuffle", {90, 90}, {290, -575}, 14, [wpm] { wpm->GetNewPlaces(); });
  wpm->rotationHandle = s.shuffleButton;

  // Hint lamp, repeat panel, the character, the coin counter, the level number.
  wpm->hintLampOff = &MakeSprite(s.inGame, "HintLampOff", "lamp_off", {70, 70}, {-290, -112}, 8, Color{0.5f, 0.5f, 0.5f, 1})->gameObject();
  wpm->hintLampOn =
      &MakeSprite(s.inGame, "HintLampOn", "lamp_on", {70, 70}, {-290, -112}, 9, Color{1, 0.95f, 0.4f, 1})->gameObject();
  wpm->hintLampOn->SetActive(false);
  // The repeat badge pops in the wheel's middle, inside its letters' ring: clear of the board's
  // bottom row and of the result label that shows the repeated word.
  wpm->duplicateWordPanel = &MakeSprite(s.inGame, "DuplicatePanel", "duplicate", {200, 70}, s.wheel->localPosition(),
                                        30, Color{0.95f, 0.75f, 0.2f, 1})
                                 ->gameObject();
  MakeLabel(wpm->duplicateWordPanel, "Text", engine::text::Shape(kRepeatedWord), 36, {0, 2}, 31,
            Color{0.3f, 0.18f, 0.03f, 1});
  wpm->duplicateWordPanel->SetActive(false);
  wpm->birdAniamton = MakeBird(s.inGame, {-280, -220});
  wpm->coindistination = Node(s.inGame, "CoinCounter", {250, 600});
  MakeSprite(wpm->coindistination, "CoinIcon", "coin", {44, 44}, {-50, 0}, 30, Color{1, 0.85f, 0.1f, 1});
  wpm->coinLbl = MakeLabel(wpm->coindistination, "Coins", "0", 36, {20, 0}, 30);
  wpm->coinLbl->bold = true;
  wpm->coinBaba = Node(wpm->coindistination, "CoinBaba", {-50, 0});
  auto* sparkle = Node(wpm->coinBaba, "Sparkle")->AddComponent<ui::ParticleEffect>();
  sparkle->playOnEnable = false;
  sparkle->burst = 6;
  sparkle->duration = 0.3f;
  sparkle->setDepth(31);
  wpm->coinAnimator = wpm->coindistination->AddComponent<ui::Animator>();
  wpm->coinAnimator->AddState("Idle", 1, true);
  wpm->coinAnimator->AddState("Collect", 0.25f);
  wpm->coinAnimator->AddTransition("", "Collect", "Collect");
  wpm->coinAnimator->AddExitTransition("Collect", "Idle");
  wpm->coinAnimator->AddSampler("Collect", [coins = wpm->coindistination](float t) {
    const float k = 1 + 0.2f * std::sin(t * 3.14159265f);
    coins->setLocalScale({k, k});
  });
  wpm->offlinePanel_1 = Node(s.inGame, "OfflinePanel_1");
  wpm->offlinePanel = Node(s.inGame, "OfflinePanel");
  wpm->offlinePanel1 = Node(s.inGame, "OfflinePanel1");
  wpm->onlinePanel = Node(s.inGame, "OnlinePanel");
  wpm->onlinePanel1 = Node(s.inGame, "OnlinePanel1");
  wpm->onlinePanel->SetActive(false);
  wpm->onlinePanel1->SetActive(false);
  BuildClockAndObjectives(s.inGame, wpm);
  BuildTurnPanel(wpm);

  // ---- the end-of-level overlay ----
  s.endPanels = Node(parent, "EndGamePanels");
  s.endPanels->AddComponent<ui::Panel>(50)->setSize({720, 1280});
  ui::Sprite* dim = MakeSprite(s.endPanels, "Dim", "dim", {720, 1280}, {}, 0, Color{0, 0, 0, 0.55f});
  wpm->EndGamePanels = s.endPanels;
  // The board darkens while the level's number drops in.
  auto* darken = dim->gameObject().AddComponent<ui::TweenColor>();
  darken->tweenGroup = kEntrance;
  darken->from = Color{0, 0, 0, 0};
  darken->to = dim->color();
  darken->duration = 0.35f;
  PlayOnShow(&dim->gameObject(), false);
  wpm->levelTextLbl_Obj = Node(s.endPanels, "LevelText", {0, 420});
  wpm->levelNo = MakeLabel(wpm->levelTextLbl_Obj, "LevelNo", "", 64, {}, 5);
  wpm->levelNo->bold = true;
  MakeLabel(wpm->levelTextLbl_Obj, "Caption", engine::text::Shape(kLevel), 36, {0, 58}, 5, Color{0.85f, 0.88f, 0.95f, 1});
  Pop(wpm->levelTextLbl_Obj, 0.3f, 0.45f, 0.1f);
  auto* drop = wpm->levelTextLbl_Obj->AddComponent<ui::TweenPosition>();
  drop->tweenGroup = kEntrance;
  drop->from = {0, 560};
  drop->to = wpm->levelTextLbl_Obj->localPosition();
  drop->duration = 0.45f;
  drop->delay = 0.1f;
  drop->method = ui::Tween::Method::BounceOut;
  PlayOnShow(wpm->levelTextLbl_Obj, false);

  wpm->winPanel = &MakeSprite(s.endPanels, "WinPanel", "win_panel", {560, 620}, {0, 40}, 2, Color{0.98f, 0.94f, 0.85f, 1})->gameObject();
  ui::Label* winTitle =
      MakeLabel(wpm->winPanel, "Title", engine::text::Shape(kWinTitle), 56, {0, 245}, 4, Color{0.45f, 0.28f, 0.05f, 1});
  winTitle->bold = true;
  // The win's entrance: the card pops in, the title after it, the stars one by one with a turn
  // each, confetti thrown from behind them, then the count of levels left.
  Pop(wpm->winPanel, 0.55f, 0.4f);
  Pop(&winTitle->gameObject(), 0.2f, 0.35f, 0.15f);
  for (int i = 0; i < 3; ++i) {
    GameObject* star =
        &MakeSprite(wpm->winPanel, "Star", "star", {90, 90}, {static_cast<float>(-110 + 110 * i), 140}, 3, Color{1, 0.8f, 0.15f, 1})
             ->gameObject();
    Pop(star, 0, 0.35f, 0.3f + 0.18f * i);
    auto* turn = star->AddComponent<ui::TweenRotation>();
    turn->tweenGroup = kEntrance;
    turn->from = -120;
    turn->to = 0;
    turn->duration = 0.35f;
    turn->delay = 0.3f + 0.18f * i;
    turn->method = ui::Tween::Method::EaseOut;
  }
  ConfettiCannons(wpm->winPanel, {560, 620}, 101);
  wpm->levelsToSaesonObj = Node(wpm->winPanel, "LevelsToSeason", {0, 20});
  wpm->levelsToSaeson = MakeLabel(wpm->levelsToSaesonObj, "Left", "", 64, {0, 10}, 4, Color{0.3f, 0.2f, 0.1f, 1});
  Pop(wpm->levelsToSaesonObj, 0, 0.35f, 0.7f);
  PlayOnShow(wpm->winPanel, true);
  MakeLabel(wpm->levelsToSaesonObj, "Caption", engine::text::Shape(kLevelsToSeasonEnd), 32, {0, -55}, 4,
            Color{0.4f, 0.3f, 0.2f, 1});
  s.nextButton = MakeButton(wpm->winPanel, "Next", "button_green", {200, 90}, {-120, -200}, 4,
                            [wpm] { wpm->NextLevel(false); }, "\u25b6");
  s.nextWithAdButton = MakeButton(wpm->winPanel, "NextWithAd", "button_yellow", {200, 90}, {120, -200}, 4,
                                  [wpm] { wpm->NextLevel(true); });
  wpm->adsBtnLbl = MakeLabel(s.nextWithAdButton, "Coins", "", 34, {}, 5, Color::Black());
  wpm->nextBtnTransform = s.nextButton;
  wpm->addsBtnTransform = s.nextWithAdButton;
  // Hidden until a win panel offers them (they grow in then).
  for (GameObject* b : {s.nextButton, s.nextWithAdButton}) {
    b->setLocalScale({0, 0});
    auto* grow = b->AddComponent<ui::TweenScale>();
    grow->from = {0, 0};
    grow->to = {1, 1};
    grow->duration = 0.25f;
  }
  wpm->firstPlay = s.nextButton->AddComponent<ui::TweenGroup>();
  wpm->secondePlay = s.nextWithAdButton->AddComponent<ui::TweenGroup>();
  s.nextButton->SetActive(false);
  s.nextWithAdButton->SetActive(false);
  wpm->winPanel->SetActive(false);

  wpm->ChangeSeasonPanel = &MakeSprite(s.endPanels, "ChangeSeason", "season_panel", {600, 400}, {0, 40}, 2, Color{0.6f, 0.85f, 1, 1})->gameObject();
  auto* seasonGrow = wpm->ChangeSeasonPanel->AddComponent<ui::TweenScale>();
  seasonGrow->from = {0.3f, 0.3f};
  seasonGrow->to = {1, 1};
  seasonGrow->duration = 0.45f;
  seasonGrow->curve = BackOut;
  wpm->ChangeSeasonPanel->AddComponent<ui::TweenGroup>();
  ConfettiCannons(wpm->ChangeSeasonPanel, {600, 400}, 211);
  wpm->ChangeSeasonPanel->SetActive(false);

  wpm->timeUpPanel = &MakeSprite(s.endPanels, "TimeUpPanel", "lose_panel", {560, 400}, {0, 40}, 2, Color{0.95f, 0.8f, 0.8f, 1})->gameObject();
  wpm->loosPanelText_obj = Node(wpm->timeUpPanel, "LoseText");
  wpm->loseLevel = MakeLabel(wpm->loosPanelText_obj, "LoseLevel", "", 48, {}, 3, Color{0.4f, 0.1f, 0.1f, 1});
  wpm->loosPanelText_obj->SetActive(false);
  wpm->timeupText_obj = Node(wpm->timeUpPanel, "TimeUpText", {0, -80});
  // A lost level's card drops in and settles, without the win's fanfare.
  auto* fall = wpm->timeUpPanel->AddComponent<ui::TweenPosition>();
  fall->tweenGroup = kEntrance;
  fall->from = {0, 260};
  fall->to = wpm->timeUpPanel->localPosition();
  fall->duration = 0.5f;
  fall->method = ui::Tween::Method::BounceOut;
  PlayOnShow(wpm->timeUpPanel, false);
  wpm->timeUpPanel->SetActive(false);
  s.endPanels->SetActive(false);
  BuildHintWidgets(s, host);
  return s;
}

void BuildGameplayPopups(GameplayScreen& s, const std::function<GameObject*(int kind)>& card) {
  WordPuzzleManager* wpm = s.wordPuzzleManager;
  if (!wpm || !card) return;
  // The objective panel: a line per objective and the start button.
  if (GameObject* c = card(PuzzlePopup::levelObjective)) {
    auto* panel = c->AddComponent<UI_LevelObjective>();
    panel->host = wpm->host;
    panel->wordPuzzleManager = wpm;
    GameObject* lines = Node(c, "Lines", {0, 40});
    panel->gride = lines->AddComponent<ui::Grid>();
    panel->gride->arrangement = ui::Grid::Arrangement::Vertical;
    panel->gride->cellHeight = 110;
    panel->gride->cellWidth = 500;
    panel->gride->maxPerLine = 1;
    panel->gride->centered = true;
    panel->emeraldObjective = Node(lines, "Emerald");
    MakeSprite(panel->emeraldObjective, "Icon", "gem", {70, 70}, {170, 0}, 5, Color{0.2f, 0.85f, 0.45f, 1});
    panel->emeraldLbl = MakeLabel(panel->emeraldObjective, "Text", "", 40, {-30, 0}, 5, Color{0.25f, 0.15f, 0.05f, 1});
    panel->timeObjective = Node(lines, "Time");
    MakeSprite(panel->timeObjective, "Icon", "clock", {70, 70}, {170, 0}, 5, Color{0.35f, 0.5f, 0.9f, 1});
    panel->timeLbl = MakeLabel(panel->timeObjective, "Text", "", 40, {-30, 0}, 5, Color{0.25f, 0.15f, 0.05f, 1});
    panel->tweenPosition = lines->AddComponent<ui::TweenPosition>();
    panel->tweenPosition->from = {0, 90};
    panel->tweenPosition->to = {0, 40};
    panel->tweenPosition->duration = 0.3f;
    MakeButton(c, "Start", "button_green", {240, 90}, {0, -220}, 5, [panel] { panel->StartLevel(); },
               engine::text::Shape(kStart));
    wpm->ui_levelObjective = panel;
  }
  // Time is up: buy more, or give up (two presses).
  if (GameObject* c = card(PuzzlePopup::buyChallengeTime)) {
    MakeLabel(c, "Caption", engine::text::Shape(kBuyTimeTitle), 42, {0, 180}, 5, Color{0.35f, 0.1f, 0.05f, 1});
    GameObject* offer = Node(c, "Offer", {0, 60});
    wpm->addedTimeLbl = MakeLabel(offer, "Seconds", "30", 64, {60, 0}, 5, Color{0.2f, 0.3f, 0.6f, 1});
    MakeLabel(offer, "Unit", engine::text::Shape(kSecondsMore), 34, {-70, 0}, 5, Color{0.2f, 0.3f, 0.6f, 1});
    GameObject* buy = MakeButton(c, "Buy", "button_green", {280, 100}, {0, -80}, 5, [wpm] { wpm->BuyExtraTime(); });
    MakeSprite(buy, "Coin", "coin", {40, 40}, {-70, 0}, 6, Color{1, 0.85f, 0.1f, 1});
    wpm->addedTimeCostLbl = MakeLabel(buy, "Price", "", 38, {20, 0}, 6, Color::Black());
    // One badge per price step; the second and later also give a free hint.
    const char* badgeSprites[] = {"badge_1", "badge_2", "badge_3"};
    GameObject** badges[] = {&wpm->buytime1, &wpm->buytime2, &wpm->buytime3};
    engine::ui::Label** seconds[] = {nullptr, &wpm->addedTimeLbl_2, &wpm->addedTimeLbl_3};
    for (int i = 0; i < 3; ++i) {
      *badges[i] = &MakeSprite(c, "BuyTime", badgeSprites[i], {60, 60}, {180, 60}, 6,
                               Color{1, 0.5f + 0.15f * static_cast<float>(i), 0.2f, 1})->gameObject();
      if (seconds[i]) *seconds[i] = MakeLabel(*badges[i], "Seconds", "", 24, {}, 7, Color::Black());
      (*badges[i])->SetActive(false);
    }
    GameObject* giveUp = MakeButton(c, "GiveUp", "button_red", {280, 90}, {0, -220}, 5,
                                    [wpm] { wpm->EndChallengeGame(); }, engine::text::Shape(kGiveUp));
    // The warning: the give-up button swells until the second press.
    wpm->timeUptween = Grow(giveUp, {1, 1}, {1.15f, 1.15f}, 0.2f);
  }
  if (GameObject* c = card(10)) BuildStoryBook(c, s.storyManager, wpm->host);
  // The word-suggestion form (from the in-game settings).
  if (GameObject* c = card(PuzzlePopup::wordSuggest)) BuildWordSuggest(c);
  // The opening hint offer of an online match.
  if (GameObject* c = card(PuzzlePopup::buyOnlineHint)) {
    wpm->onlineHintBuyTimerLbl = MakeLabel(c, "Countdown", "", 64, {0, 120}, 5, Color{0.3f, 0.15f, 0.05f, 1});
    wpm->buyOnlineHint = MakeButton(c, "Buy", "button_green", {280, 100}, {0, -100}, 5, [wpm] {
      if (wpm->onlineMatch) wpm->onlineMatch->BuyOnlineHint();
    }, engine::text::Shape(kBuyHint));
  }
}

GameObject* BuildSeasonMap(GameObject* parent, StoryManager* story, GameplayHost* host) {
  // The window between the page's back button and its play button. It draws with the page's
  // own layer (a lower layer would put it under the page's backgrounds), after them in the tree.
  GameObject* window = Node(parent, "SeasonMap", {0, 10});
  auto* layer = parent->GetComponentInParent<ui::Panel>();
  auto* panel = window->AddComponent<ui::Panel>(layer ? layer->depth() : 0);
  panel->setSize({720, 960});
  panel->setViewSize({720, 960});
  auto* view = window->AddComponent<ui::ScrollView>();
  view->movement = ui::ScrollView::Movement::Vertical;
  GameObject* scroller = Node(window, "Seasons");
  story->storyScrollPanel = panel;
  story->storyScroller = window;
  story->scrollTweenPos = window->AddComponent<ui::TweenPosition>();
  story->tweenScrollOffset = window->AddComponent<ui::TweenClipOffset>();
  story->seasons.clear();
  const float h = story->cellHeight;
  // The map climbs: the first season at the bottom, each next one a tile higher. Scrolling to a
  // season moves the map down by whole tiles, so the player's season sits at the bottom row
  // with the seasons still to come above it.
  constexpr float kBottomRow = -330;
  for (size_t i = 0; i < story->lastLevelInSeason.size(); ++i) {
    ui::Sprite* back = MakeSprite(scroller, "Season", "season_tile", {600, h - 20},
                                  {0, kBottomRow + h * static_cast<float>(i)}, 1, Color{0.85f, 0.9f, 1, 1});
    GameObject* tile = &back->gameObject();
    auto* season = tile->AddComponent<Season>();
    season->storyManager = story;
    season->host = host;
    season->backTexture = back;
    season->boarderWidget = MakeSprite(tile, "Border", "season_border", {610, h - 10}, {}, 0);
    season->charTexture = MakeSprite(tile, "Character", "season_char", {120, 120}, {-200, 0}, 2);
    MakeLabel(&season->charTexture->gameObject(), "Number", std::to_string(i + 1), 44, {}, 3, Color{0.45f, 0.3f, 0.1f, 1});
    std::string name = i < story->seasonsData.size() ? story->seasonsData[i].SeasonName : std::to_string(i + 1);
    season->seasonName = MakeLabel(tile, "Name", engine::text::Shape(name), 40, {60, 0}, 2, Color{0.1f, 0.1f, 0.2f, 1});
    season->seasonNameColor = Color{0.1f, 0.1f, 0.2f, 1};
    season->seasonLock = &MakeSprite(tile, "Lock", "lock", {70, 70}, {240, 0}, 3)->gameObject();
    // The opening: the tile swells and settles, the name and the character colour in from the
    // locked grey, and the season's book grows in beside the name.
    season->tweenColorLable = season->seasonName->gameObject().AddComponent<ui::TweenColor>();
    season->tweenColorLable->from = Color{0.55f, 0.55f, 0.6f, 1};
    season->tweenColorLable->to = season->seasonNameColor;
    season->tweenColorLable->setEnabled(false);
    season->tweenColorChar = season->charTexture->gameObject().AddComponent<ui::TweenColor>();
    season->tweenColorChar->from = Color{0.3f, 0.3f, 0.35f, 1};
    season->tweenColorChar->setEnabled(false);
    GameObject* book = &MakeSprite(tile, "SeasonBook", "book", {64, 64}, {170, 0}, 3, Color{0.85f, 0.55f, 0.25f, 1})->gameObject();
    book->setLocalScale({0, 0});
    season->enableBookTween = book->AddComponent<ui::TweenScale>();
    season->enableBookTween->from = {0, 0};
    season->enableBookTween->to = {1, 1};
    season->enableBookTween->duration = 0.35f;
    season->enableBookTween->method = ui::Tween::Method::EaseInOut;
    season->enableBookTween->setEnabled(false);
    auto* swell = tile->AddComponent<ui::Animator>();
    swell->AddState("Idle", 1.0f, true);
    swell->AddState("Open", season->clipLength);
    swell->AddExitTransition("Open", "Idle");
    // The lock shrinks away as the tile swells.
    GameObject* lock = season->seasonLock;
    swell->AddSampler("Open", [tile, lock](float t) {
      const float k = 1.0f + 0.08f * std::sin(t * 3.14159265f);
      tile->setLocalScale({k, k});
      lock->setLocalScale({1 - t, 1 - t});
      if (t >= 1) lock->SetActive(false);
    });
    swell->AddStateEnterHook("Idle", [tile, lock, season] {
      tile->setLocalScale({1, 1});
      lock->setLocalScale({1, 1});
      if (season->opening || season->unlocked) lock->SetActive(false);
    });
    season->activeSeasonAnimtion = swell;
    season->openLevelsPage = tile->AddComponent<ui::Collider>();
    // A tap on an open season's tile opens its story book; a drag on it moves the map.
    auto* open = tile->AddComponent<ui::Button>();
    // A locked tile greys a little only, so its dark season name still reads on it.
    open->disabledColor = Color{0.82f, 0.82f, 0.82f, 1};
    open->onClick.Add([story, i] { story->OpenInfoPopup(static_cast<int>(i)); });
    tile->AddComponent<ui::DragScrollView>(view);
    // Locked tiles take no taps, yet the map still moves under the finger there.
    GameObject* drag = Node(tile, "DragArea");
    drag->AddComponent<ui::Collider>()->size = {600, h - 20};
    drag->AddComponent<ui::DragScrollView>(view);
    season->SeasonDisable();
    story->seasons.push_back(season);
  }
  return window;
}

}  // namespace puzzle
