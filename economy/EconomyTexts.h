// The economy's texts, in logical order (shape them before display). Those the game has always
// shown are kept exactly as they were written, odd spacing included.
#pragma once

namespace economy::texts {

inline constexpr const char* kStory = "داستان";
// The title of the shop's emoji section.
inline constexpr const char* kEmojiSection = "شکلک‌ها";
// This text and the next two tell apart three states: still connecting, no internet connection,
// and connected or not, no ad ready to play.
inline constexpr const char* kWaitForConnection = "در حال ارتباط با سرور!";
inline constexpr const char* kNoConnection = "ارتباط با اینترنت را بررسی کنید!";
inline constexpr const char* kNoAds = "تبلیغی برای پخش آماده نیست!";
// The share texts are pieces of one message. This one and kShareOther end by asking the friend to
// tap the link below, so the link has to come right after them. This one also invites to read the
// stories, the other only to play.
inline constexpr const char* kShareBook = " سلام من دارم کیمور بازی می کنم و داستان های هزارویکشب می خونم،دلم می خواد تو رو هم به کتاب خوانی دعوت کنم،یه راه خیلی ساده هست روی لینک زیر بزن،";
inline constexpr const char* kShareOther = " سلام من دارم کیمور بازی می کنم.حتما بهت پیشنهاد می کنم تو هم بازی کنی،یه راه خیلی ساده هست روی لینک زیر بزن،";
// Speaks of what to do after installing and ends by asking for the code below, so the invite code
// must follow it.
inline constexpr const char* kShareMiddle = "بعد از نصب بازی وارد بازی شو. اونوقت هم من جایزه میگیرم هم تو:اگر جایزه نگرفتی و یه پنجره ازت کد دعوت خواست کد زیر رو وارد کن";
inline constexpr const char* kEditor = "Editor!";

// Ours.
inline constexpr const char* kCollect = "دریافت";
inline constexpr const char* kSpin = "بچرخان";
// Says that the spin costs a video, unlike the plain kSpin.
inline constexpr const char* kSpinWithVideo = "چرخش با ویدیو";
inline constexpr const char* kAdTitle = "تبلیغ";
inline constexpr const char* kAdSkip = "رد کردن";
inline constexpr const char* kAdBanner = "جای تبلیغ شما";
inline constexpr const char* kNativeTitle = "بازی تازه";
inline constexpr const char* kNativeDescription = "یک بازی سرگرم کننده برای روزهای تعطیل";
inline constexpr const char* kNativeInstall = "نصب";
inline constexpr const char* kInstagram = "اینستاگرام";
inline constexpr const char* kTelegram = "تلگرام";
inline constexpr const char* kRateUs = "امتیاز به بازی";
inline constexpr const char* kWatchVideo = "دیدن ویدیو";
inline constexpr const char* kInviteFriends = "دعوت از دوستان";
inline constexpr const char* kShare = "ارسال دعوت";
// Ends in a colon, as do the next two captions and kWheelDebt: a value is meant to follow.
inline constexpr const char* kInviteCodeCaption = "کد دعوت شما:";
inline constexpr const char* kInvitedFriends = "دوستان دعوت شده:";
inline constexpr const char* kInviteReward = "جایزه شما:";
inline constexpr const char* kInviteSent = "دعوت نامه آماده شد؛ برای دوستانت بفرست.";
inline constexpr const char* kWheelDebt = "چرخش های بدهکار:";
// Tells the player that the wheel's debt was paid with coins and hints, so it only fits once that
// has happened.
inline constexpr const char* kWheelDebtNote = "بدهی گردونه با سکه و راهنما پرداخت شد.";
inline constexpr const char* kDailyGift = "گردونه";
inline constexpr const char* kOk = "باشه";
inline constexpr const char* kUpdateGift = "هدیه نسخه تازه";

}  // namespace economy::texts
