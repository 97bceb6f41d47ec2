/*
 * Turns the JSON text of a leaderboard reply into typed records and formats the remaining time for
 * display. BoardReply::Parse drives the work: it fetches required members through Member, converts
 * them with Int, Text and DataText, and collects everything in a local reply. A failed conversion
 * throws Bad, which Parse turns into false with an error text, except that an unreadable row score
 * costs just that row. The board record holds values passed to it through Init and does no parsing
 * itself.
 */
#include "competitions/LeaderboardRecords.h"

#include <cstdio>
#include <limits>

#include "competitions/CompetitionTexts.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace competitions {

using engine::Json;

// The first entry of that type wins. An absent type gives 0, so a caller cannot tell it from a
// real score of 0.
int ClientItem::GetScore(const std::string& type) const {
  for (const auto& s : scores)
    if (s.type == type) return s.score;
  return 0;
}

// Overwrites every field, so nothing of the former reply stays behind. The numbers are positional
// and convert silently between int and float, so a swapped pair at the call would still compile.
void board::Init(std::vector<BoardItem> items, ClientItem c, int p, std::vector<Reward> rewards, std::vector<int> list,
                 int e, float u, float t, int s, std::string d) {
  Items = std::move(items);
  client = std::move(c);
  pos = p;
  client_rewards = std::move(rewards);
  reward_list = std::move(list);
  expire = e;
  update_time = u;
  timeout = t;
  seconds = s;
  deposit_data = std::move(d);
}

namespace {

// Private to this file's parsing, so that the row loop in Parse can catch a bad value without also
// swallowing other exceptions.
struct Bad : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An integer member given as a number or as a text holding one, within int.
int Int(const Json& v, const char* what) {
  long long n = 0;
  if (v.is_number_integer()) {
    n = v.get<long long>();
  } else if (v.is_number_float() && v.get<double>() == static_cast<double>(static_cast<long long>(v.get<double>()))) {
    // A float passes only when its fraction is zero: 5.0 becomes 5, while 5.5 falls through to the
    // final throw.
    n = static_cast<long long>(v.get<double>());
  } else if (v.is_string()) {
    const std::string s = v.get<std::string>();
    size_t used = 0;
    try {
      n = std::stoll(s, &used);
    } catch (...) {
      // std::stoll throws its own types for text without digits or beyond long long; both become
      // Bad here, the one type the row loop handles.
      throw Bad(std::string(what) + " is not a whole number");
    }
    // std::stoll stops at the first character it cannot use, so "12abc" gives 12 with used = 2
    // against a size of 5 and is refused.
    if (used != s.size()) throw Bad(std::string(what) + " is not a whole number");
  } else {
    throw Bad(std::string(what) + " is not a whole number");
  }
  // The value is held as long long until here, so 3000000000 is reported as out of range instead
  // of being cut to fit.
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
    throw Bad(std::string(what) + " is out of range");
  return static_cast<int>(n);
}

// A string comes back without quotes and null as empty; anything else becomes its JSON text, so
// the number 5 gives "5".
std::string Text(const Json& v) { return v.is_string() ? v.get<std::string>() : (v.is_null() ? "" : v.dump()); }

// The result refers into `o`, so the document must outlive it. A member present with the value
// null is returned, not reported as missing.
const Json& Member(const Json& o, const char* key) {
  auto it = o.find(key);
  if (it == o.end()) throw Bad(std::string("no member \"") + key + "\"");
  return *it;
}

// A row's public data: an object, or a text holding one; empty or null gives "{}".
std::string DataText(const Json& v) {
  if (v.is_null()) return "{}";
  if (v.is_object()) return v.dump();
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    if (s.empty()) return "{}";
    // Parsing with exceptions off yields a discarded value for broken text, which is not an object
    // and so ends as "{}".
    auto parsed = Json::parse(s, nullptr, false);
    return parsed.is_object() ? parsed.dump() : "{}";
  }
  return "{}";
}

}  // namespace

