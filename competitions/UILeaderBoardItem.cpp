/*
 * Fills a leaderboard row and dresses the avatar it shows. Initial writes the labels and place
 * icon, then hands a non-empty cosmetics text to the row's SetCosmetic. That parses the JSON,
 * picks one avatar by character number and passes its list to InitCharacter, which puts on each
 * index through the shared catalogue. Pieces already made stay in ownedParts, so dressing the same
 * avatar again shows them instead of building new ones.
 */
#include "competitions/UILeaderBoardItem.h"

#include "engine/core/Log.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenGroup.h"
#include "engine/ui/TweenPosition.h"

namespace competitions {

void LB_Characeter::InitCharacter(const std::vector<int>& cosmetics) {
  for (auto& p : ownedParts)
    if (p.cosmeticObj) p.cosmeticObj->SetActive(false);
  // Starts at 1 because element 0 is the character number: {2, 14, 30} puts pieces 14 and 30 on
  // character 2.
  for (size_t i = 1; i < cosmetics.size(); ++i) SetCosmetic(cosmetics[i]);
}

void LB_Characeter::SetCosmetic(int index) {
  const AvatarCosmetic* item = catalogue ? catalogue(index) : nullptr;
  if (!item) return;
  bool owned = false;
  for (auto& p : ownedParts)
    if (p.cosmeticName == item->cosmeticName) {
      owned = true;
      if (p.cosmeticObj) p.cosmeticObj->SetActive(true);
    }
  if (owned) return;
  for (auto& anchor : cosmeticParts) {
    if (anchor.type != item->type || !anchor.root) continue;
    engine::GameObject* obj = item->uiObj ? item->uiObj(anchor.root) : nullptr;
    if (obj) {
      obj->setLocalPosition({0, 0});
      obj->setLocalRotation(0);
      obj->setLocalScale({1, 1});
    }
    // Recorded even when no object was made, so creation is not tried again; that is why
    // cosmeticObj is null-checked elsewhere.
    ownedParts.push_back({item->type, item->classType, item->cosmeticName, obj});
    return;
  }
}

void UILeaderBoardItem::Initial(const std::string& name, int score, int rank, const std::string& cosmetic) {
  active = true;
  if (playerNameLbl) playerNameLbl->setText(engine::text::Shape(name));
  if (playerScoreLbl) playerScoreLbl->setText(std::to_string(score));
  if (playerRankLbl) playerRankLbl->setText(std::to_string(rank + 1));
  for (auto* icon : rankIcons)
    if (icon) icon->SetActive(false);
  // With three icons, ranks 0 to 2 show their own; rank 3 or -1 falls back to the normal icon.
  if (rank >= 0 && rank < static_cast<int>(rankIcons.size())) {
    if (rankIcons[static_cast<size_t>(rank)]) rankIcons[static_cast<size_t>(rank)]->SetActive(true);
    if (normalRankIcon) normalRankIcon->SetActive(false);
  } else if (normalRankIcon) {
    normalRankIcon->SetActive(true);
  }
  if (!cosmetic.empty()) SetCosmetic(cosmetic);
}

void UILeaderBoardItem::SetCosmetic(const std::string& cosmetic) {
  auto doc = engine::Json::parse(cosmetic, nullptr, false);
  if (!doc.is_object() || !doc.contains("selected_char")) {
    if (doc.is_discarded()) engine::Log::Error("SetCosmetic: not a JSON text: " + cosmetic);
    return;
  }
  // Hidden only once the text has a selected_char, so an unusable text leaves the avatars as they
  // were.
  for (auto* a : LB_characeter)
    if (a) a->gameObject().SetActive(false);
  // A missing "equipped" or a mistyped number throws, and the handler below logs it and hides
  // every avatar.
  try {
    const int n = doc["selected_char"].get<int>();
    const auto& lists = doc.at("equipped");
    for (const auto& inner : lists) {
      if (!inner.is_array() || inner.empty() || inner[0].get<int>() != n) continue;
      if (n < 0 || n >= static_cast<int>(LB_characeter.size()) || !LB_characeter[static_cast<size_t>(n)]) return;
      LB_characeter[static_cast<size_t>(n)]->InitCharacter(inner.get<std::vector<int>>());
      LB_characeter[static_cast<size_t>(n)]->gameObject().SetActive(true);
      return;
    }
    throw std::runtime_error("no equipped list for character " + std::to_string(n));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("SetCosmetic: ") + e.what());
    for (auto* a : LB_characeter)
      if (a) a->gameObject().SetActive(false);
  }
}

void UILeaderBoardItem::PlayAnimate() {
  if (!playTween) return;
  if (tweenPosition) {
    // The slide is horizontal only: both ends take the row's current y, so the row keeps its
    // height in the list.
    const float y = gameObject().localPosition().y;
    tweenPosition->from = {tweenPosition->from.x, y};
    tweenPosition->to = {tweenPosition->to.x, y};
  }
  playTween->ResetToBeginning();
  playTween->PlayForward();
}

}  // namespace competitions
