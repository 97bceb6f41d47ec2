// The level controller: runs the puzzle of every game type. A puzzle starts with StartGame
// (game type, level, completion callback); the player spells words on the letter wheel, each
// released word is judged, a correct board word lights its tiles, and when every board word
// is lit the completion callback runs, once. For campaign levels that callback opens the end
// of the level (win, season change or loss).
//
// Reached as GameManager::instance->wordPuzzleManager; every scene object it drives is set by
// the screen builder (BuildGameplayScreen). Everything runs on the main thread; the lighting,
// judging, clearing and end-of-level steps are routines on this component.
#pragma once
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "core/StoredProperty.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Template.h"
#include "puzzle/BoardWord.h"
#include "puzzle/GameTyp.h"
#include "puzzle/GameplayHost.h"
#include "puzzle/Harf.h"
#include "puzzle/Level.h"
#include "puzzle/ObjectiveController.h"
#include "puzzle/WordMap.h"
#include "puzzle/OnlineMatch.h"

namespace engine::ui {
class Animator;
class ParticleEffect;
class Label;
class Sprite;
class TweenAlpha;
class TweenGroup;
class TweenPosition;
class TweenScale;
}  // namespace engine::ui

namespace puzzle {

class Board;
class StoryManager;
class BoardTile;
class LineDrawer;
class UI_LevelObjective;
class WordButton;
class WordMap;
class BabyTuti;
class MotherTuti;

// The verdict on the entered word; None also gates word entry.
enum class WordType : int { None = 0, Correct = 1, Wrong = 2, Repeat = 3, Unvalid = 4 };

// Animator triggers of a flashing board word.
enum class triggerType : int { Reapet = 0, Mean = 1, LastBoardWord = 2 };
const char* TriggerName(triggerType t);

// A whole number of the remote configuration's data (a JSON integer or a text holding one);
// false with `error` set when there is no configuration, no such key or another value.
bool RemoteWholeNumber(const char* key, int& out, std::string& error);

class WordPuzzleManager : public engine::Component {
 public:
  WordPuzzleManager();
  ~WordPuzzleManager() override;

  // ---- stored tuning and progress (integer keys read with defaults at each use) ----
  static constexpr const char* kBuyTime = "buyTime";
  static constexpr const char* kBuyTime2 = "buyTime_2";
  static constexpr const char* kBuyTime3 = "buyTime_3";
  static constexpr const char* kAddTime = "addTime";
  static constexpr const char* kAddTimeCount = "addTime_Count";
  static constexpr const char* kMaxCoinToAnalytics = "maxCoinToAnalytics";
  static constexpr const char* kLevelTime = "level_time";
  static constexpr const char* kLevelTimer = "level_timer";
  static constexpr const char* kHelpTimerDuration = "helpTimerDuration ";  // ends in a blank
  static constexpr const char* kCollectScoreCoin = "collectScoreCoin";
  static constexpr const char* kMyCombo = "myCombo";
  static constexpr const char* kP2Combo = "p2Combo";
  static constexpr const char* kBabyHintTutrial = "babyHintTutrial";
  // Written directly to the store (not mirrored into the uploaded profile).
  static int buyTime();
  static void setBuyTime(int v);
  static int buyTime_2();
  static void setBuyTime_2(int v);
  static int buyTime_3();
  static void setBuyTime_3(int v);
  static int addTime();
  static int addTime_Count();
  static void setAddTime_Count(int v);
  static int maxCoinToAnalytics();
  static void setMaxCoinToAnalytics(int v);
  static int level_time();
  static void setLevel_time(int v);
  static int level_timer();
  static void setLevel_timer(int v);
  static int helpTimerDuration();
  static int collectScoreCoin();
  static int myCombo();
  static void setMyCombo(int v);
  static int p2Combo();
  static void setP2Combo(int v);
  static int babyHintTutrial();
  // Mirrored into the uploaded profile.
  static constexpr core::StoredInt gemToCollect{"gemToCollect", -1};
  static constexpr core::StoredInt helpIsOn{"helpIsOn", 0};
  static constexpr core::StoredInt tileScore{"tileScore", 5};
  static constexpr core::StoredInt objectiveScore{"objectiveScore", 10};
  static constexpr core::StoredInt timePercent{"timePercent", 10};
  static constexpr core::StoredInt timeCost{"timeCost", 1};

