// Texts the player reads, exactly as the game ships them (logical order; shaped when shown).
#pragma once

#include "shell/PopupType.h"

namespace shell::texts {

inline constexpr const char* kBanMessage = "به دلیل تخلف, شما اجازه استفاده از این محصول را ندارید. id:";
inline constexpr const char* kExit = "خروج";
inline constexpr const char* kLetsGo = "بزن بریم";
inline constexpr const char* kVeryGood = "بسيار عالي";
inline constexpr const char* kShopLockStart = "بخش فروشگاه تا مرحله ";
inline constexpr const char* kShopLockEnd = " بسته است ...";
inline constexpr const char* kOnlineAtLevel = "در مرحله 71";
inline constexpr const char* kOnlineUsers = "کاربران آنلاين";
inline constexpr const char* kOpensLater = "باز مي شود";
inline constexpr const char* kAfterLogin = "بعد از ورود";
inline constexpr const char* kUnderRepair = "در حال تعمیرات";
inline constexpr const char* kCodeAlreadyUsed = "کد قبلا ثبت شده است";
inline constexpr const char* kCodeExpired = "کد منقضی شده است";
inline constexpr const char* kGiftsGone = "جایزه تمام شد";
inline constexpr const char* kCodeWrong = "کد اشتباه است";
inline constexpr const char* kInviteWrong = "کد معرف اشتباه است";
inline constexpr const char* kGiftCodePrompt = "ﺪﻴﻨﮐ دﺭﺍﻭ اﺭ دﻮﺧ ﻪﻳﺪﻫ ﺪﮐ";
inline constexpr const char* kShareStart = "سلام \n توی این مرحله گیر افتادم میتونی کمکم کنی ؟ \n راستی این بازی کیموره \n اینم لینک دانلود\n [";
inline constexpr const char* kComingSoon = "بزودی";


// Captions of this build's screens (buttons, popup titles); logical order, shaped when shown.
inline constexpr const char* kGameName = "کلمه‌بازی";  // the game's name on the loader
inline constexpr const char* kOk = "تایید";  // message box: OK and accept
inline constexpr const char* kCancel = "انصراف";  // message box: cancel; exit popup: stay
inline constexpr const char* kExitQuestion = "می‌خواهید از بازی خارج شوید؟";  // the exit popup's question
inline constexpr const char* kLeaveMatchQuestion = "بازی نیمه‌کاره رها شود؟";  // the question before leaving a running match or generated level
inline constexpr const char* kStories = "داستان‌ها";
inline constexpr const char* kDailyCrossword = "جدول روزانه";
inline constexpr const char* kChallenge = "چالش";
inline constexpr const char* kGiftHall = "تالار هدیه";
inline constexpr const char* kSettings = "تنظیمات";
inline constexpr const char* kFreeCoin = "سکه رایگان";
inline constexpr const char* kMessages = "پیام‌ها";
inline constexpr const char* kEvents = "رویدادها";
inline constexpr const char* kNoMessages = "پیامی نیست";
inline constexpr const char* kNoEvents = "رویدادی نیست";
inline constexpr const char* kShop = "فروشگاه";  // footer tabs
inline constexpr const char* kHome = "خانه";
inline constexpr const char* kLeaderboard = "رتبه‌ها";
inline constexpr const char* kMusic = "موسیقی";  // sound switches
inline constexpr const char* kSound = "صدا";
inline constexpr const char* kWordSuggestion = "پیشنهاد کلمه";  // in-game settings rows
inline constexpr const char* kMainMenu = "منوی اصلی";
inline constexpr const char* kSend = "ارسال";  // gift and invite code
inline constexpr const char* kNoCode = "کد ندارم";
inline constexpr const char* kTake = "دریافت";
inline constexpr const char* kPlay = "شروع";  // the level page's play button
inline constexpr const char* kLevels = "مرحله‌ها";  // back to the level page
inline constexpr const char* kWatchVideo = "دیدن ویدیو";  // magic for a video (too little magic)
inline constexpr const char* kShare = "اشتراک";  // the game screen's share button
inline constexpr const char* kSeasonBook = "کتاب فصل";  // the season book on the home page
// The player's store: set aside as damaged (followed by where the old file was kept), or not writable.
inline constexpr const char* kStoreSetAside = "اطلاعات ذخیره‌شده بازی خوانده نشد و بازی از اول شروع شد. فایل قبلی اینجا نگه داشته شد:";
inline constexpr const char* kStoreReadOnly = "اطلاعات بازی ذخیره نمی‌شود: پیشرفت این نوبت بازی پس از بستن آن از دست می‌رود.";

// The title of a popup kind's card.
inline const char* PopupTitle(PopupType kind) {
  switch (kind) {
    case PopupType::exit: return "خروج از بازی";
    case PopupType::dailyCrossword: return "جدول روزانه";
    case PopupType::lootBox: return "جایزه";
    case PopupType::dailyGift: return "هدیه روزانه";
    case PopupType::setting: return "تنظیمات";
    case PopupType::ingameShop: return "فروشگاه سکه";
    case PopupType::freeCoin: return "سکه رایگان";
    case PopupType::hiddenWord: return "کلمه‌های پنهان";
    case PopupType::login: return "ورود";
    case PopupType::storyInfo: return "داستان";
    case PopupType::rateUs: return "امتیاز به بازی";
    case PopupType::newfeatures: return "تازه‌های بازی";
    case PopupType::inviteCode: return "کد دعوت";
    case PopupType::invitedReward: return "جایزه دعوت";
    case PopupType::ads: return "تبلیغ";
    case PopupType::shop: return "فروشگاه";
    case PopupType::offer: return "پیشنهاد";
    case PopupType::message: return "پیام‌ها";
    case PopupType::ingameSetting: return "تنظیمات";
    case PopupType::motherHint: return "کمک پرنده مادر";
    case PopupType::babyHint: return "کمک جوجه";
    case PopupType::seasonLootbox: return "جایزه فصل";
    case PopupType::noMoney: return "سکه کافی نیست";
    case PopupType::inviteCallBack: return "دعوت از دوستان";
    case PopupType::inviteCodeBook: return "کد دعوت برای کتاب";
    case PopupType::rateBook: return "امتیاز به کتاب";
    case PopupType::cosmeticReceipt: return "رسید خرید";
    case PopupType::wordSuggest: return "پیشنهاد کلمه";
    case PopupType::inviteCodeSeason: return "کد دعوت برای فصل";
    case PopupType::events: return "رویدادها";
    case PopupType::CustomerInfo: return "رتبه مشتری";
    case PopupType::specialOffer: return "پیشنهاد ویژه";
    case PopupType::prepareCrossword: return "آماده‌سازی جدول";
    case PopupType::nativeAd: return "تبلیغ";
    case PopupType::challenge: return "چالش";
    case PopupType::waitChallenge: return "چالش بعدی";
    case PopupType::ChallengeDescription: return "شرح چالش";
    case PopupType::buyChallengeTime: return "خرید زمان";
    case PopupType::crosswordLock: return "جدول روزانه بسته است";
    case PopupType::OnlineGame: return "بازی آنلاین";
    case PopupType::noMagic: return "جادو کافی نیست";
    case PopupType::buyOnlineHint: return "خرید راهنما";
    case PopupType::lastOffer: return "آخرین پیشنهاد";
    case PopupType::exitOnline: return "ترک بازی";
    case PopupType::WheelOfFortune: return "گردونه شانس";
    case PopupType::levelObjective: return "هدف‌های مرحله";
    case PopupType::waitGiftHall: return "تالار هدیه بعدی";
    case PopupType::giftHall: return "تالار هدیه";
    case PopupType::onlineBack: return "اتصال دوباره";
    case PopupType::wheelFixture: return "گردونه در دست تعمیر";
  }
  return "";
}

}  // namespace shell::texts
