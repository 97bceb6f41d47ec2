/*
 * A toolbox of static helpers for dates, delays, connectivity, random picks, text coding, word
 * dictionaries, simple XML, files and counting. The delays come in two kinds: routines started on
 * a component, and plain threads (Update with a period, and Timer), whose callbacks run off the
 * calling thread. Little state is shared: one random generator, one connectivity override, and one
 * tracked background thread guarded by a mutex. DateTime holds bare calendar fields, and the
 * conversions to and from ticks apply no time zone.
 */
#include "core/Utils.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <sstream>
#include <ctime>
#include <mutex>
#include <random>
#include <stdexcept>

#include "engine/core/App.h"
#include "engine/core/DataDir.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/net/Reachability.h"

namespace core {
namespace {

std::mt19937& Rng() {
  static std::mt19937 rng{std::random_device{}()};
  return rng;
}

// An empty probe means no override is set, and IsConnected then asks the engine.
std::function<bool()>& ConnectivityProbe() {
  static std::function<bool()> probe;
  return probe;
}

// Days since 0001-01-01 of a Gregorian date.
int64_t DaysFromCivil(int y, int m, int d) {
  // The year is counted from March, so January and February belong to the year before and a leap
  // day falls at the very end. For 0001-01-01 this gives y = 0, doy = 306 and a result of 0.
  y -= m <= 2;
  // Rounds down for negative years too, since plain integer division would round toward zero.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 306;  // days since 0000-03-01 shifted to 0001-01-01
}

// The inverse of DaysFromCivil. Day 0 becomes z = 306, mp = 10, and so 1 January of year 1.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 306;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months since March: 0 is March, 9 is December, 10 and 11 are January and February of the next
  // calendar year.
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// One tick is 100 nanoseconds, so a millisecond is 10,000 ticks.
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerDay = 86400 * kTicksPerSecond;

// The flag is shared with the thread itself, so a detached thread can still read its own flag
// after this record has moved on to another one.
struct BackgroundThread {
  std::thread thread;
  std::shared_ptr<std::atomic<bool>> stop;
};
std::mutex g_threadMutex;
BackgroundThread g_updateThread;

}  // namespace

int64_t DateTime::Ticks() const {
  int64_t days = DaysFromCivil(year, month, day) - DaysFromCivil(1, 1, 1);
  return days * kTicksPerDay + ((hour * 3600LL + minute * 60LL + second) * 1000LL + millisecond) * 10'000LL;
}

// Expects ticks of zero or more. What is below a millisecond is dropped: 15,000 ticks give 1 ms.
DateTime DateTime::FromTicks(int64_t ticks) {
  DateTime t;
  int64_t days = ticks / kTicksPerDay;
  int64_t rest = ticks % kTicksPerDay;
  CivilFromDays(days + DaysFromCivil(1, 1, 1), t.year, t.month, t.day);
  int64_t ms = rest / 10'000;
  t.millisecond = static_cast<int>(ms % 1000);
  int64_t s = ms / 1000;
  t.second = static_cast<int>(s % 60);
  t.minute = static_cast<int>((s / 60) % 60);
  t.hour = static_cast<int>(s / 3600);
  return t;
}

DateTime DateTime::FromTm(const std::tm& tm, int millisecond) {
  DateTime d;
  d.year = tm.tm_year + 1900;
  d.month = tm.tm_mon + 1;
  d.day = tm.tm_mday;
  d.hour = tm.tm_hour;
  d.minute = tm.tm_min;
  d.second = tm.tm_sec;
  d.millisecond = millisecond;
  return d;
}

// Takes strftime patterns. The weekday and day-of-year fields are not filled in, so use only
// patterns built on the date and time numbers. Milliseconds cannot be shown, and a result that
// does not fit the buffer comes back empty.
std::string DateTime::Format(const char* pattern) const {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  char buf[128];
  size_t n = std::strftime(buf, sizeof buf, pattern, &tm);
  return std::string(buf, n);
}

engine::Routine Utils::TimerGo(float seconds, std::function<void()> onDone) {
  co_await engine::Seconds(seconds);
  if (onDone) onDone();
}

// Time is taken off before the first wait, so progress is reported at once. The last report can
// pass the full length: 1 second with frames of 0.4 reports 0.4, 0.8 and 1.2, then calls onDone. A
// length of 0 or less goes straight to onDone.
engine::Routine Utils::TimerGo(float seconds, std::function<void(float)> onProgress, std::function<void()> onDone) {
  float remaining = seconds;
  while (remaining > 0) {
    remaining -= engine::Time::deltaTime();
    if (onProgress) onProgress(seconds - remaining);
    // Without a progress to show, a window may sleep until the time is up.
    co_await engine::NextFrame(onProgress ? 0.0f : remaining);
  }
  if (onDone) onDone();
}

engine::RoutineId Utils::TimerStart(engine::Component* on, float seconds, std::function<void()> onDone) {
  return on->StartRoutine(TimerGo(seconds, std::move(onDone)));
}

void Utils::TimerStart(engine::Component* on, engine::RoutineId& handle, float seconds, std::function<void()> onDone) {
  handle = TimerStart(on, seconds, std::move(onDone));
}

engine::RoutineId Utils::TimerStart(engine::Component* on, float seconds, std::function<void(float)> onProgress,
                                    std::function<void()> onDone) {
  return on->StartRoutine(TimerGo(seconds, std::move(onProgress), std::move(onDone)));
}

bool Utils::IsConnected() {
  if (ConnectivityProbe()) return ConnectivityProbe()();
  return engine::Reachability::IsReachable();
}

void Utils::SetConnectivityOverride(std::function<bool()> probe) { ConnectivityProbe() = std::move(probe); }

// The sum is done in double, so a large number of seconds does not overflow int. One second gives
// 10,000,000.
int64_t Utils::SecondToTicks(int seconds) {
  return static_cast<int64_t>(std::nearbyint(1e9 * static_cast<double>(seconds) / 100.0));
}

DateTime Utils::StampToDateTime(double unixSeconds) {
  // Rounding down keeps the fraction positive for times before 1970: -0.25 becomes second -1 and
  // 750 ms.
  double whole = std::floor(unixSeconds);
  int ms = static_cast<int>(std::lround((unixSeconds - whole) * 1000.0));
  std::time_t t = static_cast<std::time_t>(whole);
  // Rounding can reach a full second: 5.9996 gives 1000 ms, which is carried over to second 6 and
  // 0 ms.
  if (ms >= 1000) {
    ++t;
    ms -= 1000;
  }
  std::tm local{};
  localtime_r(&t, &local);
  return DateTime::FromTm(local, ms);
}

DateTime Utils::Now() {
  struct timespec ts {};
  clock_gettime(CLOCK_REALTIME, &ts);
  return StampToDateTime(static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9);
}

// A null operation counts as finished. Even then onDone comes only after an end of frame and one
// more frame, not within the starting call.
engine::Routine Utils::Async(std::shared_ptr<engine::AsyncOperation> op, std::function<void()> onStart,
                             std::function<void()> onDone) {
  if (onStart) onStart();
  co_await engine::EndOfFrame();
  while (op && !op->isDone()) co_await engine::EndOfFrame();
  co_await engine::NextFrame();
  if (onDone) onDone();
}

std::string Utils::ScreenshotName(const DateTime& t) {
  // Hours follow the 12-hour clock: 0 and 12 both give 12, and 15 gives 3.
  int h12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  char buf[64];
  std::snprintf(buf, sizeof buf, "[%02d-%02d-%02d-%02d].jpg", h12, t.minute, t.second, t.minute);
  return buf;
}

// The callback runs in both cases; an empty path tells it that the capture failed.
engine::Routine Utils::ScreenshotAndSave(std::function<void(const std::string&)> onSaved) {
  co_await engine::EndOfFrame();
  std::string path = engine::DataDir::PathOf(ScreenshotName(Now()));
  if (!engine::App::Screenshot(path)) {
    // No file was written: say so rather than hand on the name of a file that is not there.
    engine::Log::Error("screenshot: the screen could not be captured into " + path);
    path.clear();
  }
  co_await engine::EndOfFrame();
  if (onSaved) onSaved(path);
}

// Has no end of its own: it runs until the routine is stopped, for instance through UpdateStop
// with its id. The first call comes at once, and the later ones are spaced by the rate plus the
// wait for the end of the frame.
engine::Routine Utils::Updater(float rate, std::function<void()> onUpdate) {
  while (true) {
    if (onUpdate) onUpdate();
    co_await engine::EndOfFrame();
    co_await engine::Seconds(rate);
  }
}

engine::RoutineId Utils::UpdateStart(engine::Component* on, float rate, std::function<void()> onUpdate) {
  return on->StartRoutine(Updater(rate, std::move(onUpdate)));
}

// Clearing the handle makes a second call skip the stop, but onStopped runs on each call, even
// when nothing was running.
void Utils::UpdateStop(engine::Component* on, engine::RoutineId& handle, std::function<void()> onStopped) {
  if (handle) on->StopRoutine(handle);
  handle = 0;
  if (onStopped) onStopped();
}

// The test comes first, so when it already holds, onUpdate is not called at all. It must be
// callable, as it is not checked for being empty.
engine::Routine Utils::StartForResult(std::function<bool()> test, std::function<void()> onUpdate,
                                      std::function<void()> onDone) {
  while (!test()) {
    if (onUpdate) onUpdate();
    co_await engine::NextFrame();
  }
  if (onDone) onDone();
}

engine::Routine Utils::UpdateUntilStart(std::shared_ptr<Term> term, std::function<void()> onDone) {
  // Waits for the condition itself rather than a single frame, which is what a caller means.
  co_await engine::Until([term] { return term->condition; });
  if (onDone) onDone();
}

// Calls onTick on a background thread, at once and then after each period, so it must be callable
// and guard whatever it shares with other threads.
void Utils::Update(int periodMs, std::function<void()> onTick) {
  std::lock_guard<std::mutex> lock(g_threadMutex);
  auto stop = std::make_shared<std::atomic<bool>>(false);
  if (g_updateThread.thread.joinable()) {
    // Only the last thread is tracked; the replaced one is told to end.
    *g_updateThread.stop = true;
    // Needed before the assignment below, because assigning to a std::thread that is still
    // joinable ends the program. The replaced thread may still finish its current tick while the
    // new one starts.
    g_updateThread.thread.detach();
  }
  g_updateThread.stop = stop;
  g_updateThread.thread = std::thread([stop, periodMs, onTick] {
    while (!*stop) {
      onTick();
      // Sleeps in slices of at most 10 ms so that a stop is noticed soon, even with a long period.
      // A period of 25 sleeps 10, 10 and 5.
      for (int waited = 0; waited < periodMs && !*stop; waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(10, periodMs - waited)));
    }
  });
}