  // ---- the level's life ----
  void StartGame(GameTyp gameTyp, std::shared_ptr<Level> level, std::function<void()> onDone);
  void InitGame();
  // The coins of lit tiles go to the host's coin counter when it has one; otherwise the game
  // screen's own counter shows, starting at the balance.
  void SetCoinCounter();
  void InitGameFromBackEnd();
  void SetLevel(GameTyp gameTyp, std::shared_ptr<Level>& level);
  void StartLevel();
  void SetLevelTimer();
  // Copies the saved campaign progress (designedLevel) into `level`, which then becomes
  // designedLevel; `savedLevel` is not read.
  void LoadFromSave(std::shared_ptr<Level>& level, const std::shared_ptr<Level>& savedLevel);
  void CheckLevel();
  engine::Routine ClearBoard();
  void ClearLevel(const std::vector<BoardWordPtr>& boardWords);
  void SetGamePanel(bool online);
  void SetInGameBackGrounnd();

  // ---- objectives and items on the board ----
  void InitLevelObjective();
  void StartObjectiveLevel();
  // Places the item of the running game type on the board (the campaign gem or
  // turn-based item); ends without one when nothing is left to place it on.
  engine::Routine FindObjectiveNewPlace();
  // Where an item goes (a gem, the duel's item, the daily crossword's): on the word with the
  // most unlit tiles (the earliest on a tie), its last unlit tile, moved back along the word off
  // a crossing while the tile before is unlit. None when every tile is lit.
  static std::optional<std::pair<int, int>> ChooseItemTile(const Level& level,
                                                           const std::function<bool(int, int)>& isLit);
  // The item at woodPlace was lit.
  engine::Routine CollectObjective();

  // ---- the level clock and bought time ----
  void SetLevelTime();
  void SetLevelChallenge() { SetLevelTime(); }
  engine::Routine UpdateTimer(std::function<void()> onDone);
  engine::Routine LevelTimeUp();
  void SetBuyTimePanel();
  void BuyExtraTime();
  // The give-up button of the bought-time offer: a warning, then the level ends as lost.
  void EndChallengeGame();
  engine::Routine I_EndChallengeGame();
  // Stops the level clock (the end of a level, a challenge step's done handler).
  void StopLevelTimer();
  // The price of the next bought time in this puzzle.
  int NextBuyTimePrice() const;
  // The stored clock of the running game type (campaign or challenge).
  int StoredClock() const;
  void SetStoredClock(int seconds);

  // ---- turns of a turn-based duel, online hooks ----
  void SetTurn(bool isMyTurn);
  engine::Routine TurnTime(engine::ui::Sprite* playerTimer, int time, bool isMyTurn);
  engine::Routine InitTurnBaseMode(std::shared_ptr<Level> level);
  engine::Routine OnlineHintCounter();
  // The match of an online puzzle is ready: local player in its room (or no realtime service)
  // and the opponent there (or the AI).
  bool OnlineMatchReady() const;
  void StopTurnClock();
  void OpenOnlineHintOffer();

  // ---- the letter wheel and word entry ----
  void SetWordButtons(const Level& level);
  std::vector<engine::Vec2> GetPlaceList(int count);
  void SetHoroofInOrder();
  void AddHarf(engine::Vec2 position, Harf harf);
  void RemoveHarf(int index);
  static std::string BuildWordFromHoroof(const std::vector<Harf>& horoof);
  engine::Routine ClearWord();
  // Steps of ClearWord before its wait: line, buttons, labels, the built word emptied.
  void EndEntry();
  void GetNewPlaces();
  static std::vector<int> Shuffle(int count);
  engine::Routine SetNewPlaces(std::vector<int> changedPlaces);
  void MoveHarf(engine::GameObject* button, engine::Vec2 from, engine::Vec2 to);
  void EnableDisableHoroofCollider(bool enable, bool changeColor);
  // Pointer handling of the letter buttons (WordButton forwards here).
  void OnLetterPressed(WordButton* button);
  void OnLetterDraggedOver(WordButton* button);
  void OnLetterReleased();
  void AdjustBuiltWordBackground();
  // The built word in reading order (" " followed by the letters) and the last word's result;
  // their labels show the display form.
  std::string builtWordString = " ";
  std::string resultWordString = " ";
  void SetBuiltWordText(const std::string& text);
  void SetResultText(const std::string& text);

