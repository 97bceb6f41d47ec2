// The online mode's texts and the wait overlay it shows them on.
#pragma once
#include <string>

#include "shell/PopupType.h"

namespace online {

class OnlineWordPuzzleManager;

namespace texts {
inline constexpr const char* kNoServer = "ارتباط با سرور برقرار نشد لطفا بعدا تلاش کنید";
inline constexpr const char* kReconnected = "ارتباط برقرار شد!";
inline constexpr const char* kReconnecting = "درحال برقراری مجدد ارتباط با سرور";
inline constexpr const char* kPleaseWait = "لطفا کمی صبر کنید";
inline constexpr const char* kCheckInternet = "ارتباط با اینترنت را بررسی کنید!";
// Already in displayed letter forms (the end panel shows it as it is).
inline constexpr const char* kEndedShaped = "ﺪﺷ ﻡﺎﻤﺗ";
// Ours: the lobby and the match.
inline constexpr const char* kRealTime = "رقابت همزمان";
inline constexpr const char* kTurnBase = "نوبتی";
inline constexpr const char* kStake = "ورودی";
inline constexpr const char* kReward = "جایزه";
inline constexpr const char* kSearching = "در جستجوی حریف...";
inline constexpr const char* kLeave = "خروج";
inline constexpr const char* kRematch = "بازی دوباره";
inline constexpr const char* kWantsRematch = "یه دست دیگه!";
inline constexpr const char* kOpponentLeft = "حریف رفت";
inline constexpr const char* kWin = "بردی!";
inline constexpr const char* kLose = "باختی";
inline constexpr const char* kEven = "مساوی";
inline constexpr const char* kEmojiShop = "شکلک‌ها";
inline constexpr const char* kMute = "بی‌صدا";
inline constexpr const char* kVersus = "در برابر";
// The reconnect countdown: the waiting text, a line break and the seconds left.
std::string Reconnecting(int count);
}  // namespace texts

// The wait overlay of that kind opens with a text and stays until it is closed (`ads`: the
// wait for the server; `onlineBack`: the reconnection countdown).
void ShowWaiting(OnlineWordPuzzleManager& c, const std::string& text, shell::PopupType kind = shell::PopupType::ads);
// A new text on the open overlay (the countdown's next second).
void UpdateWaiting(OnlineWordPuzzleManager& c, const std::string& text);
// The text on the overlay for 3 seconds, then the overlay closes.
void Notice(OnlineWordPuzzleManager& c, const std::string& text);
// Closes the overlay at once.
void HideWaiting(OnlineWordPuzzleManager& c);

}  // namespace online