// Waits for a running tick to finish. Do not call it from onTick, as a thread cannot join itself.
void Utils::UpdateStop(std::function<void()> onStopped) {
  {
    std::lock_guard<std::mutex> lock(g_threadMutex);
    if (g_updateThread.thread.joinable()) {
      *g_updateThread.stop = true;
      g_updateThread.thread.join();
    }
  }
  // Runs after the lock is released, so the callback may call Update again without locking the
  // mutex twice.
  if (onStopped) onStopped();
}

// Cannot be cancelled once started. The callback runs on its own thread, must not be empty, and
// whatever it refers to must live until then.
void Utils::Timer(int durationMs, std::function<void()> onDone) {
  std::thread([durationMs, onDone] {
    std::this_thread::sleep_for(std::chrono::milliseconds(durationMs));
    onDone();
  }).detach();
}

// Gives 0 to count - 1 in random order, each once, by drawing from a shrinking pool. With a count
// of 3, drawing positions 1, 1 and 0 gives 1, 2, 0. A count of 0 or less gives an empty list.
std::vector<int> Utils::RandomList(int count) {
  std::vector<int> pool;
  for (int i = 0; i < count; ++i) pool.push_back(i);
  std::vector<int> out;
  while (!pool.empty()) {
    std::uniform_int_distribution<size_t> pick(0, pool.size() - 1);
    size_t i = pick(Rng());
    out.push_back(pool[i]);
    pool.erase(pool.begin() + static_cast<long>(i));
  }
  return out;
}

