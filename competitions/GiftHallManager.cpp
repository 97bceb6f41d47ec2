/*
 * Keeps the slots that tie an activity to its worth and pays that worth into the running gift
 * hall. Slots are added first with a default amount, then the configured table overwrites the
 * amounts, and a later pass writes them to the labels, so that order matters. An award returns the
 * amount added or -1, and the badge routine takes that same number to decide between hiding itself
 * and playing. The badge's progress text is worked out from the point total after the award.
 */
#include "competitions/GiftHallManager.h"

#include <algorithm>

#include "competitions/ChallengeManager.h"
#include "competitions/SceneWidgets.h"
#include "competitions/UIGiftHall.h"
#include "core/GameManager.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "puzzle/GameplayHost.h"

namespace competitions {

// Run it after the slots exist, since it writes into them; labels change at the next SetGiftHall.
// If the table repeats an id, its last entry wins, as each one lands in the first slot with that
// id.
void GiftHallManager::SetPointes() {
  points.clear();
  try {
    const std::string data = core::GameManager::instance ? core::GameManager::instance->appConfig.data : "";
    const engine::Json doc = engine::Json::parse(data);
    for (const auto& e : doc.at("points")) {
      InitPoint p;
      p.id = e.at("id").get<std::string>();
      p.amount = e.at("amount").get<int>();
      points.push_back(p);
    }
  } catch (const std::exception& e) {
    // One bad entry drops the whole table, so the slots keep the amounts they had instead of
    // taking half of the new ones.
    points.clear();
    engine::Log::Error(std::string("GiftHall points: ") + e.what());
  }
  for (const auto& p : points)
    for (auto& slot : GH_PointPlaces)
      if (slot.id == p.id) {
        slot.amount = p.amount;
        break;
      }
}

void GiftHallManager::AddPlace(const std::string& id, const std::string& caption, int amount) {
  Point p;
  p.id = id;
  p.amount = amount;
  if (placesList) {
    using namespace widgets;
    constexpr float kRowHeight = 50.0f;
    constexpr engine::Color kCaption{0.3f, 0.15f, 0.05f, 1};
    constexpr engine::Color kAmount{0.5f, 0.22f, 0.02f, 1};
    // The rows hang from the top edge of the view, and the slot count before this one is added
    // gives the row index. In a view 400 high the first row sits at 200 - 25 = 175 and the second
    // at 125.
    const float top = placesList->panel()->viewSize().y * 0.5f - kRowHeight * 0.5f;
    constexpr int kDepth = 21;  // over the help's card
    engine::GameObject* row = Node(&placesList->gameObject(), "Point_" + id,
                                   {0, top - kRowHeight * static_cast<float>(GH_PointPlaces.size())});
    // A faint band under each row: something to drag the list by, and rows that read apart.
    Pic(row, "lb_row", {480, kRowHeight - 6}, engine::Color{0.95f, 0.89f, 0.78f, 1}, kDepth);
    Text(row, "Caption", engine::text::Shape(caption), 24, {90, 0}, kDepth + 1, kCaption);
    p.pointObject = Node(row, "Worth");
    p.pointLbl = Text(p.pointObject, "Amount", std::to_string(amount), 26, {-150, 0}, kDepth + 1, kAmount);
    DragsList(row, placesList);
  }
  // The slot is kept even when there is no list to draw in, because AddPoint looks the worth up
  // here.
  GH_PointPlaces.push_back(p);
}

void GiftHallManager::SetGiftHall() {
  const bool running = challengeManager && challengeManager->CheckGiftHallActive();
  for (auto& slot : GH_PointPlaces) {
    if (slot.pointObject) slot.pointObject->SetActive(running);
    if (slot.enableObject) slot.enableObject->SetActive(!running);
    if (slot.pointLbl) slot.pointLbl->setText(std::to_string(slot.amount));
  }
}

// Returns -1 when nothing was awarded, which UpdatePoint_UI takes as the order to hide the badge.
int GiftHallManager::AddPoint(const std::string& id) {
  if (!challengeManager) return -1;
  challengeManager->CheckChallenges();
  const ChallengeManager::Challenge* g = challengeManager->SelectedGiftHall();
  if (!g || !challengeManager->giftHallActive) return -1;
  // A level equal to the number of steps means that no step is left to earn points for.
  if (ChallengeManager::gift_hall_level() == static_cast<int>(g->steps.size())) return -1;
  auto slot = std::find_if(GH_PointPlaces.begin(), GH_PointPlaces.end(), [&](const Point& p) { return p.id == id; });
  if (slot == GH_PointPlaces.end()) return -1;
  challengeManager->CheckGiftHallCondition(slot->amount);
  if (challengeManager->host) challengeManager->host->DesignEvent("point_ID:" + id);
  return slot->amount;
}

std::string GiftHallManager::PointPlaceText(int addedPoint, bool before) const {
  const auto* hall = challengeManager ? challengeManager->uIGiftHall : nullptr;
  static const std::vector<ChallengeManager::Step> kNone;
  const auto& steps = hall ? hall->giftHall : kNone;
  const int L = ChallengeManager::gift_hall_level(), N = static_cast<int>(steps.size());
  if (N == 0) return "0/0";
  long long r = 0, t = 0;
  if (L >= N) {
    t = r = ChallengeManager::Threshold(steps, N - 1);
  } else if (before) {
    // The stored total already holds the award, so the state before it is found by taking the
    // award off and walking the steps again. With thresholds 10 and 20, level 1, total 15 and an
    // award of 8, r is 7, which does not pass step 0, so the text is "7/10"; afterwards it is 15 -
    // 10 = 5, "5/20".
    r = static_cast<long long>(ChallengeManager::gh_point()) - addedPoint;
    int shown = L;
    for (int k = 0; k < L; ++k) {
      // The test is strict, so a total that exactly fills a step reads "10/10" and not "0/20".
      if (r - ChallengeManager::Threshold(steps, k) > 0) {
        r -= ChallengeManager::Threshold(steps, k);
      } else {
        shown = k;
        break;
      }
    }
    t = ChallengeManager::Threshold(steps, shown);
  } else {
    r = ChallengeManager::gh_point();
    for (int k = 0; k < L; ++k) r -= ChallengeManager::Threshold(steps, k);
    t = ChallengeManager::Threshold(steps, L);
  }
  return std::to_string(std::max(0LL, std::min(r, t))) + "/" + std::to_string(t);
}

engine::Routine GiftHallManager::UpdatePoint_UI(int addedPoint) {
  if (addedPoint < 0) {
    if (getPoint) getPoint->SetActive(false);
    co_return;
  }
  if (getPointParticle) getPointParticle->SetActive(false);
  if (getPoint) getPoint->SetActive(true);
  if (pointLbl) pointLbl->setText("+" + std::to_string(addedPoint));
  if (pointPlaceLbl) pointPlaceLbl->setText(PointPlaceText(addedPoint, true));
  if (challengeManager && challengeManager->host) challengeManager->host->PlaySound("giftHallPoint");
  // The old progress stays up for half of badgeTime, then the particles and the new progress
  // replace it.
  co_await engine::Seconds(badgeTime * 0.5f);
  if (getPointParticle) getPointParticle->SetActive(true);
  if (pointPlaceLbl) pointPlaceLbl->setText(PointPlaceText(addedPoint, false));
  co_await engine::Seconds(badgeTime * 0.5f);
}

}  // namespace competitions
