/*
 * Holds the backend addresses, store links, notification texts and timer lengths, and converts
 * them to and from JSON. A new object starts with built-in defaults; FromJsonText lays the members
 * of a JSON object over them and keeps the raw text beside the fields. GetApiLink and SaveSetting
 * work from the fields, whereas Get parses the kept text again, so a change to a field must also
 * reach the text if Get is to see it. UseOnlineServer updates both.
 */
#include "services/NuvekServicesSetting.h"

#include <climits>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "services/AppIdentity.h"

namespace services {

using engine::Json;
using engine::Log;

namespace {

constexpr const char* kResourceName = "NuvekServicesSetting";
constexpr const char* kDevelopmentUrl = "https://dev.nuvekgames.invalid/api/";

// Reads one member into a field when it is there and of a fitting kind.
class Reader {
 public:
  // Keeps a reference, so the document must outlive the reader and the pointers Member returns.
  explicit Reader(const Json& doc) : doc_(doc) {}
  void Text(const char* key, std::string& field) {
    if (auto* m = Member(key)) {
      if (m->is_string()) field = m->get<std::string>();
      else Wrong(key);
    }
  }
  // For a 32-bit field, 3000000000 is above 2147483647 and keeps the default, and so does 60.0,
  // which JSON parsing stores as a floating-point number. Unsigned values are compared as unsigned
  // because 18446744073709551615 read as signed would become -1 and pass the range test.
  template <typename Int> void Whole(const char* key, Int& field) {
    if (auto* m = Member(key)) {
      // A number beyond the field's range keeps the default, as a wrong kind does.
      if (m->is_number_integer() && (m->is_number_unsigned() ? m->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<Int>::max())
                                                             : m->get<std::int64_t>() >= std::numeric_limits<Int>::min() &&
                                                                   m->get<std::int64_t>() <= std::numeric_limits<Int>::max()))
        field = static_cast<Int>(m->get<std::int64_t>());
      else Wrong(key);
    }
  }
  void Number(const char* key, float& field) {
    if (auto* m = Member(key)) {
      // Whole numbers are accepted too, so both 5 and 5.5 fit.
      if (m->is_number()) field = m->get<float>();
      else Wrong(key);
    }
  }
  // Starts from the field's present value, so an absent or ill-typed member leaves it as it was.
  // The number is not checked against the enumerators; code that switches on the result must
  // expect values without a name.
  template <typename Enum> void EnumValue(const char* key, Enum& field) {
    std::int32_t v = static_cast<std::int32_t>(field);
    Whole(key, v);
    field = static_cast<Enum>(v);
  }
  // An explicit null is treated like an absent member: the default stays and no warning is logged.
  const Json* Member(const char* key) const {
    auto it = doc_.find(key);
    return it == doc_.end() || it->is_null() ? nullptr : &*it;
  }

 private:
  void Wrong(const char* key) { Log::Warning(std::string("NuvekServicesSetting: \"") + key + "\" has the wrong kind; its default is kept"); }
  const Json& doc_;
};

}  // namespace

