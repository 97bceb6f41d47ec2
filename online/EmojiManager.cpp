/*
 * Keeps the list of emojis with their ownership and prices, and shows them during a match.
 * ShopInitialize merges the stored ownership and configured prices into the list, then fills the
 * shop and lobby slots; Buy changes an entry and repeats the fill. In a match, InGameInitialize
 * resets the display, and ShowEmoji puts up a face that WaitEmoji takes down again. An emoji is
 * identified by its position in the list throughout: in the saved data, in the face arrays and in
 * the message to the peer.
 */
#include "online/EmojiManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/PlayerData.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/ui/Grid.h"
#include "online/AIPlyer.h"
#include "online/OnlineWordPuzzleManager.h"
#include "online/UIEmoji.h"
#include "puzzle/GameplayHost.h"

namespace online {

namespace {
// The grid laying out a panel's cells: on the panel itself or on one of its children.
engine::ui::Grid* GridOf(engine::GameObject* panel) {
  if (!panel) return nullptr;
  if (auto* g = panel->GetComponent<engine::ui::Grid>()) return g;
  for (int i = 0; i < panel->childCount(); ++i)
    if (auto* g = panel->child(i)->GetComponent<engine::ui::Grid>()) return g;
  return nullptr;
}
}  // namespace


using engine::Log;

EmojiManager* EmojiManager::instance = nullptr;
EmojiManager::EmojiManager() = default;
EmojiManager::~EmojiManager() {
  // Only the current instance clears the pointer, so destroying an older manager does not unhook a
  // newer one.
  if (instance == this) instance = nullptr;
}
void EmojiManager::Awake() { instance = this; }
void EmojiManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// A read error is logged and the entries read before it are still returned, so the result may be
// short or empty.
std::vector<Emoji> EmojiManager::LoadCatalogue() {
  std::vector<Emoji> out;
  std::string text = engine::Resources::LoadText("Online/Emojis");
  try {
    const engine::Json list = engine::Json::parse(text);
    for (const auto& e : list.at("Items")) {
      Emoji m;
      m.emojiName = e.value("emojiName", "");
      m.price = e.value("price", 0);
      m.discount = e.value("discount", 0);
      m.text = e.value("text", "");
      m.isDefault = e.value("isDefault", false);
      // Default emojis start out owned; Init adds the bought ones on top.
      m.isActive = m.isDefault;
      out.push_back(m);
    }
  } catch (const std::exception& ex) {
    Log::Error(std::string("Online/Emojis cannot be read: ") + ex.what());
  }
  return out;
}

void EmojiManager::ShopInitialize() {
  Init();
  CreateAndUpdateShop();
}

// Ownership is only ever added here, so the defaults stay active whatever is stored. The emojis
// list must be filled beforehand, because stored indices and prices are applied to its entries.
void EmojiManager::Init() {
  std::string stored = engine::Prefs::GetString("emojis", "{}");
  if (stored != "{}") {
    try {
      const engine::Json owned = engine::Json::parse(stored);
      for (const auto& v : owned.at("activated")) {
        long long i = v.get<long long>();
        // Indices outside the current list are skipped.
        if (i >= 0 && i < static_cast<long long>(emojis.size())) emojis[static_cast<size_t>(i)].isActive = true;
      }
    } catch (const std::exception& e) {
      Log::Error(std::string("EmojiManager => Init: ") + e.what());
    }
  }
  try {
    auto* gm = core::GameManager::instance;
    if (!gm) return;
    auto text = gm->appConfig.DataText("emojis_costs");
    if (!text) return;
    auto arr = engine::Json::parse(*text);
    // Parsed into a local list first: one value that is not a number leaves all prices as they
    // were.
    std::vector<int> costs;
    for (const auto& v : arr) costs.push_back(v.get<int>());
    emojisCosts = costs;
    // Costs are matched by list position, defaults included, up to the end of the shorter list.
    for (size_t i = 0; i < costs.size() && i < emojis.size(); ++i) emojis[i].price = costs[i];
  } catch (const std::exception&) {
  }
}

// Slots count only the emojis for sale, while each slot receives the list index. If entries 0 and
// 1 are defaults, entry 2 goes into slot 0 but keeps index 2, the number Buy expects.
void EmojiManager::CreateAndUpdateShop() {
  size_t slot = 0;
  for (size_t i = 0; i < emojis.size(); ++i) {
    if (emojis[i].isDefault) continue;
    if (slot < shopEmoji.size()) shopEmoji[slot]->Initializ(static_cast<int>(i), emojis[i]);
    else Log::Error("CreateAndUpdateShop: index" + std::to_string(slot));
    if (slot < lobbyEmoji.size()) lobbyEmoji[slot]->Initializ(static_cast<int>(i), emojis[i]);
    ++slot;
  }
  for (engine::GameObject* grid : {emojiShopGrid, lobbyEmojiGrid})
    if (grid)
      if (auto* g = GridOf(grid)) g->Reposition();
}

// Stores positions rather than names, so reordering the catalogue would give players different
// emojis. Defaults are written as well.
void EmojiManager::Save() {
  engine::Json j;
  j["activated"] = engine::Json::array();
  for (size_t i = 0; i < emojis.size(); ++i)
    if (emojis[i].isActive) j["activated"].push_back(i);
  std::string text = j.dump();
  Log::Info("emojis: " + text);
  core::PlayerData::Save("emojis", text, true, false);
}

void EmojiManager::Buy(int index) {
  if (index < 0 || index >= static_cast<int>(emojis.size()) || emojis[static_cast<size_t>(index)].isActive) return;
  Emoji& e = emojis[static_cast<size_t>(index)];
  auto* gm = core::GameManager::instance;
  // Payment comes before any change: if it is refused, ownership, totals and saved data stay
  // untouched.
  if (!gm || !gm->PayMagicPrice(e.price, false, 0)) return;
  core::GameManager::sink_emojis_magic += e.price;
  if (controller && controller->host) controller->host->ResourceEvent(false, "Magic", e.price, "Emojis", "Emojis");
  e.isActive = true;
  CreateAndUpdateShop();
  // Runs after isActive is set, because Save collects the indices from that flag.
  Save();
  gm->SaveOnline();
}

void EmojiManager::InGameInitialize() {
  // The picker is switched on for the layout below and hidden again right after it.
  if (p1_emojiGrid) p1_emojiGrid->SetActive(true);
  int owned = 0;
  for (size_t i = 0; i < p1_previewEmojis.size(); ++i) {
    bool on = i < emojis.size() && emojis[i].isActive;
    p1_previewEmojis[i]->gameObject().SetActive(on);
    owned += on;
  }
  // The filler cell evens out the count: with three owned emojis it is shown, with four it is not.
  if (emptyEmoji) emptyEmoji->SetActive(owned % 2 == 1);
  if (p1_emojiGrid)
    if (auto* g = GridOf(p1_emojiGrid)) g->Reposition();
  if (p1_emojiGrid) p1_emojiGrid->SetActive(false);
  for (size_t i = 0; i < p1_emojis.size(); ++i) {
    p1_emojis[i]->SetActive(false);
    if (i < p2_emojis.size()) p2_emojis[i]->SetActive(false);
  }
  if (p1_balloon) p1_balloon->SetActive(false);
  if (p2_balloon) p2_balloon->SetActive(false);
  if (p2_mute) p2_mute->SetActive(false);
  if (chatObj) chatObj->SetActive(true);
  isP2_showed = isP2_mute = isP1_showed = false;
}

// The two sides differ: for the player this opens or closes the picker, for the opponent it shows
// or hides the mute button.
void EmojiManager::ToggleAllEmojis(bool isMe) {
  if (isMe) {
    if (p1_emojiGrid)
      if (auto* g = GridOf(p1_emojiGrid)) g->Reposition();
    isP1_showed = !isP1_showed;
    if (p1_emojiGrid) p1_emojiGrid->SetActive(isP1_showed);
  } else {
    if (p2_mute) p2_mute->SetActive(!isP2_showed);
    isP2_showed = !isP2_showed;
  }
}

// Also flips the mute button's visibility, so a press on the visible button closes it.
void EmojiManager::MuteOtherPlayer() {
  ToggleAllEmojis(false);
  isP2_mute = !isP2_mute;
}

// Shows a face and its balloon on one side and starts the timer that hides them. For the player it
// also passes the emoji on to the peer or the computer; for a muted opponent it does nothing.
void EmojiManager::ShowEmoji(bool isMe, int emojiIndex) {
  // An index from a peer may be anything: only a face of the catalogue is shown.
  if (emojiIndex < 0 || emojiIndex >= static_cast<int>(p1_emojis.size()) ||
      emojiIndex >= static_cast<int>(p2_emojis.size())) {
    Log::Error("SelectEmoji: index out of range.  emojiIndex = " + std::to_string(emojiIndex));
    return;
  }
  auto i = static_cast<size_t>(emojiIndex);
  if (isMe) {
    if (i >= emojis.size() || !emojis[i].isActive) return;  // only owned emojis are sent
    if (chatObj) chatObj->SetActive(false);
    // Forced to true so that the toggle on the next line closes the picker, whatever its state
    // was.
    isP1_showed = true;
    ToggleAllEmojis(true);
    if (p1_balloon) p1_balloon->SetActive(true);
    p1_emojis[i]->SetActive(true);
    ++shownTimes;
    if (controller && !controller->ai_Player) {
      controller->Send("ReciveEmoji", std::to_string(emojiIndex));
    } else if (controller && controller->AI_Player && controller->AI_Player->hiEmojiIndex == emojiIndex) {
      // Started on the computer's own component, so the reply belongs to it and not to this
      // manager.
      controller->AI_Player->StartRoutine(controller->AI_Player->AI_Hi());
    }
  } else {
    if (isP2_mute) return;
    if (p2_balloon) p2_balloon->SetActive(true);
    p2_emojis[i]->SetActive(true);
    ++shownTimes;
  }
  StartRoutine(WaitEmoji(isMe));
}

engine::Routine EmojiManager::WaitEmoji(bool isMe) {
  co_await engine::Seconds(emojiTime);
  offEmoji(isMe);
}

// Hides every face of the side rather than one, so it needs no index. The chat button, hidden by
// ShowEmoji, comes back with the player's balloon.
void EmojiManager::offEmoji(bool isMe) {
  if (isMe) {
    for (auto* o : p1_emojis) o->SetActive(false);
    if (p1_balloon) p1_balloon->SetActive(false);
    if (chatObj) chatObj->SetActive(true);
  } else {
    // Stops at the shorter list, the same limit ShowEmoji puts on an index.
    for (size_t i = 0; i < p1_emojis.size() && i < p2_emojis.size(); ++i) p2_emojis[i]->SetActive(false);
    if (p2_balloon) p2_balloon->SetActive(false);
  }
}

}  // namespace online
