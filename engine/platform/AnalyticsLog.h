// The analytics SDK's stand-in: every event becomes one line of JSON appended to a log file
// in the data folder ("analytics.log" unless opened elsewhere), so what the game reports can
// be read back. Design events are one text id; resource events carry the flow (source or
// sink), the currency, the amount, the item type and id; progression, business and error
// events their own fields; a custom dimension its index and value. A file that cannot be
// opened is logged once and events are dropped; nothing is thrown. Main thread only.
#pragma once
#include <string>
#include <vector>

namespace engine::platform {

class AnalyticsLog {
 public:
  // Where events go from now on (the folder must exist); empty: the data folder's default.
  static void Open(const std::string& path = "");
  static void Close();
  static const std::string& Path();

  static void Design(const std::string& eventId);
  static void Resource(bool source, const std::string& currency, int amount, const std::string& itemType,
                       const std::string& itemId);
  static void Progression(const std::string& status, const std::string& name, int score);
  static void Business(const std::string& currency, int amount, const std::string& itemType, const std::string& itemId,
                       const std::string& cartType = "");
  static void Error(const std::string& severity, const std::string& text);
  // A custom dimension that tags the events from now on (index 1 to 20).
  static void Dimension(int index, const std::string& value);

  // Every line of the file, oldest first (tests, the debug console).
  static std::vector<std::string> ReadAll();

 private:
  static void Append(const std::string& line);
};

}  // namespace engine::platform
