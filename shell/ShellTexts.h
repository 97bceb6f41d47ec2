// Texts the player reads, exactly as the game ships them (logical order; shaped when shown).
#pragma once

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

}  // namespace shell::texts