NuvekServicesSetting::NuvekServicesSetting() {
  offlineUrl = kDevelopmentUrl;
  onlineUrl = kDevelopmentUrl;
  // An empty server means the online or offline base is used. Request types missing here, such as
  // buy and pushConfirm, get the text "null" from GetApiLink unless the JSON supplies a table that
  // has them.
  api = {
      {RequestType::register_, "", "register/"},   {RequestType::login, "", "login/"},
      {RequestType::getLeaderboard, "", "leaderboard/"}, {RequestType::getUserProfile, "", "profile/"},
      {RequestType::setUserProfile, "", "profile/"}, {RequestType::getFriends, "", "relationship/"},
      {RequestType::setFriend, "", "relationship/"}, {RequestType::getConfig, "", "sync/"},
      {RequestType::push, "", "push/"},
  };
  // Links ending in "id=" are prefixes, incomplete until an id follows. The iranApps vote entry
  // further down is just the tail of a query and cannot be opened by itself.
  bazaarVotePageUri = "bazaar://details?id=";
  bazaarProductUri = "bazaar://details?id=";
  bazaarDeveloprtUri = "bazaar://collection?slug=by_author&aid=nuvek";
  SibAppVotePageUri = SibAppProductUri = SibAppDeveloprtUri = "https://nuvekgames.invalid/app";
  myketVotePageUri = "myket://comment?id=";
  myketProductUri = "myket://details?id=";
  myketDeveloprtUri = "myket://developer?id=";
  iranAppsVotePageUri = "&a=comment&r=4";
  iranAppsProductUri = "iranapps://app/";
  iranAppsDeveloprtUri = "iranapps://user/nuvek";
  giftNotifTitle = "جايزه روزانه";
  giftNotifMsg = "جايزه امروزت رو از کیمور بگير";
  dailyCrosswordNotifTitle = "جدول روزانه";
  dailyCrosswordNotifMsg = "جدول روزانه شما آمادست";
  lastHourNotifTitle = "یک ساعت تا پایان";
  lastHourNotifMsg = "تو رده بندی چندمی؟ فقط یک ساعت وقت داری!";
  HelpNotifTitle = "کمک طوطي";
  HelpNotifMsg = "طوطي يکي از حروف رو روشن کرده! بيا تو بازي!";
  scoreBlockerNotifTitle = "یک ساعت تا پایان";
  scoreBlockerNotifMsg = "تو رده بندی چندمی؟ فقط یک ساعت وقت داری!";
}