  // ---- judging ----
  void CheckWordInBoard();
  void CheckBuiltWord(const std::vector<BoardWordPtr>& boardWords, const std::string& word,
                      std::function<void()> onTrue);
  engine::Routine CheckWordInCrossWord(std::vector<BoardWordPtr> boardWords, std::string word,
                                       std::function<void()> onTrue, std::function<void()> onFalse);
  bool CheckHidenWord(const std::string& word);
  bool ShowHint();
  engine::Routine ShowDuplicatePanelPanel(engine::GameObject* panel);
  bool CheckWord(int wordIndex) const;
  bool IsNextCampaignLevel() const;
  bool HasBoardWord(const std::string& word) const;
  void AddWordToFindHideWord(const std::string& word);

  // ---- lighting ----
  engine::Routine TurnOnWordBoard(BoardWordPtr boardWord, engine::GameObject* baba, bool turn);
  void TurnOnOnlineTiles(const BoardWordPtr& boardWord, bool turn, bool hitObjective);
  void CoinMover(engine::GameObject* coin);
  void CheckCrosswordCondition(const std::vector<BoardWordPtr>& boardWords);
  bool CheckBoardWords(const std::vector<BoardWordPtr>& boardWords, std::vector<BoardWordPtr>& offBoardwords);
  bool CheckTiles(const std::vector<WordTilePtr>& tiles);
  void ShowWordInCrossWord(const BoardWordPtr& boardWord, triggerType trigger);
  // Diagnostics nothing in the game calls: flash the given words as the last ones; a routine
  // that does nothing; log "last words" when two board places name one cell (or the list
  // does not hold two).
  void ShowLastWord(const std::vector<BoardWordPtr>& words);
  engine::Routine ShowlastwordInBoard(BoardTile* tile);
  void CheckOffTiles(const std::vector<engine::Vec2>& places);
  // The board tile of a cell, or null (outside the board, no tile, tile destroyed).
  BoardTile* TileAt(int x, int y) const;

  // ---- end of a level ----
  void WinFunctions();
  bool CheckObectives();
  engine::Routine OpenEndGamePanel();
  engine::Routine OpenLosePanel();
  void SetWinCoin();
  void NextLevel(bool nextWithAd);
  void NoAdNextLevel();
  engine::Routine I_NextWithAd();

  // ---- hints and tile taps ----
  // A board position is (board-word index, tile index); a cell position is (x, y); -1: none.
  void Hint();
  engine::Routine HintAnimate(engine::GameObject* spawnPoint, engine::Vec2 hintPlace);
  engine::Vec2 FindTile(bool first) const;
  engine::Vec2 CheckTileConnection(engine::Vec2 tilePos) const;
  void HitTile(engine::Vec2 tilePlace);
  void HintAndHiddenWordButton();
  engine::Routine I_HelpHint();
  engine::Routine ShowStartHints(std::shared_ptr<Level> level);
  // The by-name messages this controller answers: a tile's tap, the reminder's timer.
  void AnswerHintMessages();
  // Whether a hint would reveal a letter now (the board is not clearing, a cell is unlit).
  bool HintCanReveal() const;
  // The price a label shows: whole without a discount, the discounted decimal with one.
  static std::string PriceText(int price, bool discounted, float discount);
  // A discount started or ended: the hint's price as given, the birds' prices with theirs.
  void SetHintPriceLabel(const std::string& shapedText);

