/*
 * Forwards shared calls of the economy to the analytics log, the campaign and the daily wheel,
 * coping with a scene that lacks the last two.
 */
#include "economy/EconomyLinks.h"

#include "core/GameManager.h"
#include "economy/DailyGiftScr.h"
#include "economy/GiftsScr.h"
#include "engine/core/Log.h"
#include "engine/platform/AnalyticsLog.h"
#include "puzzle/StoryManager.h"

namespace economy {

void EconomyLinks::Design(const std::string& eventId) { engine::platform::AnalyticsLog::Design(eventId); }

void EconomyLinks::Resource(bool source, const std::string& currency, int amount, const std::string& itemType,
                            const std::string& itemId) {
  engine::platform::AnalyticsLog::Resource(source, currency, amount, itemType, itemId);
}

void EconomyLinks::BuyBookPart(int parts) {
  auto* gm = core::GameManager::instance;
  // Nothing is kept for later: without a campaign the parts are logged as not granted.
  if (!gm || !gm->storyManager) {
    engine::Log::Error("BuyBookPart: no campaign in this scene; the book parts are not granted");
    return;
  }
  gm->storyManager->BuyBookPart(parts);
  gm->UpdateSeasonBook();
}

void EconomyLinks::AddSpins(int amount) {
  // Without a wheel in the scene only the stored count changes; the badge picks it up at the
  // wheel's next refresh.
  if (DailyGiftScr::instance) DailyGiftScr::instance->DailyGiftUpdateSatus(amount);
  else GiftsScr::dailyGiftCount += amount;
}

}  // namespace economy