// Only text that is not a JSON object fails as a whole. A single bad member costs a warning and
// keeps its default, so one mistake in the resource does not lose the other settings.
std::optional<NuvekServicesSetting> NuvekServicesSetting::FromJsonText(std::string_view text) {
  auto parsed = engine::ParseJson(text, kResourceName);
  if (!parsed || !parsed->is_object()) {
    Log::Error("NuvekServicesSetting: the settings text is not a JSON object");
    return std::nullopt;
  }
  NuvekServicesSetting s;
  // Kept as received, including members that have no field here, so that Get can look them up by
  // key.
  s.jsonText_ = std::string(text);
  Reader r(*parsed);
  r.Text("version", s.version);
  r.EnumValue("serverUse", s.serverUse);
  r.Whole("logLevel", s.logLevel);
  r.Text("offlineUrl", s.offlineUrl);
  r.Text("onlineUrl", s.onlineUrl);
  r.Text("cryptKey", s.cryptKey);
  r.Number("timeout", s.timeout);
  r.EnumValue("publisher", s.publisher);
  if (const Json* rows = r.Member("api")) {
    if (rows->is_array()) {
      // An array replaces the default table instead of merging with it: a list with just a login
      // row leaves login as the one request type with a link, and an empty list leaves none.
      s.api.clear();
      for (const Json& row : *rows) {
        // The test for presence must come first, because indexing a const JSON object with a
        // missing key is undefined.
        if (!row.is_object() || !row.contains("requestType") || !row["requestType"].is_number_integer()) {
          Log::Warning("NuvekServicesSetting: a row of \"api\" without a request type is skipped");
          continue;
        }
        s.api.emplace_back(static_cast<RequestType>(row["requestType"].get<std::int32_t>()),
                           engine::JsonText(row, "server"), engine::JsonText(row, "link"));
      }
    } else {
      Log::Warning("NuvekServicesSetting: \"api\" is not an array; the default table is kept");
    }
  }
  r.Text("googleVotePageUri", s.googleVotePageUri);
  r.Text("googleProductUri", s.googleProductUri);
  // The unusual spelling of this key, like others below, is part of the stored format. SaveSetting
  // writes the same spelling; changing it on one side would make the value fall back to its
  // default.
  r.Text("googleDeveloprtUri", s.googleDeveloprtUri);
  r.Text("AppStoreVotePageUri", s.AppStoreVotePageUri);
  r.Text("AppStoreProductUri", s.AppStoreProductUri);
  r.Text("AppStoreDeveloprtUri", s.AppStoreDeveloprtUri);
  r.Text("bazaarVotePageUri", s.bazaarVotePageUri);
  r.Text("bazaarProductUri", s.bazaarProductUri);
  r.Text("bazaarDeveloprtUri", s.bazaarDeveloprtUri);
  r.Text("SibAppVotePageUri", s.SibAppVotePageUri);
  r.Text("SibAppProductUri", s.SibAppProductUri);
  r.Text("SibAppDeveloprtUri", s.SibAppDeveloprtUri);
  r.Text("myketVotePageUri", s.myketVotePageUri);
  r.Text("myketProductUri", s.myketProductUri);
  r.Text("myketDeveloprtUri", s.myketDeveloprtUri);
  r.Text("iranAppsVotePageUri", s.iranAppsVotePageUri);
  r.Text("iranAppsProductUri", s.iranAppsProductUri);
  r.Text("iranAppsDeveloprtUri", s.iranAppsDeveloprtUri);
  r.Text("shareImage", s.shareImage);
  r.Text("shareMessage", s.shareMessage);
  // Without this key the field keeps its default, yet Get<int> for the same key returns 0, since
  // it looks at the text and not at the field.
  r.Whole("notificationTimeInterval", s.notificationTimeInterval);
  r.Text("giftNotifTitle", s.giftNotifTitle);
  r.Text("giftNotifMsg", s.giftNotifMsg);
  r.Whole("giftTimerDuration", s.giftTimerDuration);
  r.Text("showAdLimitNotifTitle", s.showAdLimitNotifTitle);
  r.Text("showAdLimitNotifMsg", s.showAdLimitNotifMsg);
  r.Whole("showAdLimitTimerDuration", s.showAdLimitTimerDuration);
  r.Text("dailyCrosswordNotifTitle", s.dailyCrosswordNotifTitle);
  r.Text("dailyCrosswordNotifMsg", s.dailyCrosswordNotifMsg);
  r.Whole("dailyCrosswordTimerDuration", s.dailyCrosswordTimerDuration);
  r.Text("lastHourNotifTitle", s.lastHourNotifTitle);
  r.Text("lastHourNotifMsg", s.lastHourNotifMsg);
  r.Text("HelpNotifTitle", s.HelpNotifTitle);
  r.Text("HelpNotifMsg", s.HelpNotifMsg);
  r.Whole("helpTimerDuration", s.helpTimerDuration);
  r.Text("Day1_Title", s.Day1_Title);
  r.Text("Day1_Msg", s.Day1_Msg);
  r.Text("Day7_Title", s.Day7_Title);
  r.Text("Day7_Msg", s.Day7_Msg);
  r.Text("Day30_Title", s.Day30_Title);
  r.Text("Day30_Msg", s.Day30_Msg);
  r.Text("StartChallenge_Title", s.StartChallenge_Title);
  r.Text("StartChallenge_Msg", s.StartChallenge_Msg);
  r.Text("StartGiftHall_Title", s.StartGiftHall_Title);
  r.Text("StartStartGiftHall_Msg", s.StartStartGiftHall_Msg);
  r.Text("scoreBlockerNotifTitle", s.scoreBlockerNotifTitle);
  r.Text("scoreBlockerNotifMsg", s.scoreBlockerNotifMsg);
  r.Whole("scoreBlockerTimerDuration", s.scoreBlockerTimerDuration);
  return s;
}

// A missing resource and unreadable text both give nullopt; the error log tells them apart.
std::optional<NuvekServicesSetting> NuvekServicesSetting::Load() {
  std::string text;
  if (!engine::Resources::TryLoadText(kResourceName, text)) {
    Log::Error("NuvekServicesSetting: the resource \"NuvekServicesSetting\" is missing");
    return std::nullopt;
  }
  return FromJsonText(text);
}

