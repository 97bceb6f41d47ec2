// The Persian texts of the competitions, in logical order (labels shape them).
#pragma once

namespace competitions::texts {

inline constexpr const char* kNoConnection = "ارتباط با اینترنت را بررسی کنید!";
inline constexpr const char* kPleaseWait = "کمی صبر کنید";
inline constexpr const char* kDaily = "روزانه";
// The season number is part of the text itself. BuildDailyAndLeaderboards puts this string into
// enableInSeason, so a new season means editing it here.
inline constexpr const char* kEnableInSeason = "در فصل 3";
inline constexpr const char* kUnderRepair = "در حال تعميرات";
inline constexpr const char* kOpensLater = "باز مي شود";
inline constexpr const char* kTodaysPrizes = "جمع جوایز امروز";
inline constexpr const char* kRegisterPlease = "ثبت نام کنید!";
inline constexpr const char* kConnectPlease = "لطفا به اينترنت متصل شويد";
inline constexpr const char* kCollectPot = "برداشتن جایزه";
inline constexpr const char* kStart = "شروع";
inline constexpr const char* kNoInternetAccess = "خطاي دسترسي به اينترنت";
inline constexpr const char* kNameRequired = "نام کاربری نیاز است";
inline constexpr const char* kRegistered = "ثبت نام انجام شد";
inline constexpr const char* kErrorTryAgain = "خطایی رخ داده است. دوباره سعی کنید";
// This title and the next two name the prize total of today, the week and the month, in the same
// order as the daily, weekly and monthly tabs.
inline constexpr const char* kDepositDaily = "مجموع جوایز امروز";
inline constexpr const char* kDepositWeekly = "مجموع جوایز هفته";
inline constexpr const char* kDepositMonthly = "مجموع جوایز ماه";
// Head and tail go around a number of seconds. The blanks at their inner ends keep the number off
// the words.
inline constexpr const char* kUpdateRateHead = " * رده بندی هر  ";
inline constexpr const char* kUpdateRateTail = " ثانیه یک بار به روز میشود";
inline constexpr const char* kPrize = "جایزه";
inline constexpr const char* kMyPrizes = "جوايز من";
inline constexpr const char* kReceive = "دریافت";
inline constexpr const char* kOk = "باشه";
inline constexpr const char* kContestOver = "مسابقه تمام شد";
// Ends in "and" plus a blank, so it reads properly only with a further time part after it.
inline constexpr const char* kDays = " روز و ";
// The notice scheduled in the board's last hour; it comes when the board has closed.
inline constexpr const char* kRunningOutTitle = "رده‌بندی به پایان رسید";
// The words carry zero-width non-joiners, which stop letters joining without showing a gap;
// retyping them as plain blanks changes the look.
inline constexpr const char* kRunningOutMsg = "جایزه‌های رده‌بندی آماده‌اند؛ بیا و جایت را ببین!";

}  // namespace competitions::texts
