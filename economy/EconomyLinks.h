// The few calls the economy makes outward that several of its parts share: analytics events
// (into the analytics stand-in's log), book parts through the campaign, wheel spins.
#pragma once
#include <string>

namespace economy {

struct EconomyLinks {
  static void Design(const std::string& eventId);
  static void Resource(bool source, const std::string& currency, int amount, const std::string& itemType,
                       const std::string& itemId);
  // Unlocks story parts of the active season, then restarts the season-book indicator.
  static void BuyBookPart(int parts);
  // Adds to the daily wheel's spins and refreshes its badge.
  static void AddSpins(int amount);
};

// Whether the gift hall runs now (its events are the competitions' side).
bool GiftHallRuns();

}  // namespace economy