// The id is read from the preferences at each call, so one stored later appears in the next link.
// "none" fills the place of a missing id and keeps the path segment from being empty.
std::string NuvekServicesSetting::uid() {
  std::string id = engine::Prefs::GetString("client_id", "");
  return id.empty() ? "none" : id;
}

// Joins base, link, identifier part, version and user id. With part "x", version "1.2" and no
// stored id, a login link "login/" gives the base followed by "login/x/1.2/none". No slash is
// added after the base or the link, so both must bring their own.
std::string NuvekServicesSetting::GetApiLink(RequestType type) const {
  const ApiLink* row = nullptr;
  for (const auto& r : api) {
    // The first matching row wins; later rows with the same type have no effect.
    if (r.requestType == type) {
      row = &r;
      break;
    }
  }
  // Callers receive the word "null", not an empty text, and must compare with that.
  if (!row) return "null";
  std::string path = row->link + AppIdentity::IdentifierPart(3) + "/" + AppIdentity::version();
  // Registration goes without the user id, so its link ends at the version.
  if (type != RequestType::register_) path += "/" + uid();
  // A row's own server goes before both general addresses. A serverUse value other than online,
  // even one without a name, selects the offline address.
  const std::string& base = !row->server.empty() ? row->server : (serverUse == ServerType::online ? onlineUrl : offlineUrl);
  return base + path;
}

// With mask 3 and an asked level of value 2, bit 1 does not match but bit 2 does, so the answer is
// true. A mask of 0 logs nothing, and bits above 8 are ignored.
bool NuvekServicesSetting::IsLog(LogLevel level) const {
  // The mask has one bit per name of LogLevel; a set bit counts when its value equals the
  // asked level's value or the value of `all`. So bit 2 logs errors, bit 4 everything.
  for (std::int32_t bit : {1, 2, 4, 8}) {
    if ((logLevel & bit) == 0) continue;
    if (bit == static_cast<std::int32_t>(level) || bit == static_cast<std::int32_t>(LogLevel::all)) return true;
  }
  return false;
}

// Parses the whole text at each call and hands back a separate document, so reading a field
// directly is cheaper than going through Get.
std::optional<Json> NuvekServicesSetting::ParsedText() const {
  auto parsed = engine::ParseJson(jsonText_, kResourceName);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  return parsed;
}

// Accepts a number or a text that is a number throughout; anything else, null and booleans
// included, gives 0 with a warning. The result alone cannot tell a stored 0 from a missing key.
template <> int NuvekServicesSetting::Get<int>(std::string_view key) const {
  auto doc = ParsedText();
  const Json* m = nullptr;
  if (doc) {
    auto it = doc->find(std::string(key));
    if (it != doc->end()) m = &*it;
  }
  if (m && m->is_number()) {
    const double d = m->get<double>();
    // The range is tested before the cast because converting an out-of-range double to int is
    // undefined. Fractions are cut toward zero: 7.9 gives 7.
    if (d >= INT_MIN && d <= INT_MAX) return static_cast<int>(d);
  }
  if (m && m->is_string()) {
    try {
      size_t used = 0;
      const std::string& s = m->get_ref<const std::string&>();
      int v = std::stoi(s, &used);
      // "12" uses both characters and is accepted; "12px" stops after 2 of 4 and falls through to
      // the warning. Text without a leading number, or with one too large for int, throws and ends
      // there as well.
      if (used == s.size()) return v;
    } catch (...) {
    }
  }
  Log::Warning("NuvekServicesSetting.Get: no whole number under \"" + std::string(key) + "\"; 0 is used");
  return 0;
}