std::string Utils::RandomList(const std::string& text, int max) {
  // Characters are code points: shuffle whole UTF-8 sequences, never bytes.
  std::vector<std::string> chars;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte tells the length: 0xC3 shifted right by 5 is 6, so two bytes. A byte that
    // cannot lead a sequence is taken alone, so the loop still moves on.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    chars.push_back(text.substr(i, len));
    i += len;
  }
  std::string out;
  // A max above the text's length gives the whole text shuffled, and one of 0 or less gives an
  // empty text.
  int n = std::min<int>(static_cast<int>(chars.size()), max);
  auto order = RandomList(static_cast<int>(chars.size()));
  for (int i = 0; i < n; ++i) out += chars[static_cast<size_t>(order[static_cast<size_t>(i)])];
  return out;
}

// Alternates the digits of a random number with as many different letters: 407 and "qbz" give
// "4q0b7z". The number is not padded, so an id has 2 to 12 characters.
std::string Utils::CreateId() {
  std::uniform_int_distribution<int> pick(0, 999999);
  std::string digits = std::to_string(pick(Rng()));
  std::string letters = RandomList("abcdefghijklmnopqrstuvwxyz", static_cast<int>(digits.size()));
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    out += digits[i];
    out += letters[i];
  }
  return out;
}

std::string Utils::Base64Code(const std::string& text) {
  static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  while (i + 2 < text.size()) {
    // The casts to uint8_t stop bytes above 0x7F from being sign-extended into the neighbouring
    // bits.
    uint32_t v = (uint8_t(text[i]) << 16) | (uint8_t(text[i + 1]) << 8) | uint8_t(text[i + 2]);
    out += table[(v >> 18) & 63];
    out += table[(v >> 12) & 63];
    out += table[(v >> 6) & 63];
    out += table[v & 63];
    i += 3;
  }
  // One or two bytes may be left over, and padding fills the group to four characters: "Hi" gives
  // "SGk=".
  size_t rest = text.size() - i;
  if (rest == 1) {
    uint32_t v = uint8_t(text[i]) << 16;
    out += table[(v >> 18) & 63];
    out += table[(v >> 12) & 63];
    out += "==";
  } else if (rest == 2) {
    uint32_t v = (uint8_t(text[i]) << 16) | (uint8_t(text[i + 1]) << 8);
    out += table[(v >> 18) & 63];
    out += table[(v >> 12) & 63];
    out += table[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

// For text only: the bytes pass through ToUTF8 at the end, so binary data that is not valid UTF-8
// comes out changed.
std::string Utils::Base64Decode(const std::string& base64) {
  auto val = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  std::string out;
  uint32_t acc = 0;
  int bits = 0;
  for (char c : base64) {
    int v = val(c);
    if (v < 0) continue;  // padding and blanks
    // Old bits simply run off the top, since only the lowest ones still count. For "SGk=", S and G
    // give 12 bits, so 0x48 is written and 4 stay; k makes 10, so 0x69 is written and the last 2
    // are dropped.
    acc = (acc << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((acc >> bits) & 0xFF);
    }
  }
  return ToUTF8(out);
}

std::string Utils::ToUTF8(const std::string& text) {
  // Re-encodes, replacing every invalid sequence by U+FFFD.
  std::string out;
  size_t i = 0;
  const std::string bad = "\xEF\xBF\xBD";
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    bool ok = len > 0 && i + len <= text.size();
    for (size_t k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(text[i + k]) >> 6) == 2;
    if (ok) {
      out.append(text, i, len);
      i += len;
    } else {
      out += bad;
      // Steps over one byte only, so a good character right after a broken one is kept: "a", 0x80,
      // "b" gives "a", U+FFFD, "b".
      ++i;
    }
  }
  return out;
}

// Turns two opposite buttons into -1, 0 or 1. The caller keeps tampSign between calls: it holds
// the direction that was pressed first and is cleared only when both are up. Holding positive
// gives 1, and adding negative then gives -1, so the second press wins. Both pressed in the same
// call from rest give 0.
int Utils::InputProcess(bool positive, bool negative, int& tampSign) {
  int p = positive ? 1 : 0;
  int n = negative ? 1 : 0;
  int c = tampSign != 0 ? tampSign : p - n;
  if (!positive && !negative) {
    tampSign = 0;
    return 0;
  }
  int result = 0;
  if (c == -1) result = positive ? 1 : -1;
  else if (c == 1) result = negative ? -1 : 1;
  if (tampSign == 0) tampSign = c;
  return result;
}

void Utils::ClearPlayerPefs() { engine::Prefs::DeleteAll(); }

namespace {
size_t CodePoints(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c >> 6) != 2) ++n;
  return n;
}
}  // namespace