  // ---- hidden words and meanings ----
  void ShakeHidenWordIcon();
  engine::Routine HiddenStar(engine::GameObject* star);
  void OpenAndCloseHidenWordPanel();
  void ShowBoardWordsMeaning(engine::Vec2 tilePlace);
  std::vector<BoardWordPtr> FindBoardWord(engine::Vec2 cell) const;
  std::vector<std::string> FindMeaning(const std::vector<BoardWordPtr>& words) const;
  engine::Routine ShowBoardWordsMeaning(std::vector<BoardWordPtr> words, std::vector<std::string> meanings);
  engine::Routine ShowMeaningPanelPanel();
  engine::Routine OffMeaningPanel();
  void MeaningPanelOff();
  static std::string CorrectFarsi(std::string wordMeaninig);
  // Tutorial steps these features start (the tutorials themselves are the tutorial system's).
  void HiddenWordTutorial();
  void ShowMeaningTutorial();
  // The level's tutorials at its start (as the player's next campaign level), the create-word
  // prompts of the create-word level and the hint tutorial when the lamp lights.
  void TutorialInit();
  void ShowCreatWordTutorial();
  void CreateWordTutorialWordLit();
  void ShowHintTutorial();
  // While the create-word tutorial runs, the one word the judge listens to ("" otherwise).
  std::string ExpectedTutorialWord() const;
  bool creatWordTutorial = false;  // a create-word prompt is asked for
  // The birds' tutorials on their unlock levels: the bird's card switched to its teaching look
  // (the enable objects shown, the disable ones hidden), then its popup a moment later. Each
  // shows once ("motherHintTutorial", "babyHintTutrial").
  // The daily crossword's special item was collected: its score is explained once, to a
  // player who has no daily score yet.
  void ScoreTutorial();
  void MotherHintTutorial();
  void BabyHintTutorial();
  static int motherHintTutorial();
  static void setMotherHintTutorial(int v);
  static void setBabyHintTutrial(int v);
  std::vector<engine::GameObject*> motherHintEnableObjs, motherHintDisableObjs;
  std::vector<engine::GameObject*> babyHintEnableObjs, babyHintDisableObjs;
  float birdTutorialDelay = 0.6f;
  // The bird's card in its teaching look, opened a moment later.
  engine::Routine BirdTutorialCard(std::vector<engine::GameObject*> shown, std::vector<engine::GameObject*> hidden,
                                   int popupKind);

  // ---- hint-help reminder ----
  void CreateHintHelp();
  void RemoveHintHelp();
  void HintHelpExpired();
  // The local hour now (0-23); tests replace it.
  std::function<int()> localHour;

  // Hints: spawn points, buttons, price labels.
  engine::GameObject* hintTileSpawnPoint = nullptr;
  int checkCrosswordTile = 0;
  bool hintTutorial = false;
  engine::GameObject* hintParent = nullptr;
  engine::GameObject* hidenWordButton = nullptr;
  engine::GameObject* BackButton = nullptr;  // the game screen's way back (set by the screen's owner)
  engine::ui::Label* hintPriceCost = nullptr;
  engine::ui::Label* babyHintPriceCost = nullptr;
  engine::ui::Label* babyHintPriceCost1 = nullptr;
  engine::ui::Label* motherHintPriceCost = nullptr;
  int hintTutorialLevel = 5;
  BabyTuti* babyTuti = nullptr;
  BabyTuti* onlineBabyTuti = nullptr;
  MotherTuti* motherTuti = nullptr;
  // Hidden words: the star, the button's shake and particles, the popup's count.
  engine::ui::Template hidenWordStar;
  engine::GameObject* hidenWordStarInstansiatPos = nullptr;
  engine::ui::Animator* hidenWordButtonAnimator = nullptr;
  engine::ui::ParticleEffect* hidenWordButtonParticle = nullptr;
  engine::ui::Label* hidenWordsCount = nullptr;
  bool hiddenWordTutorial = false;
  bool activeHiddenWordTutorial = false;
  // Meanings (from `dictionary`, the shipped map when unset): the panel and its routines.
  engine::ui::Label* meaningLable = nullptr;
  engine::ui::Label* meaningWordLable = nullptr;
  engine::ui::Animator* meaningAnimator = nullptr;
  std::string meaningPanelAnimatorState;
  engine::RoutineId showMeanings = 0;
  engine::RoutineId showMeaningPanel = 0;
  engine::Routine offMeaning;  // prepared, not started, while the panel is open
  BoardWordPtr onMeaningTils;
  // Counts for the debug console and tests.
  int hintsRevealed = 0;
  int starsLanded = 0;