template <> std::string NuvekServicesSetting::Get<std::string>(std::string_view key) const {
  auto doc = ParsedText();
  // This check also keeps the lookup below from inserting a null member, which indexing a
  // non-const object does for a missing key.
  if (doc && doc->contains(std::string(key))) {
    const Json& m = (*doc)[std::string(key)];
    if (m.is_string()) return m.get<std::string>();
    // Numbers and booleans are turned into text; null, arrays and objects fall through to the
    // empty result.
    if (m.is_number() || m.is_boolean()) return engine::JsonText(*doc, key);
  }
  Log::Warning("NuvekServicesSetting.Get: no text under \"" + std::string(key) + "\"; an empty text is used");
  return "";
}

// Makes the address end in a slash, which GetApiLink relies on when it joins the parts: "host/api"
// becomes "host/api/". An empty address stays empty. Rows with a server of their own are not
// redirected.
void NuvekServicesSetting::UseOnlineServer(std::string baseUrl) {
  if (!baseUrl.empty() && baseUrl.back() != '/') baseUrl += '/';
  onlineUrl = baseUrl;
  serverUse = ServerType::online;
  // Keep the text in step, so that a later SaveSetting writes what is in use.
  if (auto doc = ParsedText()) {
    (*doc)["onlineUrl"] = onlineUrl;
    (*doc)["serverUse"] = static_cast<int>(serverUse);
    // Get answers from this text, so without the rewrite it would still return the former address.
    // If the text does not parse, just the fields change.
    jsonText_ = engine::ToIndentedJson(*doc);
  }
}

// Counterpart of FromJsonText: a new field needs a line in both, under the same key. The document
// is built from the fields alone, so members of the loaded text that have no field are not
// written.
std::string NuvekServicesSetting::SaveSetting() const {
  // Every field, in declaration order: the text a later Load reads back unchanged.
  Json doc = Json::object();
  doc["version"] = version;
  doc["serverUse"] = static_cast<int>(serverUse);
  doc["logLevel"] = logLevel;
  doc["offlineUrl"] = offlineUrl;
  doc["onlineUrl"] = onlineUrl;
  doc["cryptKey"] = cryptKey;
  // A float widens to the JSON library's double without loss.
  doc["timeout"] = timeout;
  doc["publisher"] = static_cast<int>(publisher);
  Json rows = Json::array();
  // Each inner pair starts with a string, which makes the JSON library build an object and not a
  // nested array. The type is written as a number because FromJsonText skips rows whose type is
  // not an integer.
  for (const auto& r : api) rows.push_back({{"requestType", static_cast<int>(r.requestType)}, {"server", r.server}, {"link", r.link}});
  doc["api"] = rows;
  doc["googleVotePageUri"] = googleVotePageUri;
  doc["googleProductUri"] = googleProductUri;
  doc["googleDeveloprtUri"] = googleDeveloprtUri;
  doc["AppStoreVotePageUri"] = AppStoreVotePageUri;
  doc["AppStoreProductUri"] = AppStoreProductUri;
  doc["AppStoreDeveloprtUri"] = AppStoreDeveloprtUri;
  doc["bazaarVotePageUri"] = bazaarVotePageUri;
  doc["bazaarProductUri"] = bazaarProductUri;
  doc["bazaarDeveloprtUri"] = bazaarDeveloprtUri;
  doc["SibAppVotePageUri"] = SibAppVotePageUri;
  doc["SibAppProductUri"] = SibAppProductUri;
  doc["SibAppDeveloprtUri"] = SibAppDeveloprtUri;
  doc["myketVotePageUri"] = myketVotePageUri;
  doc["myketProductUri"] = myketProductUri;
  doc["myketDeveloprtUri"] = myketDeveloprtUri;
  doc["iranAppsVotePageUri"] = iranAppsVotePageUri;
  doc["iranAppsProductUri"] = iranAppsProductUri;
  doc["iranAppsDeveloprtUri"] = iranAppsDeveloprtUri;
  doc["shareImage"] = shareImage;
  doc["shareMessage"] = shareMessage;
  doc["notificationTimeInterval"] = notificationTimeInterval;
  doc["giftNotifTitle"] = giftNotifTitle;
  doc["giftNotifMsg"] = giftNotifMsg;
  doc["giftTimerDuration"] = giftTimerDuration;
  doc["showAdLimitNotifTitle"] = showAdLimitNotifTitle;
  doc["showAdLimitNotifMsg"] = showAdLimitNotifMsg;
  doc["showAdLimitTimerDuration"] = showAdLimitTimerDuration;
  doc["dailyCrosswordNotifTitle"] = dailyCrosswordNotifTitle;
  doc["dailyCrosswordNotifMsg"] = dailyCrosswordNotifMsg;
  doc["dailyCrosswordTimerDuration"] = dailyCrosswordTimerDuration;
  doc["lastHourNotifTitle"] = lastHourNotifTitle;
  doc["lastHourNotifMsg"] = lastHourNotifMsg;
  doc["HelpNotifTitle"] = HelpNotifTitle;
  doc["HelpNotifMsg"] = HelpNotifMsg;
  doc["helpTimerDuration"] = helpTimerDuration;
  doc["Day1_Title"] = Day1_Title;
  doc["Day1_Msg"] = Day1_Msg;
  doc["Day7_Title"] = Day7_Title;
  doc["Day7_Msg"] = Day7_Msg;
  doc["Day30_Title"] = Day30_Title;
  doc["Day30_Msg"] = Day30_Msg;
  doc["StartChallenge_Title"] = StartChallenge_Title;
  doc["StartChallenge_Msg"] = StartChallenge_Msg;
  doc["StartGiftHall_Title"] = StartGiftHall_Title;
  doc["StartStartGiftHall_Msg"] = StartStartGiftHall_Msg;
  doc["scoreBlockerNotifTitle"] = scoreBlockerNotifTitle;
  doc["scoreBlockerNotifMsg"] = scoreBlockerNotifMsg;
  doc["scoreBlockerTimerDuration"] = scoreBlockerTimerDuration;
  return engine::ToIndentedJson(doc);
}