// Keeps the words whose length in characters lies within both limits, the limits included. The
// maximum is the first argument.
engine::Json Utils::RemoveUsslessWords(int maxLength, int minLength, const engine::Json& dictionary) {
  engine::Json out = engine::Json::object();
  for (auto it = dictionary.begin(); it != dictionary.end(); ++it) {
    size_t n = CodePoints(it.key());
    if (n >= static_cast<size_t>(minLength) && n <= static_cast<size_t>(maxLength)) out[it.key()] = it.value();
  }
  return out;
}

// Keeps the words that do not contain the text. An empty text is found in every word, so nothing
// is kept.
engine::Json Utils::RemoveWordsWith(const std::string& text, const engine::Json& dictionary) {
  engine::Json out = engine::Json::object();
  for (auto it = dictionary.begin(); it != dictionary.end(); ++it)
    if (it.key().find(text) == std::string::npos) out[it.key()] = it.value();
  return out;
}

engine::Json Utils::ReplaceWordsAlphabet(const std::string& oldText, const std::string& newText,
                                         const engine::Json& dictionary) {
  engine::Json out = engine::Json::object();
  for (auto it = dictionary.begin(); it != dictionary.end(); ++it) {
    std::string key = it.key();
    // Moving past the inserted text keeps it from being searched again; otherwise replacing "a" by
    // "aa" would not end. An empty oldText leaves the words as they are.
    if (!oldText.empty())
      for (size_t pos = 0; (pos = key.find(oldText, pos)) != std::string::npos; pos += newText.size())
        key.replace(pos, oldText.size(), newText);
    // Two words can become equal after the replacement; the first one keeps its value.
    if (!out.contains(key)) out[key] = it.value();
  }
  return out;
}

