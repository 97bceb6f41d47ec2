/*
 * Turns each analytics event into a JSON object and appends it to a file as one line. The event
 * methods fill in their own fields, with "kind" telling a reader which to expect, and pass the
 * text to Append, which finds the file through Path. The path and the warning flag are
 * process-wide; an empty path means none is set, and Path then opens the default.
 */
#include "engine/platform/AnalyticsLog.h"

#include <fstream>

#include "engine/core/DataDir.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::platform {

namespace {
std::string& PathSlot() {
  static std::string path;
  return path;
}
bool& Warned() {
  static bool warned = false;
  return warned;
}
}  // namespace

void AnalyticsLog::Open(const std::string& path) {
  PathSlot() = path.empty() ? DataDir::PathOf("analytics.log") : path;
  // Every newly opened target may report one write failure of its own.
  Warned() = false;
}

// No stream stays open between events, so clearing the path is enough. The next event then goes to
// the default file, even if a custom one was in use before.
void AnalyticsLog::Close() { PathSlot().clear(); }

const std::string& AnalyticsLog::Path() {
  if (PathSlot().empty()) Open();
  return PathSlot();
}

void AnalyticsLog::Append(const std::string& line) {
  // The stream closes on return, so ReadAll can see the event straight afterwards.
  std::ofstream out(Path(), std::ios::binary | std::ios::app);
  if (!out) {
    if (!Warned()) Log::Error("AnalyticsLog: cannot write " + Path() + "; events are dropped");
    Warned() = true;
    return;
  }
  out << line << '\n';
}

void AnalyticsLog::Design(const std::string& eventId) {
  Json o = Json::object();
  o["kind"] = "design";
  o["id"] = eventId;
  o["time"] = Time::time();
  Append(ToCompactJson(o));
}

void AnalyticsLog::Resource(bool source, const std::string& currency, int amount, const std::string& itemType,
                            const std::string& itemId) {
  Json o = Json::object();
  o["kind"] = "resource";
  // The direction is in this field, not in the sign: spending 50 is passed as source false with
  // amount 50.
  o["flow"] = source ? "source" : "sink";
  o["currency"] = currency;
  o["amount"] = amount;
  o["itemType"] = itemType;
  o["itemId"] = itemId;
  o["time"] = Time::time();
  Append(ToCompactJson(o));
}

void AnalyticsLog::Progression(const std::string& status, const std::string& name, int score) {
  Json o = Json::object();
  o["kind"] = "progression";
  o["status"] = status;
  o["name"] = name;
  o["score"] = score;
  o["time"] = Time::time();
  Append(ToCompactJson(o));
}

void AnalyticsLog::Business(const std::string& currency, int amount, const std::string& itemType,
                            const std::string& itemId, const std::string& cartType) {
  Json o = Json::object();
  o["kind"] = "business";
  o["currency"] = currency;
  o["amount"] = amount;
  o["itemType"] = itemType;
  o["itemId"] = itemId;
  if (!cartType.empty()) o["cartType"] = cartType;
  o["time"] = Time::time();
  Append(ToCompactJson(o));
}

void AnalyticsLog::Error(const std::string& severity, const std::string& text) {
  Json o = Json::object();
  o["kind"] = "error";
  o["severity"] = severity;
  o["text"] = text;
  o["time"] = Time::time();
  Append(ToCompactJson(o));
}

void AnalyticsLog::Dimension(int index, const std::string& value) {
  Json o = Json::object();
  o["kind"] = "dimension";
  o["index"] = index;
  o["value"] = value;
  o["time"] = Time::time();
  Append(ToCompactJson(o));
}

std::vector<std::string> AnalyticsLog::ReadAll() {
  std::vector<std::string> lines;
  // A file that cannot be opened yields an empty list, not an error.
  std::ifstream in(Path(), std::ios::binary);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace engine::platform