bool BoardReply::Parse(const std::string& data, BoardReply& out, std::string& error) {
  auto doc = Json::parse(data, nullptr, false);
  if (!doc.is_object()) {
    error = "the reply is not a JSON object";
    return false;
  }
  try {
    // Filled apart from `out` and moved there as the last step, so a throw halfway leaves the
    // caller's reply as it was.
    BoardReply r;
    const Json& deposit = Member(doc, "deposit_data");
    if (!deposit.is_object()) throw Bad("\"deposit_data\" is not an object");
    r.depositData = deposit.dump();
    r.deposits = deposit.contains("deposits") ? Text(deposit["deposits"]) : "";
    const Json& rows = Member(doc, "board");
    if (!rows.is_array()) throw Bad("\"board\" is not an array");
    for (const auto& row : rows) {
      if (!row.is_object()) throw Bad("a board row is not an object");
      BoardItem item;
      // One row the game cannot read is set aside: the rest of the board still shows.
      try {
        // A missing score and an unreadable one both throw Bad, so both skip the row; a row that
        // is not an object fails the whole reply above.
        item.score = Int(Member(row, "score"), "score");
      } catch (const Bad& e) {
        engine::Log::Error(std::string("leaderboard: a row set aside: ") + e.what());
        continue;
      }
      item.data = row.contains("data") ? DataText(row["data"]) : "{}";
      r.items.push_back(std::move(item));
    }
    const Json& rewards = Member(doc, "client_rewards");
    if (!rewards.is_array()) throw Bad("\"client_rewards\" is not an array");
    for (const auto& p : rewards) {
      if (!p.is_object()) throw Bad("a credited prize is not an object");
      Reward w;
      w.reward = Int(Member(p, "reward"), "reward");
      w.place = Int(Member(p, "place"), "place");
      w.date = p.contains("date") ? Text(p["date"]) : "";
      w.note = p.contains("note") ? Text(p["note"]) : "";
      r.clientRewards.push_back(std::move(w));
    }
    const Json& list = Member(doc, "reward_list");
    if (!list.is_array()) throw Bad("\"reward_list\" is not an array");
    for (const auto& v : list) r.rewardList.push_back(Int(v, "reward_list"));
    const Json& client = Member(doc, "client");
    if (!client.is_object()) throw Bad("\"client\" is not an object");
    const Json& scores = Member(client, "scores");
    if (!scores.is_array()) throw Bad("\"scores\" is not an array");
    for (const auto& s : scores) {
      if (!s.is_object()) throw Bad("a client score is not an object");
      // Each key of each object becomes its own entry: {"a": 5, "b": "12"} adds the pairs a/5 and
      // b/12.
      for (auto it = s.begin(); it != s.end(); ++it) r.client.scores.push_back({it.key(), Int(it.value(), "client score")});
    }
    r.client.data = client.contains("data") ? DataText(client["data"]) : "{}";
    const Json& timeout = Member(doc, "timeout");
    if (!timeout.is_number()) throw Bad("\"timeout\" is not a number");
    r.timeout = timeout.get<float>();
    // A timeout of 0 is replaced by 10, so readers of a parsed reply do not meet 0.
    if (r.timeout == 0) r.timeout = 10;
    r.pos = Int(Member(doc, "pos"), "pos");
    r.expire = Int(Member(doc, "expire"), "expire");
    out = std::move(r);
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

std::string CountdownText(int seconds) {
  if (seconds < 0) seconds = 0;
  // Worked example: 93784 seconds give 1 day and a rest of 7384, which prints as 02:03:04. The
  // rest stays below 86400, so the hours end at 23.
  const int days = seconds / 86400, rest = seconds % 86400;
  char hms[16];
  std::snprintf(hms, sizeof hms, "%02d:%02d:%02d", rest / 3600, rest / 60 % 60, rest % 60);
  return days > 0 ? std::to_string(days) + texts::kDays + hms : std::string(hms);
}

}  // namespace competitions
