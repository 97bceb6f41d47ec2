// Emojis of an online match: the catalogue (a few come with the game, the others are bought
// with magic in the shop's emoji tab), the in-match picker, both players' balloons and the
// mute of the opponent. Ownership is stored as "emojis" {"activated":[indices]}.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Label;
}

namespace online {

class OnlineWordPuzzleManager;
class UIEmoji;

struct Emoji {
  std::string emojiName;
  int price = 0;
  int discount = 0;
  std::string text;
  bool isActive = false;  // owned
  bool isDefault = false; // comes with the game
};

class EmojiManager : public engine::Component {
 public:
  static EmojiManager* instance;
  EmojiManager();
  ~EmojiManager() override;

  OnlineWordPuzzleManager* controller = nullptr;
  std::vector<Emoji> emojis;
  std::vector<UIEmoji*> shopEmoji;           // the shop tab's slots
  engine::GameObject* emojiShopGrid = nullptr;
  // The lobby's own emoji shelf: the same entries, filled alongside the shop tab's.
  std::vector<UIEmoji*> lobbyEmoji;
  engine::GameObject* lobbyEmojiGrid = nullptr;
  engine::GameObject* chatObj = nullptr;     // the emoji button of the match display
  engine::GameObject* p1_balloon = nullptr;
  engine::GameObject* p2_balloon = nullptr;
  engine::GameObject* p1_emojiGrid = nullptr;
  std::vector<UIEmoji*> p1_previewEmojis;    // one picker button per catalogue entry
  std::vector<engine::GameObject*> p1_emojis, p2_emojis;  // one balloon face per entry
  engine::GameObject* emptyEmoji = nullptr;
  engine::GameObject* p2_mute = nullptr;
  float emojiTime = 1.5f;
  bool isP2_mute = false, isP1_showed = false, isP2_showed = false;
  std::vector<int> emojisCosts;
  int shownTimes = 0;  // emojis shown on either side (tests, the log)

  // The catalogue from resources/Online/Emojis.json.
  static std::vector<Emoji> LoadCatalogue();
  void ShopInitialize();
  void Init();
  void CreateAndUpdateShop();
  void Save();
  void Buy(int index);
  void InGameInitialize();
  void ShowEmoji(bool isMe, int emojiIndex);
  void ToggleAllEmojis(bool isMe);
  void MuteOtherPlayer();
  void offEmoji(bool isMe);
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine WaitEmoji(bool isMe);
};

}  // namespace online