// Returns 12 upper-case hex digits without separators, from the first interface that is up, is not
// a loopback and has a 6-byte Ethernet address. The result is empty when there is none or the list
// cannot be read.
std::string Utils::GetMacAddress() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return {};
  std::string out;
  for (ifaddrs* a = list; a && out.empty(); a = a->ifa_next) {
    // An interface may come without an address, so the null test has to stand before the family
    // test.
    if (!a->ifa_addr || a->ifa_addr->sa_family != AF_PACKET) continue;
    if (!(a->ifa_flags & IFF_UP) || (a->ifa_flags & IFF_LOOPBACK)) continue;
    auto* ll = reinterpret_cast<sockaddr_ll*>(a->ifa_addr);
    if (ll->sll_hatype != 1 /* ARPHRD_ETHER */ || ll->sll_halen != 6) continue;
    char buf[13];
    for (int i = 0; i < 6; ++i) std::snprintf(buf + 2 * i, 3, "%02X", ll->sll_addr[i]);
    out = buf;
  }
  freeifaddrs(list);
  return out;
}

namespace {
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// The inner markup of every <name>...</name> element in `text`, in order.
std::vector<std::string> Elements(const std::string& text, const std::string& name) {
  std::vector<std::string> out;
  const std::string open = "<" + name, close = "</" + name + ">";
  size_t pos = 0;
  while ((pos = text.find(open, pos)) != std::string::npos) {
    size_t tagEnd = text.find('>', pos);
    if (tagEnd == std::string::npos) break;
    char after = text[pos + open.size()];
    // The search text has no closing bracket, so "<Row" also finds "<Rows>"; the character after
    // the name rules that out.
    if (after != '>' && after != ' ' && after != '/') { pos = tagEnd; continue; }
    // A self-closing element counts as one with empty content, which keeps the positions of its
    // neighbours right.
    if (text[tagEnd - 1] == '/') { out.emplace_back(); pos = tagEnd + 1; continue; }
    // The first closing tag ends the element, so elements of the same name must not be nested.
    size_t end = text.find(close, tagEnd);
    if (end == std::string::npos) break;
    out.push_back(text.substr(tagEnd + 1, end - tagEnd - 1));
    pos = end + close.size();
  }
  return out;
}
}  // namespace