  // ---- state ----
  GameplayHost* host = nullptr;
  GameTyp gameTyp = GameTyp::designed;
  // Levels are shared: the campaign level in play is also designedLevel, so what the player
  // finds is the progress the saved level state keeps.
  std::shared_ptr<Level> currentLevel;
  std::shared_ptr<Level> designedLevel;
  std::shared_ptr<Level> designedLevel_TEMP;
  LevelObjectives levelObjective;
  std::function<void()> endGame;
  Board* board = nullptr;
  std::vector<WordButton*> wordButtons;
  // The places of the wheel in wordButtonParent's space; index i is button i's place.
  std::vector<engine::Vec2> wordButtonsPlaces;
  std::vector<Harf> builtWord;
  // The buttons that supplied the letters of builtWord, in entry order.
  std::vector<WordButton*> touchedButtons;
  bool endLevel = false;
  bool loseGame = false;
  bool clearingBoard = false;
  bool ingameBackEnable = true;
  bool levelInProgress = false;
  long long startLevelTime = 0;  // seconds since the epoch, local clock
  long long sessionTime = 300;
  int wether = 0;
  WordType wordType = WordType::None;
  int wrongOrDuplicateWord = 0;
  int checkCrossword = 0;
  bool lastWarnning = false;
  engine::Vec2 woodPlace{-1, -1};
  bool myTurn = true;
  float turnTimer = 0;
  bool buyBooster = false;
  engine::RoutineId turnTime = 0;
  engine::RoutineId initTurnBaseMode = 0;
  engine::RoutineId c_levelTimer = 0;
  engine::RoutineId collectObjective = 0;
  engine::RoutineId calculateScore = 0;
  int gemToCollectUI = 0;
  engine::ui::TweenPosition* scoreShineTween = nullptr;
  engine::ui::Sprite* objectiveSpecialItemSprite = nullptr;
  engine::ui::Sprite* turnBaseSpecialItemSprite = nullptr;
  // The ticking sounds of the level clock and the turn clock are on.
  bool timerTicking = false;
  bool onlineTimerTicking = false;
  // The running online match (set by the online mode); null: online puzzles play alone.
  OnlineMatch* onlineMatch = nullptr;

  // ---- hooks filled by the parts built around the controller ----
  // The challenge's clock (the challenges): its seconds (0: no clock), setting the progress
  // aside when it runs out (the challenge's copy kept, its own crossword emptied) and the
  // copy back after bought time.
  std::function<int()> challengeTime;
  std::function<void(const std::shared_ptr<Level>& current)> challengeSetAside;
  std::function<std::shared_ptr<Level>()> challengeRestore;
  // Tutorials of the objectives. Unset, the tutorials count as done. A shown time tutorial
  // calls `closed` when it closes, and only then does the clock start.
  std::function<bool()> TimeObjectiveDone;
  std::function<void(const std::string& clockText, std::function<void()> closed)> ShowTimeObjectiveTutorial;
  std::function<bool()> ItemObjectiveDone;
  std::function<void(const std::string& counterText)> ShowItemObjectiveTutorial;
  bool adComplete = false;
  bool adNotComplete = false;
  bool isHoroofRotate = false;
  bool createWordTutorial = false;
  // Rises at every StartGame: routines of an earlier puzzle stop when they see it changed.
  int puzzleSerial = 0;
  StoryManager* storyManager = nullptr;
  // The game's word map, handed over by the game scene's start-up (loaded there, on the main
  // thread, before any search or meaning lookup).
  const WordMap* dictionary = nullptr;

