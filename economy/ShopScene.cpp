/*
 * Builds the shop, the wardrobe and their popups in code, fills them from two data files and wires
 * their buttons. BuildShopPart is the single entry: it makes the managers under the hub, lays out
 * the coin shop and wardrobe pages, then the offer, last-offer and receipt popups, and last the
 * characters with the anchors they stand on. The helpers above it each make one piece (a tile, a
 * grid, a rank panel, a character) and leave its dynamic texts blank, storing pointers in the
 * component that fills them later. Order matters: the catalogue is loaded before tiles are
 * counted, and anything that hangs on an optional page or popup is skipped when that is absent.
 */
#include "economy/ShopScene.h"
#include "economy/EconomyTexts.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/PlayHintSound.h"
#include "core/PlayWinSound.h"
#include "core/TimeManager.h"
#include "economy/Character.h"
#include "economy/CharacterManager.h"
#include "economy/CosmeticManager.h"
#include "economy/EconomyShellPort.h"
#include "economy/EconomyWidgets.h"
#include "economy/LastOffer.h"
#include "economy/Offer.h"
#include "economy/ShopManager.h"
#include "economy/SpecialOffer.h"
#include "economy/UIBillItem.h"
#include "economy/UICosmetic.h"
#include "economy/UIShopCostumer.h"
#include "economy/UIShopPack.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/TweenClipOffset.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/DragScrollView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenGroup.h"
#include "engine/ui/TweenScale.h"
#include "puzzle/BirdLaugh.h"
#include "puzzle/GameplayHost.h"
#include "puzzle/GameplayScreen.h"
#include "puzzle/ShowStory.h"
#include "puzzle/StoryManager.h"
#include "puzzle/WordPuzzleManager.h"
#include "shell/GameSceneParts.h"
#include "shell/PopupManager.h"
#include "shell/ShellGameplayHost.h"
#include "shell/UIManager.h"
#include "shell/UITab.h"