// Reads the first two string elements of each Row as key and value, both trimmed, and ignores
// further ones. A repeated key keeps its first value. Tag names must match in letter case, and
// entities are not decoded.
std::map<std::string, std::string> Utils::XML_ParseText(const std::string& xml) {
  std::map<std::string, std::string> out;
  for (const std::string& table : Elements(xml, "Table"))
    for (const std::string& row : Elements(table, "Row")) {
      auto strings = Elements(row, "string");
      if (strings.size() < 2) {
        engine::Log::Error("XML_Parse: a Row without two string elements");
        continue;
      }
      std::string key = Trim(strings[0]);
      if (!out.count(key)) out[key] = Trim(strings[1]);
    }
  return out;
}

std::map<std::string, std::string> Utils::XML_Parse(const std::string& resourceName) {
  std::string text;
  if (!engine::Resources::TryLoadText(resourceName, text)) {
    engine::Log::Error("XML_Parse: no resource " + resourceName);
    return {};
  }
  return XML_ParseText(text);
}

// Replaces the whole content and writes the bytes as they are. The folder must already exist, as
// opening the stream does not create it.
bool Utils::WriteFile(const std::string& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

// When the file cannot be opened, the caller's text is left untouched.
bool Utils::ReadFile(const std::string& file, std::string& text) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  text = ss.str();
  return true;
}

namespace math {

// 0 and 1 give 1. The wrapped 13! is 1932053504, and from 34 on the result is 0, because 34! holds
// 32 factors of two.
int Factorial(int n) {
  if (n < 0) throw std::out_of_range("n: Negative numbers aren't allowed in the 'Utilities.Factorial' method.");
  uint32_t r = 1;
  for (int i = 2; i <= n; ++i) r *= static_cast<uint32_t>(i);  // wraps from 13 on, as 32-bit arithmetic does
  return static_cast<int>(r);
}

// Both count exactly, never through wrapped factorials (a wrapped (n - k)! can be 0, and
// the division would be by zero). A count beyond the 32-bit range stops at its top.
int Permutation(int n, int k) {
  if (n < 0 || k < 0 || k > n) return 0;
  // Picks in which order counts: n = 5 and k = 2 give 5 x 4 = 20, and k = 0 gives 1. The test in
  // each round keeps the product small enough for the next multiplication to fit in 64 bits.
  unsigned long long r = 1;
  for (int i = 0; i < k; ++i) {
    r *= static_cast<unsigned long long>(n - i);
    if (r > INT_MAX) return INT_MAX;
  }
  return static_cast<int>(r);
}

int PermutationNoRepeat(int n, int k) {
  if (n < 0 || k < 0 || k > n) return 0;
  // Choosing k or leaving out k gives the same count. With the smaller one the partial results do
  // not shrink again, so stopping early is right: 40 over 39 gives 40 at once, where the long way
  // would pass the int limit in the middle.
  k = std::min(k, n - k);
  unsigned __int128 r = 1;
  for (int i = 0; i < k; ++i) {
    // The multiplication must come first, since dividing first would lose the remainder. For 5
    // over 2 the steps are 5 / 1 = 5 and 5 x 4 / 2 = 10.
    r = r * static_cast<unsigned>(n - i) / static_cast<unsigned>(i + 1);  // stays whole: C(n, i + 1)
    if (r > INT_MAX) return INT_MAX;
  }
  return static_cast<int>(r);
}

}  // namespace math

}  // namespace core