  // ---- values set by the screen builder ----
  int createWordTutorialLevel = 1;
  std::string firstWordTutorial;
  std::string secondeWordTutorial;
  float builtWordWaitTime = 0.3f;
  float activeTileMoveTime = 0.5f;
  float activeTileInstantiateDelatTime = 0.3f;
  float activeTileAlphaTime = 0.4f;
  int WrongOrDuplicateWordToShowHint = 3;
  float waitTime = 2.0f;
  float nextBtnSoundDeley = 0.3f;
  float adsBtnSoundDeley = 0.6f;
  float timeUpPanelWaitTime = 0.3f;
  float winPanelTime = 2.0f;   // how long a win panel without next buttons stays up
  float losePanelTime = 2.0f;  // how long the lose panel stays up
  float hintLampClipLength = 1.0f;
  float rotationTime = 0.25f;
  float rotationHandleClipLength = 0.8f;
  float normalWordPlace = 190;
  float smalerWordPlace = 205;
  engine::Vec2 horoofSize{0.85f, 0.85f};
  float scaleOffset = 0.2f;
  int builtWordOffset = 40;
  engine::Color normalColor{1, 1, 1, 1};
  engine::Color correctColor{0.3f, 0.8f, 0.35f, 1};
  engine::Color wrongColor{0.9f, 0.3f, 0.3f, 1};
  engine::Color repeatColor{0.95f, 0.75f, 0.2f, 1};
  engine::Color disableColor{0.6f, 0.6f, 0.6f, 1};
  engine::Color meaningAndReeatColor{1.0f, 0.8f, 0.3f, 1};
  std::string wordButtonTextureOn = "wheel_letter_on";
  std::string wordButtonTextureOff = "wheel_letter_off";
  std::vector<std::string> inGameBackGrounds;
  // spring, autumn, rain, snow
  std::vector<engine::GameObject*> weatherObjects;

  engine::ui::Template wordButton;
  engine::GameObject* wordButtonParent = nullptr;
  engine::GameObject* needle = nullptr;
  engine::GameObject* wordPlace = nullptr;
  engine::GameObject* centerPosition = nullptr;
  engine::GameObject* rotationHandle = nullptr;
  engine::ui::Animator* rotationHandleAnimation = nullptr;  // its "Rotate" state is the shuffle's turn
  LineDrawer* lineDrawer = nullptr;
  engine::ui::Label* builtWordText = nullptr;
  engine::ui::Sprite* builtWordSpr = nullptr;
  engine::ui::Label* builtWordText_temp = nullptr;
  engine::ui::Sprite* builtWordSpr_temp = nullptr;
  engine::ui::TweenAlpha* builtWordTween = nullptr;
  engine::GameObject* tileSpawnPoint = nullptr;
  engine::GameObject* hintLampOn = nullptr;
  engine::GameObject* hintLampOff = nullptr;
  engine::GameObject* duplicateWordPanel = nullptr;
  float duplicatePanelTime = 0.8f;
  engine::ui::Animator* birdAniamton = nullptr;
  engine::ui::Sprite* inGamebackGround = nullptr;
  engine::GameObject* coindistination = nullptr;
  engine::ui::Label* coinLbl = nullptr;
  engine::GameObject* coinBaba = nullptr;         // the counter's landing particles
  engine::ui::Animator* coinAnimator = nullptr;   // the counter's "Collect" pulse
  int lastUIcoin = 0;
  engine::GameObject* offlinePanel_1 = nullptr;
  engine::GameObject* offlinePanel = nullptr;
  engine::GameObject* offlinePanel1 = nullptr;
  engine::GameObject* onlinePanel = nullptr;
  engine::GameObject* onlinePanel1 = nullptr;
  engine::GameObject* noInternetScore = nullptr;
  engine::GameObject* score = nullptr;  // the daily crossword's score panel

  // Items on the board: two sets of the same shape (campaign gem, turn-based); the daily
  // crossword's special item is the daily crossword's own.
  struct ItemSet {
    engine::GameObject* item = nullptr;
    engine::ui::TweenScale* startTweenScale = nullptr;  // appear
    engine::ui::TweenScale* loopTweenScale = nullptr;
    engine::GameObject* shine = nullptr;
    engine::GameObject* shineTarget = nullptr;
    engine::GameObject* particle = nullptr;
  };
  ItemSet gemSet, turnBaseSet;
  engine::GameObject* objectiveBoard = nullptr;
  engine::ui::Label* objectiveBoardLbl = nullptr;
  engine::ui::TweenScale* doneObjective = nullptr;
  engine::GameObject* doneParticle = nullptr;
  engine::ui::Label* objectiveScorelLbl = nullptr;
  engine::ui::TweenScale* objectiveScoreTweeen = nullptr;
  UI_LevelObjective* ui_levelObjective = nullptr;
  float objectiveTimeDelay = 1.0f;
  float specialScoreShineTime = 0.3f;
  int itemsCollected = 0;  // for the debug console and tests

