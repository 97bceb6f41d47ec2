// The game screen's hint widgets: the hint button, the two hint birds' buttons with their
// counts and prices, the hidden-word button with its flying star, the meaning panel, the
// shuffle handle's turn and the looks of the repeat panel and the hint lamp.
#include <cmath>

#include "engine/text/Shaper.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Collider.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenGroup.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "puzzle/BabyTuti.h"
#include "puzzle/BirdLaugh.h"
#include "puzzle/Board.h"
#include "puzzle/BoardTile.h"
#include "puzzle/GameplayScreen.h"
#include "puzzle/MotherTuti.h"
#include "puzzle/TutiAppearance.h"
#include "puzzle/ScreenWidgets.h"
#include "puzzle/WordPuzzleManager.h"

namespace puzzle {

using namespace screen;

namespace {

constexpr float kPi = 3.14159265f;
// Persian captions, in logical order.
constexpr const char* kTapALetter = "\u0631\u0648\u06cc \u06cc\u06a9 \u062d\u0631\u0641 \u0628\u0632\u0646";  // tap a letter
constexpr const char* kClose = "\u2715";

// A pulse on `object` played by a tween group (the buttons' press feedback).
ui::TweenGroup* Pulse(GameObject* object, int group) {
  auto* s = object->AddComponent<ui::TweenScale>();
  s->from = {0.85f, 0.85f};
  s->to = {1, 1};
  s->duration = 0.18f;
  s->tweenGroup = group;
  auto* g = object->AddComponent<ui::TweenGroup>();
  g->group = group;
  g->resetOnPlay = true;
  return g;
}

// A count badge that grows in (forward) and shrinks away (reverse).
struct Badge {
  // Child of the badge sprite, so the count scales together with its background.
  ui::Label* label = nullptr;
  ui::TweenGroup* play = nullptr;
};
// The badge starts at zero scale and so can't be seen until `play` runs forward. The count sits
// one depth above the background, or the sprite would cover it.
Badge MakeBadge(GameObject* parent, Vec2 at, int depth) {
  ui::Sprite* back = MakeSprite(parent, "Badge", "badge", {40, 40}, at, depth, Color{0.88f, 0.25f, 0.25f, 1});
  GameObject* o = &back->gameObject();
  o->setLocalScale({0, 0});
  Badge b;
  b.label = MakeLabel(o, "Count", "0", 26, {0, 1}, depth + 1);
  auto* grow = o->AddComponent<ui::TweenScale>();
  grow->from = {0, 0};
  grow->to = {1, 1};
  grow->duration = 0.2f;
  grow->tweenGroup = 2;
  b.play = o->AddComponent<ui::TweenGroup>();
  // Number 2 keeps the badge apart from the press pulse of the button it sits on, which is number
  // 1.
  b.play->group = 2;
  return b;
}

// A bird figure the profile's choice of bird stands for: body, eyes, beak and crest, each a
// default part its cosmetic can replace. Hidden until chosen.
UITuti* MakeTutiLook(GameObject* parent, const char* name, float size, Color body) {
  GameObject* root = Node(parent, name);
  auto* look = root->AddComponent<UITuti>();
  look->BodyPart1 = &MakeSprite(root, "Body", "bird", {size, size}, {}, 8, body)->gameObject();
  // The crest reuses the beak sprite in the body's colour. At 0.52 of the size it is centred just
  // past the body's upper edge, which lies at 0.5.
  look->headPart1 = &MakeSprite(root, "Head", "bird_beak", {size * 0.3f, size * 0.2f}, {0, size * 0.52f}, 9, body)->gameObject();
  // Both eyes hang under one node, so replacing or hiding that one part covers the pair.
  look->eyePart1 = Node(root, "Eyes");
  for (float side : {-1.0f, 1.0f}) {
    GameObject* eye = &MakeSprite(look->eyePart1, "Eye", "bird_eye", {size * 0.25f, size * 0.25f},
                                  {size * 0.18f * side, size * 0.14f}, 9)->gameObject();
    // The offset runs against the eye's side: the left eye (side -1) has its pupil at x = 2, the
    // right one at x = -2, so both look inwards.
    MakeSprite(eye, "Pupil", "bird_pupil", {size * 0.1f, size * 0.1f}, {-2 * side, -1}, 10, Color{0.1f, 0.1f, 0.12f, 1});
  }
  look->facePart1 = &MakeSprite(root, "Beak", "bird_beak", {size * 0.25f, size * 0.15f}, {0, -size * 0.12f}, 9,
                                Color{0.96f, 0.6f, 0.15f, 1})->gameObject();
  root->SetActive(false);
  return look;
}

// Returns the amount, which starts empty; the coin beside it belongs to the same row node. Moving
// or hiding the whole price therefore means acting on the label's parent, not on the label.
ui::Label* PriceLabel(GameObject* parent, Vec2 at, int depth) {
  GameObject* row = Node(parent, "Price", at);
  MakeSprite(row, "Coin", "coin", {22, 22}, {-28, 0}, depth, Color{1, 0.85f, 0.1f, 1});
  return MakeLabel(row, "Amount", "", 26, {8, 0}, depth, Color{0.15f, 0.12f, 0.05f, 1});
}

// Appear plays once and leads into the looping Fly, which has no sampler. The star thus flies at
// whatever scale Appear left, which is why its curve has to end at 1.
void StarTemplate(GameObject& root) {
  auto* s = root.AddComponent<ui::Sprite>("star", Vec2{54, 54});
  s->setDepth(40);
  s->setColor(Color{1, 0.85f, 0.2f, 1});
  auto* appear = root.AddComponent<ui::Animator>();
  appear->AddState("Appear", 0.35f);
  appear->AddState("Fly", 1.0f, true);
  appear->AddExitTransition("Appear", "Fly");
  GameObject* self = &root;
  appear->AddSampler("Appear", [self](float t) {
    // Overshoots and settles: 0 at t = 0, 1.3 at t = 0.6, 1.15 at t = 0.8 and 1 at t = 1. Both
    // branches give 1.3 at 0.6, so there is no jump.
    const float k = t < 0.6f ? t / 0.6f * 1.3f : 1.3f - (t - 0.6f) / 0.4f * 0.3f;
    self->setLocalScale({k, k});
  });
  // Duration and easing are fixed here; the end points are left to the code that launches the
  // star.
  auto* flight = root.AddComponent<ui::TweenPosition>();
  flight->duration = 0.6f;
  flight->method = ui::Tween::Method::EaseIn;
}

// A letter tile also takes taps and shows that the baby bird waits for one.
void TileTapAndBirdLook(GameObject& root) {
  // The tile component and its image must be in place before this runs, because the image pointer
  // is captured below. A root without a BoardTile is left as it was.
  BoardTile* tile = root.GetComponent<BoardTile>();
  if (!tile) return;
  root.AddComponent<ui::Collider>();
  auto* a = root.AddComponent<ui::Animator>();
  a->AddState("Idle", 1.0f, true);
  a->AddState("BabyHint", 0.8f, true);
  a->AddTransition("", "BabyHint", "onbabyhint");
  a->AddTransition("", "Idle", "offbabyhint");
  ui::Sprite* face = tile->image;
  a->AddSampler("BabyHint", [face](float t) {
    // Swings between 1.08 (t = 0.25) and 0.92 (t = 0.75) and is back at 1 at both ends, so the
    // loop repeats without a jump.
    const float k = 1.0f + 0.08f * std::sin(t * 2 * kPi);
    if (face) face->gameObject().setLocalScale({k, k});
  });
  // The trigger can end the pulse at any point of its swing, so the scale is put back to 1 on
  // entering Idle.
  a->AddStateEnterHook("Idle", [face] {
    if (face) face->gameObject().setLocalScale({1, 1});
  });
  tile->animator = a;
}

}  // namespace

// Wires each widget into the manager or the bird component that drives it. Without a manager or an
// in-game root it builds nothing. `managers` must be set too, since the birds' components are
// added to it. Clip lengths and optional objects are read from the manager during this call, so
// they have to be filled in beforehand; changing them later has no effect on the animators built
// here.
void BuildHintWidgets(GameplayScreen& s, GameplayHost* host) {
  WordPuzzleManager* wpm = s.wordPuzzleManager;
  GameObject* screenRoot = s.inGame;
  if (!wpm || !screenRoot) return;
  if (s.board) s.board->letterTileTemplate.Adjust(TileTapAndBirdLook);

  // The board darkens while the baby bird waits (under the tiles, over everything else).
  ui::Sprite* dim = MakeSprite(screenRoot, "BabyHintDim", "dim", {720, 1280}, {}, 9, Color::Clear());
  // One dimming tween serves both baby birds, the campaign's and the online one; each holds it as
  // `blackBg`. It starts fully clear, so the sheet is invisible until a bird plays it.
  auto* dimTween = dim->gameObject().AddComponent<ui::TweenColor>();
  dimTween->target = dim;
  dimTween->from = Color::Clear();
  dimTween->to = Color{0.02f, 0.04f, 0.1f, 0.6f};
  dimTween->duration = 0.25f;
  ui::Label* tapText = MakeLabel(screenRoot, "BabyHintText", engine::text::Shape(kTapALetter), 38, {0, -20}, 30);
  auto* tapFade = tapText->gameObject().AddComponent<ui::TweenAlpha>();
  tapFade->from = 0;
  tapFade->to = 1;
  tapFade->duration = 0.25f;
  // The text exists from the start and is merely transparent; the birds bring it in through the
  // fade they hold as `description`.
  tapText->setAlpha(0);

  // The paid hint.
  wpm->hintTileSpawnPoint = Node(screenRoot, "HintSpawnPoint", {300, -200});
  GameObject* hint = MakeButton(screenRoot, "HintButton", "hint_button", {96, 96}, {300, -200}, 14, [wpm] { wpm->Hint(); });
  GameObject* bulb = &MakeSprite(hint, "Bulb", "hint_bulb", {64, 64}, {0, 4}, 15, Color{1, 0.93f, 0.4f, 1})->gameObject();
  GameObject* freeCoins = &MakeSprite(hint, "FreeCoins", "coin", {44, 44}, {0, 12}, 15, Color{1, 0.85f, 0.1f, 1})->gameObject();
  MakeLabel(freeCoins, "Plus", "+", 36, {0, 2}, 16, Color{0.45f, 0.28f, 0.05f, 1});
  // The coin face starts shrunk to nothing while the bulb keeps full size, so one face shows at a
  // time from the start.
  freeCoins->setLocalScale({0, 0});
  for (GameObject* face : {bulb, freeCoins}) {
    auto* grow = face->AddComponent<ui::TweenScale>();
    grow->from = {0, 0};
    grow->to = {1, 1};
    grow->duration = 0.2f;
    grow->tweenGroup = 3;  // played by UpdateHintButtonIcon only, not by the press pulse
    (face == bulb ? s.hintPayFace : s.hintFreeCoinFace) = grow;
  }
  // Puts the bulb's tween at its `to` end to match the bulb already being visible; the coin's
  // tween stays at its start, scale 0.
  s.hintPayFace->setTweenFactor(1);
  wpm->hintPriceCost = PriceLabel(hint, {0, -32}, 16);
  Pulse(hint, 1);
  // A second click handler next to the one that calls Hint. The button itself carries one
  // TweenGroup, the one Pulse just added, so the lookup finds the press pulse and not the faces'
  // tweens, which sit on children.
  hint->GetComponent<ui::Button>()->onClick.Add([hint] { hint->GetComponent<ui::TweenGroup>()->PlayForward(); });
  // Built inactive; the manager gets it as `hintParent` and decides when it appears.
  hint->SetActive(false);
  wpm->hintParent = hint;

  // The mother bird.
  auto* mother = s.managers->AddComponent<MotherTuti>();
  mother->wordPuzzleManager = wpm;
  mother->host = host;
  // The campaign's birds sit on the offline panel (the online match has its own baby bird).
  GameObject* offline = wpm->offlinePanel ? wpm->offlinePanel : screenRoot;
  GameObject* motherButton = MakeButton(offline, "MotherBirdButton", "bird_button", {96, 96}, {300, -320}, 14,
                                        [mother] { mother->MotherHint(); });
  mother->look.btnColor = motherButton->GetComponent<ui::Sprite>();
  ui::Sprite* motherBody = MakeBirdFigure(motherButton, 56, Color{0.3f, 0.62f, 0.85f, 1}, 15);
  mother->look.imgColor = motherBody;
  // The bird's body is both the enabled object and the tinted image, so HintBirdLook::Show(false)
  // hides the bird and puts the lock in its place.
  mother->look.enabledObj = &motherBody->gameObject();
  mother->look.disabledObj = &MakeSprite(motherButton, "Lock", "lock", {40, 40}, {0, 6}, 18)->gameObject();
  mother->hintPrice = PriceLabel(motherButton, {0, -34}, 16);
  // Bird and manager share this one label, so a text written through either pointer is what the
  // player sees.
  wpm->motherHintPriceCost = mother->hintPrice;
  // Depth 19 keeps the count above the lock at 18. Offset (36, 36) puts it in the upper right
  // corner of the 96-unit button, whose edges lie at 48.
  Badge motherBadge = MakeBadge(motherButton, {36, 36}, 19);
  mother->m_hintCount = motherBadge.label;
  mother->tweenPlay = motherBadge.play;
  // Unlike the hint button, no click handler plays this pulse; the bird component gets the group
  // and plays it itself.
  mother->clickTweenPlay = Pulse(motherButton, 1);
  mother->motherHint = &motherBody->gameObject();
  mother->motherHintSpawnPoint = motherButton;
  wpm->motherTuti = mother;
  s.motherBirdButton = motherButton;

  // The baby bird.
  auto* baby = s.managers->AddComponent<BabyTuti>();
  baby->wordPuzzleManager = wpm;
  baby->host = host;
  // One button both starts and calls off the baby bird's wait, hence the body and the cross below
  // as two faces of the same button.
  GameObject* babyButton = MakeButton(offline, "BabyBirdButton", "bird_button", {96, 96}, {300, -440}, 14,
                                      [baby] { baby->ActiveDeactiveBabyHint(); });
  baby->look.btnColor = babyButton->GetComponent<ui::Sprite>();
  ui::Sprite* babyBody = MakeBirdFigure(babyButton, 40, Color{0.98f, 0.82f, 0.3f, 1}, 15);
  baby->look.imgColor = babyBody;
  baby->look.enabledObj = &babyBody->gameObject();
  baby->look.disabledObj = &MakeSprite(babyButton, "Lock", "lock", {40, 40}, {0, 6}, 18)->gameObject();
  baby->enableBabyHint = &babyBody->gameObject();
  baby->disableBabyHint = &MakeLabel(babyButton, "Off", kClose, 44, {0, 6}, 18, Color{0.2f, 0.2f, 0.25f, 1})->gameObject();
  // The cross starts hidden, matching a bird that isn't waiting yet.
  baby->disableBabyHint->SetActive(false);
  baby->hintPrice1 = PriceLabel(babyButton, {0, -34}, 16);
  wpm->babyHintPriceCost = baby->hintPrice1;
  // The locked look carries its own price, at the same place, so the price stays when the lock shows.
  baby->hintPrice2 = PriceLabel(baby->look.disabledObj, {0, -40}, 19);
  wpm->babyHintPriceCost1 = baby->hintPrice2;
  Badge babyBadge = MakeBadge(babyButton, {36, 36}, 19);
  baby->activeB_hintCount = babyBadge.label;
  baby->activeTweenPlay = babyBadge.play;
  baby->clickActiveTweenPlay = Pulse(babyButton, 1);
  baby->blackBg = dimTween;
  baby->description = tapFade;
  // Hangs on the screen root and not on the offline panel, because the online bird uses the same
  // particle. With playOnEnable off, showing the screen sets off no burst.
  auto* sparkle = Node(screenRoot, "BabyHintParticle")->AddComponent<ui::ParticleEffect>();
  sparkle->playOnEnable = false;
  sparkle->burst = 14;
  sparkle->duration = 0.25f;
  sparkle->startColor = Color{1, 0.9f, 0.4f, 1};
  sparkle->setDepth(30);
  baby->hintParticle = sparkle;
  wpm->babyTuti = baby;
  s.babyBirdButton = babyButton;
  // The online match's baby bird: its own stock; its button and counts are the online mode's
  // (its place is the online panel's "OnlineBabyTuti").
  auto* onlineBaby = s.managers->AddComponent<BabyTuti>();
  // Set apart from the campaign's bird by this flag. It shares the dimming, the text and the
  // particle, while its look, prices and badge aren't wired here.
  onlineBaby->online = true;
  onlineBaby->wordPuzzleManager = wpm;
  onlineBaby->host = host;
  onlineBaby->blackBg = dimTween;
  onlineBaby->description = tapFade;
  onlineBaby->hintParticle = sparkle;
  wpm->onlineBabyTuti = onlineBaby;

  // The hidden-word button (beside the hidden-word bar) and its star.
  GameObject* hidden = MakeButton(screenRoot, "HiddenWordButton", "hidden_word_button", {80, 80}, {-290, -600}, 42,
                                  [wpm] { wpm->OpenAndCloseHidenWordPanel(); });
  MakeSprite(hidden, "Star", "star", {40, 40}, {}, 43, Color{1, 0.85f, 0.2f, 1});
  auto* shake = hidden->AddComponent<ui::Animator>();
  shake->AddState("Idle", 1.0f, true);
  shake->AddState("Shake", 0.5f);
  shake->AddExitTransition("Shake", "Idle");
  // Taken once, after the button is placed. The shake offsets from this fixed point, not from the
  // current position, so repeated shakes can't make the button drift. Code that moves the button
  // later must allow for Idle bringing it back here.
  const Vec2 home = hidden->localPosition();
  shake->AddSampler("Shake", [hidden, home](float t) {
    // Three full swings that die out: up to 10 units at first, about 9.2 at the first peak (t =
    // 1/12), 0 at t = 1.
    hidden->setLocalPosition({home.x + 10 * std::sin(t * 6 * kPi) * (1 - t), home.y});
  });
  // Restores the exact place even if the last Shake frame fell short of t = 1.
  shake->AddStateEnterHook("Idle", [hidden, home] { hidden->setLocalPosition(home); });
  wpm->hidenWordButtonAnimator = shake;
  auto* burst = Node(hidden, "Particle")->AddComponent<ui::ParticleEffect>();
  burst->playOnEnable = false;
  burst->burst = 16;
  burst->duration = 0.2f;
  burst->startColor = Color{1, 0.9f, 0.35f, 1};
  burst->setDepth(44);
  wpm->hidenWordButtonParticle = burst;
  hidden->SetActive(false);
  wpm->hidenWordButton = hidden;
  wpm->hidenWordStarInstansiatPos = Node(screenRoot, "StarSpawnPoint", {0, -88});
  wpm->hidenWordStar = ui::Template("HiddenWordStar", StarTemplate);

  // The meaning panel between the board and the wheel.
  GameObject* meaning = Node(screenRoot, "MeaningPanel", {0, -95});
  ui::Sprite* card = MakeSprite(meaning, "Card", "meaning_panel", {640, 110}, {}, 35, Color{1, 0.98f, 0.92f, 1});
  // Animator and card are separate objects: the animator sits on the parent node, which stays
  // active, while the card is switched off when closed. Switching off the animator's own object
  // would stop it from reacting to the next "open".
  GameObject* cardObject = &card->gameObject();
  wpm->meaningWordLable = MakeLabel(cardObject, "Word", "", 36, {0, 22}, 36, Color{0.35f, 0.2f, 0.05f, 1});
  wpm->meaningLable = MakeLabel(cardObject, "Meaning", "", 30, {0, -22}, 36, Color{0.15f, 0.15f, 0.2f, 1});
  cardObject->SetActive(false);
  auto* panel = meaning->AddComponent<ui::Animator>();
  // Runs Closed, Open, Opened, Close and back to Closed. "close" is accepted during Open as well
  // as in Opened, so a panel can be shut before it has finished unfolding.
  panel->AddState("Closed", 1.0f, true);
  panel->AddState("Open", 0.2f);
  panel->AddState("Opened", 1.0f, true);
  panel->AddState("Close", 0.2f);
  panel->AddTransition("Closed", "Open", "open");
  panel->AddExitTransition("Open", "Opened");
  panel->AddTransition("Open", "Close", "close");
  panel->AddTransition("Opened", "Close", "close");
  panel->AddExitTransition("Close", "Closed");
  // The card has to be active before the first Open frame, and goes off on reaching Closed, not on
  // entering Close, or the folding would not be seen.
  panel->AddStateEnterHook("Open", [cardObject] { cardObject->SetActive(true); });
  panel->AddStateEnterHook("Closed", [cardObject] { cardObject->SetActive(false); });
  // Scales the height alone, so the card unfolds from a line: at t = 0.5 it is 640 wide and 55 of
  // its 110 high.
  panel->AddSampler("Open", [cardObject](float t) { cardObject->setLocalScale({1, t}); });
  // Holds full height, so the open card doesn't depend on the last Open frame landing on t = 1.
  panel->AddSampler("Opened", [cardObject](float) { cardObject->setLocalScale({1, 1}); });
  panel->AddSampler("Close", [cardObject](float t) { cardObject->setLocalScale({1, 1 - t}); });
  wpm->meaningAnimator = panel;

  // The shuffle handle turns while the letters move.
  if (s.shuffleButton) {
    // Turns the button's first child and leaves its base still; a button without children turns as
    // a whole.
    GameObject* icon = s.shuffleButton->childCount() > 0 ? s.shuffleButton->child(0) : s.shuffleButton;
    auto* turn = s.shuffleButton->AddComponent<ui::Animator>();
    turn->AddState("Idle", 1.0f, true);
    turn->AddState("Rotate", wpm->rotationHandleClipLength);
    turn->AddExitTransition("Rotate", "Idle");
    // One full turn, -180 degrees at t = 0.5. It ends where it began, so the reset to 0 on Idle
    // isn't visible.
    turn->AddSampler("Rotate", [icon](float t) { icon->setLocalRotation(-360 * t); });
    turn->AddStateEnterHook("Idle", [icon] { icon->setLocalRotation(0); });
    wpm->rotationHandleAnimation = turn;
  }

  // The character reacts to a swipe while it idles.
  if (ui::Animator* bird = wpm->birdAniamton) {
    GameObject* body = &bird->gameObject();
    // State and trigger share one name. Both reactions start from "BirdIdel", a state the
    // character's animator must already have, so one reaction can't cut into the other.
    for (const char* reaction : {"Naz", "Atse"}) {
      bird->AddState(reaction, 0.6f);
      bird->AddTransition("BirdIdel", reaction, reaction);
      bird->AddExitTransition(reaction, "BirdIdel");
    }
    // Two full swings of 12 degrees to each side, upright again at the end.
    bird->AddSampler("Naz", [body](float t) { body->setLocalRotation(12 * std::sin(t * 4 * kPi)); });
    bird->AddSampler("Atse", [body](float t) {
      // Squash that keeps the area: at t = 0.5 the body is 1.15 wide and about 0.87 high.
      const float k = 1.0f + 0.15f * std::sin(t * kPi);
      body->setLocalScale({k, 1.0f / k});
    });
    // Idle undoes rotation and scale together, since it may follow either reaction.
    bird->AddStateEnterHook("BirdIdel", [body] {
      body->setLocalRotation(0);
      body->setLocalScale({1, 1});
    });
    body->AddComponent<ui::Collider>();
    auto* laugh = body->AddComponent<BirdLaugh>();
    // The game screen has a single character, so both animator members point at it.
    laugh->birdAnimator = bird;
    laugh->gameBirdAnimator = bird;
    laugh->host = host;
    laugh->dragThreshold = 40;
  }

  // The repeat panel pops while its animation plays; the lamp glows for its own.
  if (GameObject* dup = wpm->duplicateWordPanel) {
    auto* a = dup->AddComponent<ui::Animator>();
    a->AddState("Idle", 1.0f, true);
    a->AddState("Show", wpm->duplicatePanelTime);
    a->AddExitTransition("Show", "Idle");
    a->AddSampler("Show", [dup](float t) {
      // Pops from 0.6 to full size in the first fifth (0.8 at t = 0.1), then stands still for the
      // rest of the panel's time.
      const float k = t < 0.2f ? 0.6f + 2.0f * t : 1.0f;
      dup->setLocalScale({k, k});
    });
  }
  // The player's bird, dressed as the profile says, stands under the game's character.
  GameObject* tuti = Node(screenRoot, "Tuti", {-280, -420});
  auto* appearance = tuti->AddComponent<TutiAppearance>();
  appearance->fatherTuti = MakeTutiLook(tuti, "Father", 90, Color{0.3f, 0.55f, 0.3f, 1});
  appearance->motherTuti = MakeTutiLook(tuti, "Mother", 80, Color{0.3f, 0.62f, 0.85f, 1});
  appearance->babyTuti = MakeTutiLook(tuti, "Baby", 60, Color{0.98f, 0.82f, 0.3f, 1});
  // All three birds share one standing place, so choosing another bird doesn't move the figure.
  appearance->positionInGame = {tuti, tuti, tuti};
  s.tutiAppearance = appearance;

  if (GameObject* lamp = wpm->hintLampOn) {
    auto* a = lamp->AddComponent<ui::Animator>();
    a->AddState("Idle", 1.0f, true);
    a->AddState("Glow", wpm->hintLampClipLength);
    a->AddExitTransition("Glow", "Idle");
    a->AddSampler("Glow", [lamp](float t) {
      // Two pulses between 0.88 and 1.12, back at 1 at the end, so Idle needs no reset.
      const float k = 1.0f + 0.12f * std::sin(t * 4 * kPi);
      lamp->setLocalScale({k, k});
    });
  }
}

}  // namespace puzzle