namespace economy {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace engine::ui;
using namespace widgets;

namespace {

// ---- texts of the economy's screens (ours) ----
constexpr const char* kCoinShopTab = "سکه و جادو";
constexpr const char* kWardrobeTab = "کمد لباس";
constexpr const char* kRankTitle = "رتبه مشتری";
constexpr const char* kRankBonus = "هدیه سکه: ";
constexpr const char* kNextRank = "تا رتبه بعد: ";
constexpr const char* kReceiptButton = "سبد خرید";
// Shared by the pack tiles and the receipt popup, so a change of wording shows in both.
constexpr const char* kBuy = "خرید";
constexpr const char* kToman = "تومان";
// Captions both the side button that opens the special offer and the last-offer popup's button
// leading to it.
constexpr const char* kSpecialOfferButton = "پیشنهاد ویژه";
constexpr const char* kLastOfferButton = "پیشنهاد آخر";
constexpr const char* kWatchVideo = "تماشای ویدیو";
constexpr const char* kTotal = "جمع کل:";

// Tints the coin icon on pack tiles, on wardrobe prices and on the receipt total, so coins look
// the same everywhere.
constexpr Color kCoinColor{1, 0.85f, 0.1f, 1};
constexpr Color kMagicColor{0.65f, 0.4f, 1, 1};

// For fixed texts: the text is shaped here, so pass it raw. Labels whose text changes at run time
// are made with AddLabel and an empty string instead.
Label* Caption(GameObject* parent, const char* text, int size, Vec2 at, int depth, Color color = Color::White()) {
  return AddLabel(parent, "Caption", engine::text::Shape(text), size, at, depth, color);
}

// A button whose caption the caller sets (or shapes) itself.
Button* MakeButton(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 size, Vec2 at,
                   const char* caption, int depth, Color color = Color::White()) {
  // The last argument stays empty because the callers here attach their handlers through onClick
  // once they have the button.
  return widgets::MakeButton(parent, name, sprite, size, at, caption, depth, color, {});
}

// Reads "#RRGGBB" or "#RRGGBBAA"; another length or a missing '#' gives white. "#4FA36B" becomes
// 79/255, 163/255, 107/255, about 0.31, 0.64, 0.42, with alpha left at 1.
Color Hex(const std::string& text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return Color::White();
  float v[4] = {1, 1, 1, 1};
  // The bound gives one pass per channel: 7 characters make 7 / 2 + 1 = 4, so i runs 0 to 2; 9
  // characters make 5, so i reaches 3 and alpha is read too.
  for (size_t i = 0; i + 1 < text.size() / 2 + 1 && i < 4; ++i) {
    size_t at = 1 + 2 * i;
    if (at + 2 > text.size()) break;
    try {
      v[i] = static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f;
    } catch (const std::exception&) {
      // stoi throws when a pair holds no hex number. The whole colour then falls back to white
      // instead of keeping the channels already read.
      return Color::White();
    }
  }
  return Color{v[0], v[1], v[2], v[3]};
}

// Callers pass an empty Json for an absent field. That is no array, so the fallback comes back,
// which is the parent's centre for a position.
Vec2 V2(const engine::Json& j, Vec2 fallback = {}) {
  if (!j.is_array() || j.size() != 2) return fallback;
  return {j[0].get<float>(), j[1].get<float>()};
}

// A drawn figure part of the data files: {"name","sprite","size","at","color"}.
void AddPart(GameObject* parent, const engine::Json& p, int depth) {
  GameObject* o = Node(parent, p.value("name", std::string("Part")), V2(p.value("at", engine::Json())));
  // "sprite" and "size" are read with at() and so must be present in the data; name, place and
  // colour have defaults. The 40 x 40 fallback serves only a "size" that is not a pair.
  AddSprite(o, p.at("sprite").get<std::string>(), V2(p.at("size"), {40, 40}), Hex(p.value("color", std::string("#FFFFFF"))),
            depth);
}

// A missing or unreadable resource is logged and becomes an empty object, so callers need no error
// path: their contains() and value() calls find nothing and the screen is built without that data.
engine::Json LoadJson(const char* resource) {
  std::string text;
  if (!engine::Resources::TryLoadText(resource, text)) {
    engine::Log::Error(std::string("Missing resource ") + resource);
    return engine::Json::object();
  }
  try {
    return engine::Json::parse(text);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string(resource) + " unreadable: " + e.what());
    return engine::Json::object();
  }
}

// ---- pack tiles ----

// One content of a tile, a line of its list: the icon, and its amount on its left as the text
// reads.
constexpr float kContentIconX = 54, kContentTextX = 38;
// Makes one hidden line of a tile's list and hands its amount label back through `amount`, for the
// tile to write into later.
GameObject* Content(GameObject* list, const char* name, const char* sprite, Color color, Label** amount, int depth) {
  GameObject* o = Node(list, name);
  // The icon is 28 wide around x = 54, so it covers 40 to 68. The amount's right edge sits at 38
  // and the text grows leftward, so a longer number never runs under the icon.
  AddSprite(Node(o, "Icon", {kContentIconX, 0}), sprite, {28, 28}, color, depth + 1);
  *amount = AddLabel(o, "Amount", "", 26, {kContentTextX, 0}, depth + 2, kCardText);
  (*amount)->setPivot(engine::ui::Pivot::Right);
  // Starts inactive because a freshly built tile has no pack yet; contents the pack lacks must not
  // take a cell in the grid.
  o->SetActive(false);
  return o;
}

// Builds a tile with no pack in it: the frame, every content line a pack could need, the price
// row, the badge and the countdown. The returned component holds pointers to the parts that
// change. Layers count up from `depth`, with the badge and timer on top. The child name "Buy" is
// relied on by the special offer, which looks that button up to replace its handler.
UIShopPack* MakePackTile(GameObject* parent, const std::string& name, Vec2 size, int depth) {
  GameObject* o = Node(parent, name);
  AddSprite(o, "shop_tile", size, Color{1, 0.97f, 0.9f, 1}, depth);
  auto* t = o->AddComponent<UIShopPack>();
  // Places are measured from the tile's centre, so `top` is half the height. On a shelf tile of
  // 316 x 166 it is 83, which puts the name at y = 63 and the price row at y = -61.
  float top = size.y / 2;
  t->packName = AddLabel(o, "Name", "", 26, {0, top - 20}, depth + 2, kCardText);
  // The contents a pack holds, two to a line right to left as the text reads, packed and
  // centred between the name and the price (UI_ShopPackInit lays them out).
  GameObject* list = Node(o, "Contents", {0, 4});
  t->contentsGrid = list->AddComponent<Grid>();
  t->contentsGrid->maxPerLine = 2;
  // Negative, so each following cell goes to the left. A 316 wide tile gives -(316 - 20) / 2 =
  // -148, two columns with 10 left free at either side.
  t->contentsGrid->cellWidth = -(size.x - 20) / 2;
  t->contentsGrid->cellHeight = 31;
  t->contentsGrid->centered = true;
  t->coinObj = Content(list, "Coin", "coin", kCoinColor, &t->coinAmount, depth);
  t->magicObj = Content(list, "Magic", "magic", kMagicColor, &t->magicAmount, depth);
  t->motherHintObj = Content(list, "MotherHint", "bird", Color{0.85f, 0.45f, 0.35f, 1}, &t->M_HintAmount, depth);
  t->babyHintObj = Content(list, "BabyHint", "bird", Color{0.35f, 0.75f, 0.45f, 1}, &t->B_HintAmount, depth);
  t->bookPartObj = Content(list, "BookPart", "book", Color{0.85f, 0.5f, 0.2f, 1}, &t->bookPartAmount, depth);
  t->hintObj = Content(list, "Hint", "lamp_on", Color{1, 0.95f, 0.4f, 1}, &t->HintDiscount_Timer, depth);
  // The discount's size beside its lamp with its percent sign (the label holds the bare
  // number), its time after it.
  Label* percentSign = Caption(t->hintObj, "%", 26, {kContentTextX, 0}, depth + 3, kCardText);
  percentSign->setPivot(engine::ui::Pivot::Right);
  // The number's right edge is at 38 - 18 = 20, leaving 18 units for the percent sign, whose own
  // right edge is at 38.
  t->HintDiscount = AddLabel(t->hintObj, "Percent", "", 26, {kContentTextX - 18, 0}, depth + 3, kCardText);
  t->HintDiscount->setPivot(engine::ui::Pivot::Right);
  // Content() put this timer at x = 38, where the percent sign now stands. Moving it to 38 - 58 =
  // -20 lets the line read sign, number, time from right to left without overlap.
  t->HintDiscount_Timer->gameObject().setLocalPosition({kContentTextX - 58, 0});
  t->motherHintDiscountObj =
      Content(list, "MotherHintDiscount", "lamp_on", Color{0.85f, 0.45f, 0.35f, 1}, &t->M_HintDiscount_Timer, depth);
  t->babyHintDiscountObj =
      Content(list, "BabyHintDiscount", "lamp_on", Color{0.35f, 0.75f, 0.45f, 1}, &t->B_HintDiscount_Timer, depth);
  // The price beside the buy button (the button itself says what it does).
  Button* buy = MakeButton(o, "Buy", "button_green", {size.x * 0.36f, 36}, {size.x * 0.27f, -top + 22}, kBuy, depth + 1);
  // The caption is found by the child name "Caption", which the button helper gives it; renaming
  // it there would break this lookup and the similar ones below.
  buy->gameObject().Find("Caption")->GetComponent<Label>()->setFontSize(26);
  // The button sits inside the tile's own subtree, so the raw pointer captured here belongs to the
  // same object tree as the button using it.
  buy->onClick.Add([t] { t->Buy(); });
  // The price row is placed in fractions of the width so that it fits every tile size. At 316 wide
  // the button spans about 28 to 142, the number is centred near -28 and the currency word near
  // -117.
  t->cost = AddLabel(o, "Cost", "", 26, {-size.x * 0.09f, -top + 22}, depth + 3, kCardText);
  Caption(o, kToman, 26, {-size.x * 0.37f, -top + 22}, depth + 3, kCardText);
  t->discountObj = Node(o, "Discount", {-size.x / 2 + 26, top - 20});
  AddSprite(t->discountObj, "shop_badge", {56, 56}, Color{0.7f, 0.1f, 0.1f, 1}, depth + 3);
  t->discount = AddLabel(t->discountObj, "Percent", "", 26, {}, depth + 4);
  // The badge and the countdown below start hidden, as they belong to discounted packs only.
  t->discountObj->SetActive(false);
  t->offerTimeObj = Node(o, "OfferTime", {size.x / 2 - 45, top - 20});
  t->offTimerLbl = AddLabel(t->offerTimeObj, "Timer", "", 26, {}, depth + 4, Color{0.75f, 0.1f, 0.1f, 1});
  t->offerTimeObj->SetActive(false);
  return t;
}

// Two tiles to a row, right to left; centred on `at`, or from its first cell down.
GameObject* PackGrid(GameObject* parent, const std::string& name, Vec2 at, Vec2 cell, int tiles, int depth,
                     bool centered = true) {
  // The tiles become children in index order, and SectionScroll depends on that: child i shows
  // pack i of the catalogue.
  GameObject* g = Node(parent, name, at);
  auto* grid = g->AddComponent<Grid>();
  grid->arrangement = Grid::Arrangement::Horizontal;
  grid->maxPerLine = 2;
  grid->cellWidth = -cell.x;  // right to left
  grid->cellHeight = cell.y;
  grid->centered = centered;
  // Each tile is 14 narrower and 12 lower than its cell, which makes the gaps between tiles: a 330
  // x 178 cell holds a 316 x 166 tile.
  for (int i = 0; i < tiles; ++i) MakePackTile(g, "Pack" + std::to_string(i), {cell.x - 14, cell.y - 12}, depth);

  return g;
}

// The shop page's window (below the tabs, above the footer) and its shelf cells.
constexpr float kShopWindowY = -112;
// Centred on y = -112, the window reaches from 301 down to -525. The tabs, 60 high around y = 335,
// end at 305, so the window starts just under them; change the position and the height together.
constexpr float kShopWindowHeight = 826;
// Two columns take 660 of the window's 700 units of width.
constexpr Vec2 kShelfCell{330, 178};
constexpr Vec2 kEmojiCell{200, 150};  // one slot of the emoji section

// Presses and drags on `o` scroll `view`.
void Draggable(GameObject* o, ScrollView* view) {
  // Only the collider is checked for. The drag component is added on each call, so call this once
  // per object or test for it first, as the emoji slots do on relayout.
  if (!o->GetComponent<Collider>()) o->AddComponent<Collider>();
  o->AddComponent<DragScrollView>(view);
}

// How far the window scrolls to bring the first shown pack whose first content is `kind` to
// its top, without scrolling past the last row; 0 when no such pack shows.
float SectionScroll(GameObject* shelves, const std::vector<ShopPack>& catalogue, GiftType kind) {
  // The shelves must hang directly under the clipping window, whose size is needed here; without a
  // panel on the parent there is nothing to scroll.
  auto* panel = shelves->parent() ? shelves->parent()->GetComponent<Panel>() : nullptr;
  if (!panel) return 0;
  const float windowTop = panel->viewSize().y / 2;
  const float half = kShelfCell.y / 2;
  // -1 marks "no section found yet". Real targets are positive: a pack in the first row has its
  // centre at y = 164, so the target is 413 - (164 + 89) + 10 = 170.
  float target = -1, bottom = 0;
  for (int i = 0; i < shelves->childCount(); ++i) {
    GameObject* tile = shelves->child(i);
    // Hidden tiles neither match nor lengthen the page, but they still use up an index, which
    // keeps i in step with the catalogue.
    if (!tile->activeSelf()) continue;
    const float y = shelves->localPosition().y + tile->localPosition().y;
    bottom = std::min(bottom, y - half);
    // There are as many tiles as the longer of the two group catalogues has packs, so i can pass
    // the end of this one. Only the first content counts: a pack listing coins before magic does
    // not open the magic section.
    if (target < 0 && static_cast<size_t>(i) < catalogue.size() && !catalogue[i].giftsTypes.empty() && catalogue[i].giftsTypes.front() == kind)
      target = windowTop - (y + half) + 10;
  }
  if (target < 0) return 0;
  // The distance that brings the last shown row up to the window's lower edge, plus 10. With the
  // lowest tile ending at -600 that is -413 + 600 + 10 = 197; when all rows fit it is 0.
  const float furthest = std::max(0.0f, -windowTop - bottom + 10);
  // A section near the end stops short of the window's top: a target of 348 with 197 left to
  // scroll gives 197.
  return std::clamp(target, 0.0f, furthest);
}

// ---- the customer rank panel ----

UIShopCostumer* BuildRankPanel(GameObject* parent, Vec2 at, int depth) {
  // Lays out the panel and returns the component that writes rank, bonus and the distance to the
  // next rank into it. No values are set here.
  GameObject* o = Node(parent, "CustomerRank", at);
  AddSprite(o, "rank_panel", {640, 130}, Color{0.96f, 0.93f, 1, 1}, depth);
  auto* r = o->AddComponent<UIShopCostumer>();
  const Color tiers[5] = {{0.7f, 0.7f, 0.7f, 1}, {0.8f, 0.5f, 0.25f, 1}, {0.8f, 0.82f, 0.86f, 1}, {1, 0.8f, 0.2f, 1},
                          {0.55f, 0.85f, 1, 1}};
  for (size_t i = 0; i < 5; ++i) {
    GameObject* icon = Node(o, "RankIcon" + std::to_string(i), {250, 0});
    AddSprite(icon, "rank_icon", {90, 90}, tiers[i], depth + 1);
    // All five icons lie on the same spot, so each starts hidden and only the one of the current
    // rank should be switched on.
    icon->SetActive(false);
    r->customerIcon_obj[i] = icon;
  }
  Caption(o, kRankTitle, 26, {90, 40}, depth + 2, kCardText);
  r->customerRankLbl = AddLabel(o, "Rank", "", 32, {90, 0}, depth + 2, Color{0.35f, 0.2f, 0.55f, 1});
  Caption(o, kRankBonus, 26, {90, -40}, depth + 2, kCardText);
  r->customerPercentLbl = AddLabel(o, "Bonus", "", 28, {-10, -40}, depth + 2, Color{0.05f, 0.35f, 0.1f, 1});
  // The caption, the missing amount and the next rank's name hang under one node, so they can be
  // shown or hidden together.
  r->nextRank = Node(o, "NextRank", {-200, 0});
  Caption(r->nextRank, kNextRank, 26, {0, 36}, depth + 2, kCardText);
  r->untilNextLevlCountLbl = AddLabel(r->nextRank, "Missing", "", 26, {0, 0}, depth + 2, kCardText);
  r->nextLevlLbl = AddLabel(r->nextRank, "NextRankName", "", 26, {0, -36}, depth + 2, Color{0.35f, 0.2f, 0.55f, 1});
  return r;
}

// ---- the wardrobe ----

Template WardrobeTile(int depth) {
  // A recipe for one tile, not a tile. The lambda captures only the depth, by value, so it can run
  // after this function has returned.
  return Template("CosmeticTile", [depth](GameObject& o) {
    AddSprite(&o, "shop_tile", {190, 200}, Color{1, 0.97f, 0.9f, 1}, depth);
    o.AddComponent<Collider>();
    auto* t = o.AddComponent<UICosmetic>();
    auto* b = o.AddComponent<Button>();
    b->onClick.Add([t] { t->Select(); });
    // "hat_cap" is just a starting sprite; the pointer is kept so the tile can show its own item.
    t->icon = AddSprite(Node(&o, "Icon", {0, 25}), "hat_cap", {90, 60}, Color::White(), depth + 1);
    t->buyObj = Node(&o, "Buy", {0, -60});
    AddSprite(Node(t->buyObj, "Coin", {-45, 0}), "coin", {34, 34}, kCoinColor, depth + 1);
    t->priceLbl = AddLabel(t->buyObj, "Price", "", 28, {15, 0}, depth + 2, kCardText);
    // This label lies on the same spot as the price group above, so a tile should show one of the
    // two: the price or the owned text.
    t->selectLbl = AddLabel(&o, "Owned", "", 22, {0, -60}, depth + 2, Color{0.2f, 0.45f, 0.25f, 1});
    t->equippedObj = Node(&o, "Worn", {70, 75});
    AddSprite(t->equippedObj, "check_mark", {36, 36}, Color{0.3f, 0.8f, 0.4f, 1}, depth + 3);
    t->selectObj = Node(&o, "Selected");
    // A see-through frame: the chosen item stays visible under it.
    AddSprite(t->selectObj, "tile_select", {194, 204}, Color{1, 0.8f, 0.2f, 0.35f}, depth + 2);
  });
}

// The piece of an item as its data draws it.
Template PieceTemplate(const engine::Json& item, int depth) {
  // The lambda takes its own copy of the piece's JSON, so the template does not depend on the data
  // file's object staying alive.
  engine::Json piece = item.value("piece", engine::Json::object());
  return Template(item.value("cosmeticName", std::string("Piece")), [piece, depth](GameObject& o) {
    // The main sprite and the extra parts are both optional. Parts are drawn one layer above the
    // main sprite, and an item with neither gives an empty object.
    if (piece.contains("sprite")) {
      GameObject* main = Node(&o, "Main", V2(piece.value("at", engine::Json())));
      AddSprite(main, piece.at("sprite").get<std::string>(), V2(piece.at("size"), {60, 40}),
                Hex(piece.value("color", std::string("#FFFFFF"))), depth);
    }
    if (piece.contains("parts"))
      for (const auto& p : piece.at("parts")) AddPart(&o, p, depth + 1);
  });
}

Template ReceiptLine(int depth) {
  return Template("BillItem", [depth](GameObject& o) {
    AddSprite(&o, "shop_tile", {150, 170}, Color{1, 0.97f, 0.9f, 1}, depth);
    auto* b = o.AddComponent<UIBillItem>();
    // The shadow is the same shape in see-through black, 4 to the right of the icon and 4 below
    // it, one layer under. When the icon's sprite changes, this one must change with it.
    b->iconShadow = AddSprite(Node(&o, "Shadow", {4, 26}), "hat_cap", {80, 56}, Color{0, 0, 0, 0.25f}, depth + 1);
    b->icon = AddSprite(Node(&o, "Icon", {0, 30}), "hat_cap", {80, 56}, Color::White(), depth + 2);
    b->price = AddLabel(&o, "Price", "", 26, {0, -30}, depth + 2, kCardText);
    Button* remove = MakeButton(&o, "Remove", "button_close", {44, 44}, {55, 65}, "", depth + 3, Color{0.85f, 0.3f, 0.3f, 1});
    AddLabel(&remove->gameObject(), "X", "X", 24, {}, depth + 4);
    remove->onClick.Add([b] { b->Remove(); });
  });
}

// Builds one figure from its data: body, drawn parts, slots for worn pieces, then the animator
// with its reactions, sounds and swipe. `depth` is the body's layer and parts go one above, so
// worn pieces have to be drawn higher than both.
Character* BuildCharacter(GameObject* parent, const engine::Json& c, int depth, puzzle::GameplayHost* host) {
  GameObject* o = Node(parent, "Character_" + c.value("characterName", std::string("?")));
  auto* ch = o->AddComponent<Character>();
  ch->characterName = c.value("characterName", std::string());
  ch->character = o;
  engine::Json body = c.value("body", engine::Json::object());
  ch->uIWidget = AddSprite(o, body.value("sprite", std::string("char_body")), V2(body.value("size", engine::Json()), {130, 130}),
                           Hex(body.value("color", std::string("#4FA36B"))), depth);
  if (c.contains("parts"))
    for (const auto& p : c.at("parts")) AddPart(o, p, depth + 1);
  if (c.contains("slots"))
    for (const auto& s : c.at("slots")) {
      // A slot is an empty node at the place the data gives, listed under its type so that a piece
      // can be matched to where it belongs on this figure.
      std::string type = s.at("type").get<std::string>();
      ch->cosmeticParts.push_back({type, Node(o, "Slot_" + type, V2(s.value("at", engine::Json())))});
    }
  // The states the screens ask of the character (the level play's reactions, the shop's joy).
  auto* a = o->AddComponent<Animator>();
  // Idle is the resting state: each reaction below is given an exit transition back to it.
  a->AddState("BirdIdel", 2.0f, true);
  for (const char* reaction : {"BirdSound", "Happy", "Reapet", "Shok", "Hint", "Win", "Naz", "Atse"}) {
    a->AddState(reaction, std::string(reaction) == "Win" ? 1.2f : 0.8f);
    // The empty source name lets a reaction start from whatever state is playing, on a trigger
    // with the reaction's own name.
    a->AddTransition("", reaction, reaction);
    a->AddExitTransition(reaction, "BirdIdel");
  }
  a->AddSampler("Naz", [o](float t) {
    // A triangle wave: the scale climbs from 1 to 1.15 at t = 0.5 and falls back to 1 at t = 1; at
    // t = 0.25 it is 1.075. Starting and ending at 1 avoids a jump against the idle pose.
    float s = 1 + 0.15f * (t < 0.5f ? t * 2 : (1 - t) * 2);
    o->setLocalScale({s, s});
  });
  // A won level: the character jumps for joy, rocking from side to side as it settles.
  a->AddSampler("Win", [o](float t) {
    const float lift = std::sin(3.14159265f * t);
    // Two full swings whose width shrinks with 1 - t, so the figure ends upright. The first peak,
    // at t = 0.125, is 14 x 0.875 = 12.25.
    o->setLocalRotation(14 * std::sin(4 * 3.14159265f * t) * (1 - t));
    o->setLocalScale({1 + 0.12f * lift, 1 + 0.2f * lift});
  });
  a->AddSampler("Atse", [o](float t) {
    // Width and height change inversely, so the figure squashes without seeming to grow: at t =
    // 0.5 it is 1.15 wide and about 0.87 high.
    float k = 1 + 0.15f * (t < 0.5f ? t * 2 : (1 - t) * 2);
    o->setLocalScale({k, 1 / k});
  });
  // Each letter the player drags over asks for "Sound": a short hop, as the game's bird does.
  a->AddTransition("", "BirdSound", "Sound");
  a->AddSampler("BirdSound", [o](float t) {
    // The reverse of the squash above: narrower and taller, about 0.91 by 1.1 at the middle of the
    // hop.
    const float k = 1 + 0.1f * std::sin(3.14159265f * t);
    o->setLocalScale({1 / k, k});
  });
  // A reaction may be cut off by another before it has settled. If "Win" gives way to a hop, the
  // hop writes only the scale and the tilt remains, so entering idle restores both.
  a->AddStateEnterHook("BirdIdel", [o] {
    o->setLocalRotation(0);
    o->setLocalScale({1, 1});
  });
  ch->animator = a;
  // Its calls: the hint and win reactions carry their sounds, as the game's bird's do.
  o->AddComponent<core::PlayHintSound>()->state = "Hint";
  // The component is tied to its reaction by the state name, which must match the one registered
  // in the loop above.
  o->AddComponent<core::PlayWinSound>()->state = "Win";
  // A swipe across the idle character makes it react, as the game's bird does.
  o->AddComponent<Collider>();
  // The same animator serves as both of the component's birds, because this one figure stands on
  // the menu pages and in the level.
  auto* laugh = o->AddComponent<puzzle::BirdLaugh>();
  laugh->birdAnimator = a;
  laugh->gameBirdAnimator = a;
  laugh->host = host;
  laugh->dragThreshold = 40;
  // Every figure is built hidden; which one shows, and at which anchor, is decided later.
  o->SetActive(false);
  return ch;
}

// Makes an empty node that marks where a character stands. The name separates these places from
// nodes that hold content.
GameObject* Anchor(GameObject* parent, const std::string& name, Vec2 at) { return Node(parent, name, at); }


}  // namespace