  // The level clock.
  engine::GameObject* challengeTimer_obj = nullptr;
  engine::ui::Label* challengeTimer = nullptr;
  engine::Color normalTimeColor{1, 1, 1, 1};
  engine::Color shortTimeColor{1, 0.3f, 0.25f, 1};
  engine::ui::TweenScale* timerScale = nullptr;
  float endTime = 10;
  // The bought-time offer.
  engine::ui::Label* addedTimeLbl = nullptr;
  engine::ui::Label* addedTimeLbl_2 = nullptr;
  engine::ui::Label* addedTimeLbl_3 = nullptr;
  engine::ui::Label* addedTimeCostLbl = nullptr;
  engine::GameObject* buytime1 = nullptr;
  engine::GameObject* buytime2 = nullptr;
  engine::GameObject* buytime3 = nullptr;
  engine::ui::TweenScale* timeUptween = nullptr;  // the give-up warning

  // Turns.
  engine::ui::Sprite* turnRibbon = nullptr;
  std::string p1RibbonSpriteName = "ribbon_p1";
  std::string p2RibbonSpriteName = "ribbon_p2";
  engine::ui::Label* turnPanelLbl = nullptr;
  engine::ui::TweenGroup* turnPanelTweeen = nullptr;
  engine::GameObject* notMyTurn = nullptr;
  engine::ui::Sprite* p1_timerSprite = nullptr;
  engine::ui::Sprite* p2_timerSprite = nullptr;
  engine::ui::Label* onlineTimerTitle = nullptr;
  engine::ui::Label* onlineTimer = nullptr;
  engine::ui::TweenScale* onlineTimerScale = nullptr;
  float onlineEndTime = 6;
  engine::ui::TweenScale* onlineBabyTutiTweenScale = nullptr;
  engine::ui::Label* onlineHintBuyTimerLbl = nullptr;
  engine::GameObject* buyOnlineHint = nullptr;  // the offer's buy button

  engine::GameObject* EndGamePanels = nullptr;
  engine::GameObject* winPanel = nullptr;
  engine::GameObject* ChangeSeasonPanel = nullptr;
  engine::GameObject* levelTextLbl_Obj = nullptr;
  engine::ui::Label* levelNo = nullptr;
  engine::GameObject* levelsToSaesonObj = nullptr;
  engine::GameObject* ChallengeText_Obj = nullptr;  // the end panel's caption of a challenge crossword
  engine::ui::Label* levelsToSaeson = nullptr;
  engine::ui::Label* adsBtnLbl = nullptr;
  engine::ui::TweenGroup* firstPlay = nullptr;
  engine::ui::TweenGroup* secondePlay = nullptr;
  engine::GameObject* nextBtnTransform = nullptr;
  engine::GameObject* addsBtnTransform = nullptr;
  engine::GameObject* timeUpPanel = nullptr;
  engine::GameObject* loosPanelText_obj = nullptr;
  engine::GameObject* timeupText_obj = nullptr;
  engine::ui::Label* loseLevel = nullptr;

  // Tiles the last lighting lit itself (not lit before by a crossing word or a hint): what an
  // online score counts.
  int lastNewlyLitCount = 0;
  // Counts of what the player saw, for the debug console and tests.
  int hintLampShown = 0;
  int duplicatePanelShown = 0;

  void Awake() override;

 private:
  void TouchButton(WordButton* button);
  void ClearResultLabel();
  engine::Routine HintLampRoutine();
  std::string BirdState() const;
  void BirdTrigger(const std::string& trigger);
  engine::Routine OffReapetTileColor(std::weak_ptr<const void> tileAlive, BoardTile* tile);
  bool pressStartedWord_ = false;
  int64_t lastReleaseFrame_ = -1;  // the frame of the last release that ended a word
  // Runs the online score of one word and clears *running when it ends (the lighting that
  // started it waits on the flag).
  engine::Routine ScoreCount(engine::Routine score, std::shared_ptr<bool> running);
  engine::Routine CoinFlight(std::weak_ptr<const void> coinAlive, engine::GameObject* coin,
                             std::weak_ptr<const void> homeAlive, engine::GameObject* home, bool toHost);
};

}  // namespace puzzle