// The name is the enumerator's own, except for register_, whose underscore avoids a C++ keyword.
// There is no default case, so a compiler can warn when an enumerator is added without a name.
const char* NuvekServicesSetting::RequestTypeName(RequestType type) {
  switch (type) {
    case RequestType::register_: return "register";
    case RequestType::login: return "login";
    case RequestType::getUserProfile: return "getUserProfile";
    case RequestType::setUserProfile: return "setUserProfile";
    case RequestType::getLeaderboard: return "getLeaderboard";
    case RequestType::getFriends: return "getFriends";
    case RequestType::setFriend: return "setFriend";
    case RequestType::getConfig: return "getConfig";
    case RequestType::buy: return "buy";
    case RequestType::push: return "push";
    case RequestType::remote: return "remote";
    case RequestType::gift: return "gift";
    case RequestType::collectReward: return "collectReward";
    case RequestType::getMessages: return "getMessages";
    case RequestType::joinEvent: return "joinEvent";
    case RequestType::getEventData: return "getEventData";
    case RequestType::pushConfirm: return "pushConfirm";
    case RequestType::statistics: return "statistics";
    case RequestType::investment: return "investment";
    case RequestType::referral: return "referral";
    case RequestType::realtimeCredentials: return "realtimeCredentials";
  }
  // Reached by numbers without an enumerator, which the "api" rows of the JSON can bring in.
  return "unknown";
}

// The publisher is read from JSON without a check against the enumerators, so a number outside the
// list ends as "unknown".
const char* NuvekServicesSetting::PublisherName(Publisher p) {
  switch (p) {
    case Publisher::googlePlay: return "googlePlay";
    case Publisher::appStore: return "appStore";
    case Publisher::cafebazaar: return "cafebazaar";
    case Publisher::sibApp: return "sibApp";
    case Publisher::myket: return "myket";
    case Publisher::iranApps: return "iranApps";
  }
  return "unknown";
}

}  // namespace services
