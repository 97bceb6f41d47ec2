// The backend client's settings: base URLs and the path table every request URL is built
// from, the time-out, the body cipher key, the store pages, the share text and the texts
// and durations of the local notifications. Shipped as the JSON text resource
// "NuvekServicesSetting"; `Get` answers from that text at every call, the other readers
// from the record loaded from it.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Json.h"

namespace services {

class NuvekServicesSetting {
 public:
  enum class RequestType : std::int32_t {
    register_ = 0,
    login = 1,
    getUserProfile = 2,
    setUserProfile = 3,
    getLeaderboard = 4,
    getFriends = 5,
    setFriend = 6,
    getConfig = 7,
    buy = 8,
    push = 9,
    remote = 10,
    gift = 11,
    collectReward = 12,
    getMessages = 14,
    getEvents = 14,
    joinEvent = 15,
    getEventData = 16,
    pushConfirm = 17,
    statistics = 18,
    investment = 19,
    referral = 20,
    realtimeCredentials = 21,
  };
  enum class Publisher : std::int32_t { googlePlay = 0, appStore = 1, cafebazaar = 2, sibApp = 3, myket = 4, iranApps = 5 };
  enum class ServerType : std::int32_t { offline = 0, online = 1 };
  enum class LogLevel : std::int32_t { none = 1, errors = 2, results = 3, all = 4 };

  struct ApiLink {
    RequestType requestType = RequestType::register_;
    std::string server;  // empty: the base URL of `serverUse`
    std::string link;    // relative path ending in "/"
    ApiLink() = default;
    ApiLink(RequestType t, std::string s, std::string l) : requestType(t), server(std::move(s)), link(std::move(l)) {}
  };

  NuvekServicesSetting();

  // Reads the record and keeps the text for `Get`. Members the text lacks keep their
  // defaults; a member of the wrong kind is logged and keeps its default. Nullopt (logged)
  // when the text is not a JSON object.
  static std::optional<NuvekServicesSetting> FromJsonText(std::string_view text);
  // From the resource "NuvekServicesSetting"; nullopt when it is missing or unreadable.
  static std::optional<NuvekServicesSetting> Load();

  // The request URL of a kind, "null" when the table has no row for it.
  std::string GetApiLink(RequestType type) const;
  // A value of the JSON text, parsed afresh at each call. A missing key, or one that does
  // not convert, gives 0 / "" and a logged warning.
  template <typename T> T Get(std::string_view key) const;
  // The stored "client_id", "none" when absent.
  static std::string uid();
  bool IsLog(LogLevel level) const;
  // The record as JSON text (what the editor's save wrote into the resource).
  std::string SaveSetting() const;
  const std::string& jsonText() const { return jsonText_; }
  // Points requests at another backend: the online base URL, used from now on.
  void UseOnlineServer(std::string baseUrl);

  static const char* RequestTypeName(RequestType type);
  static const char* PublisherName(Publisher publisher);

  // Fields, in declaration order.
  std::string version;
  ServerType serverUse = ServerType::offline;
  std::int32_t logLevel = 0;  // bit mask: bit 2^n for the n-th LogLevel name
  std::string offlineUrl;
  std::string onlineUrl;
  std::string cryptKey;
  float timeout = 6;
  Publisher publisher = Publisher::googlePlay;
  std::vector<ApiLink> api;
  std::string googleVotePageUri, googleProductUri, googleDeveloprtUri;
  std::string AppStoreVotePageUri, AppStoreProductUri, AppStoreDeveloprtUri;
  std::string bazaarVotePageUri, bazaarProductUri, bazaarDeveloprtUri;
  std::string SibAppVotePageUri, SibAppProductUri, SibAppDeveloprtUri;
  std::string myketVotePageUri, myketProductUri, myketDeveloprtUri;
  std::string iranAppsVotePageUri, iranAppsProductUri, iranAppsDeveloprtUri;
  std::string shareImage;  // resource name of the image shared with invite texts
  std::string shareMessage;
  std::int32_t notificationTimeInterval = 5;
  std::string giftNotifTitle, giftNotifMsg;
  std::int64_t giftTimerDuration = 86400;
  std::string showAdLimitNotifTitle, showAdLimitNotifMsg;
  std::int64_t showAdLimitTimerDuration = 86400;
  std::string dailyCrosswordNotifTitle, dailyCrosswordNotifMsg;
  std::int64_t dailyCrosswordTimerDuration = 86400;
  std::string lastHourNotifTitle, lastHourNotifMsg;
  std::string HelpNotifTitle, HelpNotifMsg;
  std::int64_t helpTimerDuration = 10800;
  std::string Day1_Title, Day1_Msg, Day7_Title, Day7_Msg, Day30_Title, Day30_Msg;
  std::string StartChallenge_Title, StartChallenge_Msg;
  std::string StartGiftHall_Title, StartStartGiftHall_Msg;
  std::string scoreBlockerNotifTitle, scoreBlockerNotifMsg;
  std::int64_t scoreBlockerTimerDuration = 1800;

 private:
  std::optional<engine::Json> ParsedText() const;
  std::string jsonText_;
};

template <> int NuvekServicesSetting::Get<int>(std::string_view key) const;
template <> std::string NuvekServicesSetting::Get<std::string>(std::string_view key) const;

}  // namespace services