// Needs the UI manager, the game manager and the hub, and builds nothing without them. Pages,
// panels and popups are looked up one by one and may be absent. Call it once per scene: it adds
// nodes and components without checking for earlier ones.
void BuildShopPart(shell::GameSceneContext& ctx) {
  shell::UIManager* ui = ctx.ui;
  core::GameManager* gm = ctx.gm;
  GameObject* hub = ctx.hub;
  if (!ui || !gm || !hub) {
    engine::Log::Error("Economy: the game scene lacks its hub or screens");
    return;
  }
  // The managers live on the hub and not on the shop page, so hiding a page or closing a popup
  // does not switch them off.
  GameObject* shopObject = Node(hub, "Shop");
  auto* shop = shopObject->AddComponent<ShopManager>();
  gm->shopManager = shop;
  shop->offer = shopObject->AddComponent<Offer>();
  if (ctx.timeManager) ctx.timeManager->AddListener(shopObject);
  auto* wardrobe = Node(hub, "Cosmetics")->AddComponent<CosmeticManager>();
  auto* characters = Node(hub, "Characters")->AddComponent<CharacterManager>();

  // ---- the shop page of the main menu ----
  GameObject* shopPage = ui->mainMenu ? ui->mainMenu->Find("Pager/Strip/ShopPage") : nullptr;
  // Without a shop page the shop still gets built, directly under the UI root, so the pointers
  // handed out below are always filled.
  GameObject* shopRoot = Node(shopPage ? shopPage : ctx.uiRoot, "Shops");
  // Below the page's title and its season-map button (top left), clear of both.
  GameObject* tabs = Node(shopRoot, "Tabs", {0, 335});
  tabs->SetActive(false);  // the tabs are listed before the strip wakes
  auto* uiTab = tabs->AddComponent<shell::UITab>();
  uiTab->deactiveSprite = "shop_tile";  // light, so the dark captions read on both looks
  uiTab->from = 60;
  uiTab->to = 74;
  struct TabDef {
    const char* name;
    const char* caption;
    float x;
    // Passed to ChangeShop: true for the coin shop, false for the wardrobe.
    bool coin;
  };
  for (TabDef d : {TabDef{"coin_shop", kCoinShopTab, 150, true}, TabDef{"cosmetic_shop", kWardrobeTab, -150, false}}) {
    Button* b = MakeButton(tabs, d.name, "shop_tile", {280, 60}, {d.x, 0}, d.caption, 4);
    b->gameObject().Find("Caption")->GetComponent<Label>()->setColor(kCardText);
    // The flag is copied out of the loop variable, which is gone by the time the tab is pressed.
    b->onClick.Add([shop, coin = d.coin] { shop->ChangeShop(coin); });
    uiTab->tabs.push_back({d.name, b, nullptr});
  }
  tabs->SetActive(true);
  shop->uiTab = uiTab;
  shop->coinShop = Node(shopRoot, "CoinShop");
  shop->cosmeticShop = Node(shopRoot, "CosmeticShop");
  shop->cosmeticShop->SetActive(false);  // the coin shop shows first
  // The coin shop scrolls in a window below the tabs: the rank panel, then the shelves. The
  // UIManager's section scroll (to the magic packs) moves the same window.
  GameObject* window = Node(shop->coinShop, "ShopPanel", {0, kShopWindowY});
  // 12 is the lowest of the panels stacked on this page: the lock cover takes 13 and the
  // season-map button 14. Keep that order if one changes.
  auto* clip = window->AddComponent<Panel>(12);
  clip->setViewSize({700, kShopWindowHeight});
  auto* view = window->AddComponent<ScrollView>();
  view->movement = ScrollView::Movement::Vertical;
  ui->shopPanel = clip;
  // Scrolling to a section takes two tweens: this one moves the window and the next shifts its
  // clip the opposite way, so the contents travel while the visible frame stays in place.
  ui->scrollTweenPos = window->AddComponent<TweenPosition>();
  ui->tweenScrollOffset = window->AddComponent<TweenClipOffset>();
  ui->tweenScrollOffset->target = clip;
  // The lock cover of a shop not yet open stays above the window, hides the shelves under it
  // and takes their touches (a drag on it still turns the menu's pages).
  if (GameObject* cover = ui->shopCommingSoonPage) {
    cover->AddComponent<Panel>(13);
    AddSprite(Node(cover, "Backing"), "page_shop", {700, 1060}, Color{0.15f, 0.19f, 0.28f, 1}, 4);
    if (!cover->GetComponent<Collider>()) cover->AddComponent<Collider>();
    if (!cover->GetComponent<DragScrollView>()) cover->AddComponent<DragScrollView>();
    // The page's own way to the season map stays above the cover.
    if (GameObject* levels = shopPage ? shopPage->Find("Levels") : nullptr) levels->AddComponent<Panel>(14);
  }
  // 413, the window's upper edge measured from its centre. The rank panel, 130 high around 413 -
  // 75 = 338, then ends at 273.
  const float top = kShopWindowHeight / 2;
  shop->shopCostumer = BuildRankPanel(window, {0, top - 75}, 3);
  Draggable(&shop->shopCostumer->gameObject(), view);

  engine::Json catalogue = LoadJson("Economy/Shop");
  // LoadCatalogue takes text, so the parsed resource is written out again; a resource that failed
  // to load arrives as "{}". A failure is logged and building goes on, with as many tiles as there
  // are packs.
  if (!shop->LoadCatalogue(catalogue.dump())) engine::Log::Error("Economy: the shop has no packs");
  // Sized for the longer of the two group lists, so one set of tiles serves either group: lists of
  // 8 and 6 packs give 8 tiles, two of them spare for the second group.
  int shelf = static_cast<int>(std::max(shop->shopPacks.size(), shop->shopPacks_b.size()));
  // The first cell is centred on x = 165 and the next one 330 to its left, so the two columns lie
  // evenly about the middle. Its y of 413 - 160 - 89 = 164 puts the row's top at 253, 20 below the
  // rank panel.
  GameObject* shelves = PackGrid(window, "Packs", {kShelfCell.x / 2, top - 160 - kShelfCell.y / 2}, kShelfCell, shelf, 3, false);
  // Spare tiles get the drag as well, since a later layout may show them.
  for (int i = 0; i < shelves->childCount(); ++i) Draggable(shelves->child(i), view);
  shop->shopsParens.push_back(shelves);
  // The emoji section under the last shelf: its slots are the emoji manager's, sold for magic
  // (the online mode puts them in the grid).
  GameObject* emojiSection = Node(window, "Emojis");
  AddSprite(emojiSection, "shop_tile", {640, 64}, Color{0.93f, 0.9f, 1, 1}, 3);
  AddLabel(emojiSection, "Title", engine::text::Shape(texts::kEmojiSection), 34, {}, 4, kCardText);
  // Unlike the shelves, this grid runs left to right: columns at -200, 0 and 200. The first row's
  // centre is 32 + 75 + 10 = 117 below the header's, which is half the header, half a cell and a
  // gap.
  GameObject* emojiGrid = Node(emojiSection, "Grid", {-kEmojiCell.x, -32 - kEmojiCell.y / 2 - 10});
  auto* eg = emojiGrid->AddComponent<engine::ui::Grid>();
  eg->maxPerLine = 3;
  eg->cellWidth = kEmojiCell.x;
  eg->cellHeight = kEmojiCell.y;
  Draggable(emojiSection, view);
  // Where the magic and emoji sections lie depends on the packs on show (a daily offer adds
  // its tile): worked out again whenever the shelves are laid out.
  const Vec2 windowStart = window->localPosition();
  // The callback below is a stored function holding raw pointers; this token lets it notice that
  // the shop is gone and return before touching any of them.
  auto alive0 = shop->lifetime();
  shop->shelvesLaidOut = [shop, alive0, ui, shelves, windowStart, emojiSection, emojiGrid, view] {
    if (alive0.expired()) return;
    const float scroll = SectionScroll(shelves, shop->Catalogue(), GiftType::magic);
    // Counted from the window's place at build time, not its current one, so repeated layouts do
    // not add up. A scroll of 170 moves the window from -112 to 58 and the clip by -170.
    ui->magicShopPos = {windowStart.x, windowStart.y + scroll};
    ui->magicShopClip = {0, -scroll};
    // Starts at the shelves' own height so that the section still gets a sensible place when no
    // tile is shown.
    float bottom = shelves->localPosition().y;
    for (int i = 0; i < shelves->childCount(); ++i)
      if (shelves->child(i)->activeSelf())
        bottom = std::min(bottom, shelves->localPosition().y + shelves->child(i)->localPosition().y - kShelfCell.y / 2);
    const float sectionTop = bottom - 20;
    // The header is 64 high and placed by its centre, hence 32 below the section's top.
    emojiSection->setLocalPosition({0, sectionTop - 32});
    int slots = 0;
    for (int i = 0; i < emojiGrid->childCount(); ++i) {
      GameObject* slot = emojiGrid->child(i);
      // Slots are put into the grid by other code, possibly after this page is built, so each
      // layout equips the new ones. The check keeps a slot from getting a second drag component.
      if (!slot->GetComponent<DragScrollView>()) Draggable(slot, view);
      // Adds 1 for a shown slot and 0 for a hidden one.
      slots += slot->activeSelf();
    }
    // Whole-number division rounded up: 7 slots make 3 rows, 3 make 1 and none make 0.
    const int rows = (slots + 2) / 3;
    const float windowTop = kShopWindowHeight / 2;
    // Subtracts the header, the gap, the rows and a lower margin. With the section's top at -123
    // and two rows: -123 - 64 - 10 - 300 - 20 = -517.
    const float contentBottom = sectionTop - 64 - 10 - static_cast<float>(rows) * kEmojiCell.y - 20;
    const float furthest = std::max(0.0f, -windowTop - contentBottom);
    // Brings the header to the window's top unless the page ends first. For the same example the
    // wish is 413 + 123 + 10 = 546, but only 517 - 413 = 104 can be scrolled, so 104 is used.
    const float emojiScroll = std::clamp(windowTop - sectionTop + 10, 0.0f, furthest);
    ui->emojiShopPos = {windowStart.x, windowStart.y + emojiScroll};
    ui->emojiShopClip = {0, -emojiScroll};
  };

  // The in-game shop: the same shelves in a popup.
  if (GameObject* card = PopupCard(ui->popupManager, shell::PopupType::ingameShop))
    shop->shopsParens.push_back(PackGrid(card, "Packs", {0, -70}, {290, 150}, shelf, 3));

  // The magic header's "+": the coin shop, scrolled to its magic packs.
  if (ui->magicHeader) {
    Button* plus = MakeButton(ui->magicHeader, "Plus", "button_plus", {50, 50}, {-115, 0}, "+", 2);
    plus->onClick.Add([ui] { ui->OpenMagicShop(); });
  }

  // The footer's offer badge on the shop tab.
  if (GameObject* tab = ui->mainMenuPanel ? ui->mainMenuPanel->Find("Footer/ShopTab") : nullptr) {
    ui->footerOfferLogo = Node(tab, "OfferBadge", {90, 45});
    AddSprite(ui->footerOfferLogo, "offer_badge", {44, 44}, Color{1, 0.4f, 0.3f, 1}, 8);
    ui->footerOfferLogo->SetActive(false);
  }

  // ---- the daily offer's popup ----
  if (GameObject* card = PopupCard(ui->popupManager, shell::PopupType::offer)) {
    shop->offerParents = Node(card, "Offers", {0, -20});
    // Again the longer of the two groups' lists. It must be read after LoadCatalogue, as no tiles
    // are added later for packs that arrive afterwards.
    int offers = static_cast<int>(std::max(shop->offerPacks.size(), shop->offerPacks_b.size()));
    // The tiles are not spread out: all of them are made at the parent's centre, one over another.
    for (int i = 0; i < offers; ++i) MakePackTile(shop->offerParents, "Offer" + std::to_string(i), {420, 300}, 3);
  }

  // ---- the special offer: its popup, its side button ----
  if (GameObject* card = PopupCard(ui->popupManager, shell::PopupType::specialOffer)) {
    GameObject* content = Node(card, "SpecialOfferContent");
    auto* special = content->AddComponent<SpecialOffer>();
    shop->specialOffer = special;
    special->description = AddLabel(content, "Description", "", 28, {0, 200}, 4, kCardText);
    special->offer = MakePackTile(content, "Pack", {460, 300}, 3);
    special->offer->gameObject().setLocalPosition({0, 0});
    // The popup's buy button takes the offer (the tile's own button does the same).
    if (GameObject* buy = special->offer->gameObject().Find("Buy"))
      buy->GetComponent<Button>()->onClick.Set([special] { special->Buy(); });
    GameObject* real = Node(content, "RealPrice", {0, -210});
    special->realPrice_lbl = AddLabel(real, "Price", "", 30, {}, 4, Color{0.6f, 0.3f, 0.3f, 1});
    // The strike is a thin bar one layer above the price, so it crosses the old price out whatever
    // its digits are.
    AddSprite(Node(real, "Strike"), "rect", {130, 4}, Color{0.7f, 0.2f, 0.2f, 1}, 5);
    // The side button needs the right panel. Without it the popup is still built, and
    // specialOfferBtn is left unset by this code.
    if (ui->rightPanel) {
      Button* b = MakeButton(&ui->rightPanel->gameObject(), "SpecialOffer", "offer_badge", {120, 120}, {}, "", 3,
                             Color{1, 0.45f, 0.35f, 1});
      Caption(&b->gameObject(), kSpecialOfferButton, 26, {0, -77}, 5);
      b->onClick.Add([special] { special->OpenSpecialOffer(); });
      special->specialOfferBtn = &b->gameObject();
      special->specialOfferBtn->SetActive(false);
    }
  }

  // ---- the last offer ----
  if (GameObject* card = PopupCard(ui->popupManager, shell::PopupType::lastOffer)) {
    auto* last = card->AddComponent<LastOffer>();
    shop->lastOffer = last;
    Button* toOffer = MakeButton(card, "ToSpecialOffer", "button_yellow", {420, 110}, {0, 90}, kSpecialOfferButton, 4);
    // The sprite and caption of both buttons are handed to the component so that it can change
    // their look when a choice is not available.
    last->offerSprite = toOffer->gameObject().GetComponent<Sprite>();
    last->offerLbl = toOffer->gameObject().Find("Caption")->GetComponent<Label>();
    last->offerLblColor = kCardText;  // dark on the yellow button
    last->offerLbl->setColor(kCardText);
    toOffer->onClick.Add([last] { last->SpecialOffer(); });
    Button* ad = MakeButton(card, "WatchVideo", "button_green", {420, 110}, {0, -80}, kWatchVideo, 4);
    last->adsSprite = ad->gameObject().GetComponent<Sprite>();
    last->adsLbl = ad->gameObject().Find("Caption")->GetComponent<Label>();
    // The coin video: the one the day's limit greys on this button.
    ad->onClick.Add([] {
      // Looked up at the tap instead of captured, so a tap with no UI manager alive does nothing.
      if (auto* shown = shell::UIManager::instance) shown->ports.economy().StartAd(shell::AdZone::Coins);
    });
    last->adsTimerObj = Node(card, "AdTimer", {0, -160});
    last->adsTimerLbl = AddLabel(last->adsTimerObj, "Timer", "", 28, {}, 6, kCardText);
    last->adsTimerObj->SetActive(false);
    // Too few coins: the last offer is one tap away.
    if (GameObject* noMoney = PopupCard(ui->popupManager, shell::PopupType::noMoney)) {
      Button* open = MakeButton(noMoney, "LastOffer", "button_yellow", {300, 90}, {0, 60}, kLastOfferButton, 4);
      open->onClick.Add([last] { last->InitLastOffer(); });
    }
  }

  // ---- the wardrobe ----
  engine::Json cosmeticsData = LoadJson("Economy/Cosmetics");
  GameObject* wardrobeRoot = shop->cosmeticShop;
  characters->shopChrPos = Anchor(wardrobeRoot, "CharacterAnchor", {0, 190});
  GameObject* slotTabs = Node(wardrobeRoot, "SlotTabs", {0, 75});
  std::vector<std::pair<std::string, std::string>> tabList;
  if (cosmeticsData.contains("tabs"))
    for (const auto& t : cosmeticsData.at("tabs"))
      tabList.emplace_back(t.at("type").get<std::string>(), t.value("title", std::string()));
  // Tabs are placed from the right in the data's order, 200 apart: three of them land at 200, 0
  // and -200.
  float tx = 200;
  // The chosen tab is the light one, with a dark caption.
  auto tabLooks = std::make_shared<std::vector<std::pair<Sprite*, Label*>>>();
  // The list is held by shared pointer because the tab handlers outlive this function. It also
  // lets a handler made early see the tabs added after it, so choosing any tab repaints all of
  // them.
  auto markTab = [tabLooks](size_t chosen) {
    for (size_t i = 0; i < tabLooks->size(); ++i) {
      auto [look, caption] = (*tabLooks)[i];
      look->setSpriteName(i == chosen ? "tab_active" : "tab_inactive");
      caption->setColor(i == chosen ? kCardText : Color::White());
    }
  };
  for (auto& [type, title] : tabList) {
    Button* b = MakeButton(slotTabs, "Tab_" + type, "tab_inactive", {190, 56}, {tx, 0}, title.c_str(), 4);
    // Taken before the tab is appended, so it is the index the tab is about to get.
    const size_t tabIndex = tabLooks->size();
    tabLooks->emplace_back(b->gameObject().GetComponent<Sprite>(), b->gameObject().Find("Caption")->GetComponent<Label>());
    // The type is copied into the handler; the loop's binding refers to an entry of a local list
    // that ends with this function.
    b->onClick.Add([wardrobe, markTab, tabIndex, type = type] {
      wardrobe->SelectCosmeticType(type);
      markTab(tabIndex);
    });
    tx -= 200;
    // Each type has its own grid and all of them share one place, so only the chosen type's grid
    // should be showing.
    GameObject* grid = Node(wardrobeRoot, "Grid_" + type, {0, -208});
    auto* g = grid->AddComponent<Grid>();
    g->arrangement = Grid::Arrangement::Horizontal;
    g->maxPerLine = 3;
    g->cellWidth = -205;
    g->cellHeight = 215;
    g->centered = true;
    wardrobe->uiCosmeticShop.push_back({type, grid, {}});
  }
  // The wardrobe opens on its hat tab.
  for (size_t i = 0; i < tabList.size(); ++i)
    if (tabList[i].first == "hat") markTab(i);
  wardrobe->uiCosmetic = WardrobeTile(4);
  int index = 0;
  if (cosmeticsData.contains("cosmetics"))
    for (const auto& c : cosmeticsData.at("cosmetics")) {
      Cosmetic::Item item;
      // An unnamed item is called after its position in the data, "item0" for the first, so it
      // still has a name of its own.
      item.cosmeticName = c.value("cosmeticName", "item" + std::to_string(index));
      item.classType = c.value("classType", std::string());
      item.type = c.value("type", std::string());
      item.price = c.value("price", 0);
      item.discount = c.value("discount", 0);
      item.description = c.value("description", std::string());
      item.locked = c.value("locked", false);
      item.iconName = c.value("iconName", std::string());
      // The icon takes the colour of the worn piece, so the tile and the figure match; an item
      // without a piece colour gets a white icon.
      item.iconColor = Hex(c.value("piece", engine::Json::object()).value("color", std::string("#FFFFFF")));
      // Characters are built below with their body at layer 6 and parts at 7, so 8 puts a worn
      // piece over the figure, with its own parts at 9.
      item.piece = PieceTemplate(c, 8);
      wardrobe->cosmetics.push_back(std::move(item));
      ++index;
    }
  wardrobe->defaultCosmetics = cosmeticsData.value("defaultCosmetics", std::vector<int>{});
  GameObject* receiptButton = Node(wardrobeRoot, "ReceiptButton", {0, -470});
  Button* rb = MakeButton(receiptButton, "Button", "button_yellow", {300, 80}, {}, kReceiptButton, 5);
  rb->gameObject().Find("Caption")->GetComponent<Label>()->setColor(kCardText);
  rb->onClick.Add([wardrobe] { wardrobe->ShowReceipt(); });
  auto* pop = receiptButton->AddComponent<TweenScale>();
  pop->from = {0.1f, 0.1f};
  pop->to = {1, 1};
  // The receipt button grows from a tenth of its size to full size in 0.2 seconds.
  pop->duration = 0.2f;
  receiptButton->SetActive(false);
  wardrobe->showReceipt = receiptButton->AddComponent<TweenGroup>();
  wardrobe->showReceipt->target = receiptButton;

  // The receipt popup.
  if (GameObject* card = PopupCard(ui->popupManager, shell::PopupType::cosmeticReceipt)) {
    // The character stands under the card's title, its tallest hat clear of it, and above the lines.
    characters->billChrPos = Anchor(card, "CharacterAnchor", {0, 95});
    wardrobe->receiptRoot = Node(card, "Lines", {0, -75});
    auto* g = wardrobe->receiptRoot->AddComponent<Grid>();
    g->arrangement = Grid::Arrangement::Horizontal;
    // Lines fill from the right, three to a row, in cells of 165 x 180 around tiles of 150 x 170.
    g->maxPerLine = 3;
    g->cellWidth = -165;
    g->cellHeight = 180;
    g->centered = true;
    wardrobe->receiptCosmetic = ReceiptLine(4);
    GameObject* total = Node(card, "Total", {0, -200});
    Caption(total, kTotal, 28, {90, 0}, 4, kCardText);
    AddSprite(Node(total, "Coin", {-20, 0}), "coin", {36, 36}, kCoinColor, 4);
    wardrobe->totalFeelbl = AddLabel(total, "Fee", "0", 30, {-80, 0}, 4, kCardText);
    Button* buy = MakeButton(card, "Buy", "button_green", {260, 84}, {0, -278}, kBuy, 4);
    wardrobe->buyBtn_lbl = buy->gameObject().Find("Caption")->GetComponent<Label>();
    buy->onClick.Add([wardrobe] { wardrobe->BuyCosmetic(); });
    wardrobe->buyTween = buy->gameObject().AddComponent<TweenScale>();
    wardrobe->buyTween->from = {0.9f, 0.9f};
    wardrobe->buyTween->to = {1, 1};
    wardrobe->buyTween->duration = 0.15f;
    wardrobe->buyParticle = Node(card, "BuyParticle")->AddComponent<ParticleEffect>();
    // Otherwise the burst would go off whenever the popup opens; this way it has to be started
    // explicitly.
    wardrobe->buyParticle->playOnEnable = false;
    wardrobe->buyParticle->burst = 16;
    wardrobe->buyParticle->duration = 0.6f;
  }

  // ---- the characters and their anchors ----
  GameObject* models = Node(ctx.uiRoot, "CharacterModels");
  characters->defaultCharName = cosmeticsData.value("defaultCharName", std::string("father"));
  if (cosmeticsData.contains("characters"))
    for (const auto& c : cosmeticsData.at("characters")) characters->characters.push_back(BuildCharacter(models, c, 6, ctx.host));
  // The default character is matched by name; if two entries share it, the later one is taken.
  for (Character* c : characters->characters)
    if (c->characterName == characters->defaultCharName) characters->selectedCharacter = c;
  // A default name that matches nobody falls back to the first character, so the selection stays
  // empty only when the data lists no characters at all.
  if (!characters->selectedCharacter && !characters->characters.empty())
    characters->selectedCharacter = characters->characters.front();
  if (GameObject* home = ui->mainMenu ? ui->mainMenu->Find("Pager/Strip/HomePage") : nullptr) {
    // Seasons 0 to 40 each get an entry, all pointing to this one node, so moving it moves the
    // character for every season.
    GameObject* anchor = Anchor(home, "CharacterAnchor", {0, 230});
    // One stand for every season (the same place on the home page).
    for (int season = 0; season <= 40; ++season) characters->seasonsChrPos.push_back({season, anchor});
  }
  if (GameObject* board = ui->mainMenu ? ui->mainMenu->Find("Pager/Strip/LeaderboardPage") : nullptr)
    characters->LB_ClientChrPos = Anchor(board, "CharacterAnchor", {-250, 330});
  if (ctx.screen && ctx.screen->inGame) {
    GameObject* bird = ctx.screen->inGame->Find("Bird");
    // The anchor takes over the drawn bird's place, read before the bird is hidden; a level screen
    // without one uses a fixed spot.
    Vec2 at = bird ? bird->localPosition() : Vec2{-280, -220};
    if (bird) bird->SetActive(false);  // the dressed character stands in its place
    characters->ingameChrPos = Anchor(ctx.screen->inGame, "CharacterAnchor", at);
    characters->ingameChrPos->setLocalScale({0.85f, 0.85f});
  }
  if (ctx.screen && ctx.screen->wordPuzzleManager && ctx.screen->wordPuzzleManager->winPanel)
    characters->winPanelChrPos = Anchor(ctx.screen->wordPuzzleManager->winPanel, "CharacterAnchor", {-190, 230});

  // Guards the story book's handler below, which may be called after the shop is gone, and goes to
  // the shell's port as well.
  auto alive = shop->lifetime();
  // The story book's buy button: its book pack (the A/B group's one) through the shop.
  if (puzzle::ShowStory* book = gm->storyManager ? gm->storyManager->showStory : nullptr) {
    // Returns the first pack of the asked group, or null. The pointer leads into the shop's own
    // list, so use it at once and do not store it.
    auto bookPack = [shop](bool shopTest) -> const ShopPack* {
      for (const ShopPack& p : shop->bookPacks) {
        // Group B packs are known by an ID ending in "_b": "book_b" counts, "book" does not. The
        // length test comes first because compare() needs a valid start, and it also rules out an
        // ID that is only the suffix.
        const bool groupB = p.ID.size() > 2 && p.ID.compare(p.ID.size() - 2, 2, "_b") == 0;
        if (groupB == shopTest) return &p;
      }
      return nullptr;
    };
    // Prices are copied to the story page once, at build time. A group without a pack leaves the
    // page's value as it was.
    if (const ShopPack* p = bookPack(false)) book->bookPackCost = p->packCost;
    if (const ShopPack* p = bookPack(true)) book->bookPackCost_b = p->packCost;
    book->buyBookPack = [shop, alive, bookPack](bool shopTest) {
      if (alive.expired()) return;
      const ShopPack* p = bookPack(shopTest);
      if (!p) {
        engine::Log::Error("Shop: no book pack in the catalogue; the book part is not sold");
        return;
      }
      // A copy of its own, so the purchase does not hold a reference into the book pack list while
      // it runs.
      ShopPack pack = *p;
      // The price travels twice: as the number inside the pack and as display text, where 25000
      // becomes "25,000".
      shop->BuyShopPack(pack, ShopManager::SetCost(std::to_string(pack.packCost)));
    };
  }
  // ---- what the shell asks of the economy ----
  if (EconomyShellPort* port = EconomyShellPort::In(ctx))
    port->shopPart = {shop, characters, wardrobe, shop->lastOffer, alive};
}

}  // namespace economy
