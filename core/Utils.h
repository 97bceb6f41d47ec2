// Shared small operations: delayed calls as routines, reachability, time conversions and a
// screenshot to a file, plus a few helpers kept for tools and debugging.
#pragma once
#include <atomic>
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/core/AsyncOperationFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Animator;
}

namespace core {

// A calendar date and time (Gregorian), as the device shows it.
struct DateTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
  // 100-nanosecond ticks since 0001-01-01 00:00 of this calendar.
  int64_t Ticks() const;
  static DateTime FromTicks(int64_t ticks);
  static DateTime FromTm(const std::tm& tm, int millisecond = 0);
  std::string Format(const char* pattern) const;  // strftime-like: %Y %m %d %H %M %S
};

// A condition holder.
struct Term {
  bool condition = false;
};

class Utils {
 public:
  // Waits `seconds` of game time, then calls back.
  static engine::Routine TimerGo(float seconds, std::function<void()> onDone);
  // Reports the elapsed time once a frame, then calls back. 0 or less: only the completion call.
  static engine::Routine TimerGo(float seconds, std::function<void(float)> onProgress, std::function<void()> onDone);
  static engine::RoutineId TimerStart(engine::Component* on, float seconds, std::function<void()> onDone);
  static void TimerStart(engine::Component* on, engine::RoutineId& handle, float seconds, std::function<void()> onDone);
  static engine::RoutineId TimerStart(engine::Component* on, float seconds, std::function<void(float)> onProgress,
                                      std::function<void()> onDone);

  // Whether a local network or carrier data is up; no server is contacted.
  static bool IsConnected();
  // Tests replace the answer.
  static void SetConnectivityOverride(std::function<bool()> probe);

  static int64_t SecondToTicks(int seconds);
  static DateTime StampToDateTime(double unixSeconds);
  static DateTime Now();

  // ---- animation states (the engine's animator: layers, triggers, float parameters that scale a
  // state's speed, cross-fades) ----
  // Fires the state's trigger, waits (by ends of frames) until the state is current and has
  // played (its normalized time, held to 0..1, reached 1), then calls back.
  static engine::Routine AnimatorPlay(engine::ui::Animator* animator, std::string state, std::function<void()> onDone);
  // The same after one end of frame, on a layer.
  static engine::Routine AnimatorPlay(engine::ui::Animator* animator, int layer, std::string state,
                                      std::function<void()> onDone);
  // With `force` the state plays at once from its start; otherwise after one end of frame by
  // its trigger. Logs "AnimatorPlay: " with the state and the frame count.
  static engine::Routine AnimatorPlay(engine::ui::Animator* animator, std::string state, std::function<void()> onDone,
                                      bool force);
  // As the previous form without the log; `resume` changes nothing.
  static engine::Routine AnimatorPlay(engine::ui::Animator* animator, std::string state, std::function<void()> onDone,
                                      bool force, bool resume);
  // Cross-fades the layer to the state (from its end when `reverse`), sets the speed parameter
  // (negated when `reverse`), cross-fades again (from where it is when `nomalizedTime`), then
  // waits for it to play through (backwards: from its end down to its start) and calls back.
  static engine::Routine AnimatorPlay(engine::ui::Animator* animator, int layer, std::string state,
                                      float transitionSpeed, std::string parameter, float value, bool reverse,
                                      bool nomalizedTime, std::function<void()> onDone);
  // Sets the parameter, calls onStart, plays the state from its start (value >= 0) or end (below
  // 0) — with `nomalizedTime` only when it is not already playing — and calls back at 0.95 (or
  // down at 0.01).
  static engine::Routine AnimatorPlay(engine::ui::Animator* animator, int layer, std::string state,
                                      std::string parameter, float value, bool nomalizedTime,
                                      std::function<void()> onStart, std::function<void()> onDone);
  // As the previous form, playing from the given normalized time.
  static engine::Routine AnimatorPlay(engine::ui::Animator* animator, int layer, std::string state,
                                      std::string parameter, float value, float nomalizedTime,
                                      std::function<void()> onStart, std::function<void()> onDone);
  // Sets the parameter, switches to the state at once (or restarts it unless `nomalizedTime`),
  // waits until it is current outside a transition, and calls back at 0.95 (or down at 0.01).
  static engine::Routine AnimatorPlay(engine::ui::Animator* animator, int layer, std::string state,
                                      std::string parameter, float value, bool nomalizedTime,
                                      std::function<void()> onDone);
  // As the cross-fading form with fades of length 0; onStart once the state is current.
  static engine::Routine AnimatorPlay(engine::ui::Animator* animator, int layer, std::string state,
                                      std::string parameter, float value, bool reverse, bool nomalizedTime,
                                      std::function<void()> onStart, std::function<void()> onEnd);
  // Fires the state's trigger unless it is current and waits for it, then as the cross-fading form.
  static engine::Routine AnimatorPlay(engine::ui::Animator* animator, int layer, std::string state,
                                      std::string parameter, float value, bool reverse, bool nomalizedTime,
                                      float transitionSpeed, std::function<void()> onDone);
  // Keeps states that do not loop from running far past either end: a layer whose current state
  // is above 1.3 is cross-faded to it on layer 1, one below -0.5 on layer 0.
  static void NormilizedAnimator(engine::ui::Animator* animator);
  struct AnimationClipInfo {
    std::string name;
    float length = 0;
  };
  // Logs the name, the number of records and the first record's name; the length of the first
  // clip of that name, or 0.
  static float GetClipLength(const std::string& clipName, const std::vector<AnimationClipInfo>& clips);
  // The state's normalized time held to 0..1 while it is the current one on that layer, else 0.
  static float GetClipNormalizedtime(const engine::ui::Animator* animator, int layer, const std::string& state);

  // Calls onStart, then waits for the operation to finish (plus one frame) and calls onDone.
  static engine::Routine Async(std::shared_ptr<engine::AsyncOperation> op, std::function<void()> onStart,
                               std::function<void()> onDone);
  // Captures the screen into the data folder as "[hh-mm-ss-mm].jpg" and passes the path;
  // an empty path when nothing could be captured.
  static engine::Routine ScreenshotAndSave(std::function<void(const std::string&)> onSaved);
  static std::string ScreenshotName(const DateTime& t);

  // Repeating call: calls, waits for the end of the frame, waits `rate` game seconds, forever.
  static engine::Routine Updater(float rate, std::function<void()> onUpdate);
  static engine::RoutineId UpdateStart(engine::Component* on, float rate, std::function<void()> onUpdate);
  static void UpdateStop(engine::Component* on, engine::RoutineId& handle, std::function<void()> onStopped);
  static engine::Routine StartForResult(std::function<bool()> test, std::function<void()> onUpdate,
                                        std::function<void()> onDone);
  // Waits until the term's condition holds, then calls back.
  static engine::Routine UpdateUntilStart(std::shared_ptr<Term> term, std::function<void()> onDone);

  // Background threads; their callbacks must not touch engine objects.
  static void Update(int periodMs, std::function<void()> onTick);
  static void UpdateStop(std::function<void()> onStopped);
  static void Timer(int durationMs, std::function<void()> onDone);

  static std::vector<int> RandomList(int count);
  static std::string RandomList(const std::string& text, int max);
  static std::string CreateId();
  static std::string Base64Code(const std::string& text);
  static std::string Base64Decode(const std::string& base64);
  static std::string ToUTF8(const std::string& text);
  static int InputProcess(bool positive, bool negative, int& tampSign);
  static void ClearPlayerPefs();
  static engine::Json RemoveUsslessWords(int maxLength, int minLength, const engine::Json& dictionary);
  static engine::Json RemoveWordsWith(const std::string& text, const engine::Json& dictionary);
  static engine::Json ReplaceWordsAlphabet(const std::string& oldText, const std::string& newText,
                                           const engine::Json& dictionary);
  static std::string GetMacAddress();
  // Reads a text resource laid out as Table/Row/string/string into first -> second.
  static std::map<std::string, std::string> XML_Parse(const std::string& resourceName);
  static std::map<std::string, std::string> XML_ParseText(const std::string& xml);

  // Serialisation for types the JSON layer knows (to_json/from_json), as Base64 text or a file.
  template <typename T> static std::string Serialize(const T& value) {
    return Base64Code(engine::Json(value).dump());
  }
  template <typename T> static bool Serialize(const T& value, const std::string& file) {
    return WriteFile(file, engine::Json(value).dump());
  }
  template <typename T> static bool Deserialize(const std::string& base64, T& out) {
    auto j = engine::Json::parse(Base64Decode(base64), nullptr, false);
    if (j.is_discarded() || j.is_null()) return false;
    try { out = j.template get<T>(); } catch (const std::exception&) { return false; }
    return true;
  }
  template <typename T> static bool DeserializeFile(const std::string& file, T& out) {
    std::string text;
    if (!ReadFile(file, text)) return false;
    auto j = engine::Json::parse(text, nullptr, false);
    if (j.is_discarded() || j.is_null()) return false;
    try { out = j.template get<T>(); } catch (const std::exception&) { return false; }
    return true;
  }
  // A new record with every member copied from `source` by value; what members point at
  // (shared pointers, handles) is shared, not copied.
  template <typename T> static T DeepCopy(const T& source) {
    static_assert(std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>,
                  "DeepCopy makes a new record and assigns its members");
    T copy{};
    copy = source;
    return copy;
  }

  static bool WriteFile(const std::string& file, const std::string& text);
  static bool ReadFile(const std::string& file, std::string& text);

 private:
  static engine::Routine AnimatorPlayForced(engine::ui::Animator* animator, std::string state,
                                            std::function<void()> onDone, bool force, bool log);
};

namespace math {
int Factorial(int n);  // throws std::out_of_range for a negative n
// n! / (n - k)! and n! / (k! (n - k)!), exact; INT_MAX when beyond 32 bits, 0 for k outside 0..n.
int Permutation(int n, int k);
int PermutationNoRepeat(int n, int k);
template <typename T> std::vector<std::vector<T>> Combinations(const std::vector<T>& items, int k, size_t from = 0) {
  std::vector<std::vector<T>> out;
  if (k == 0) {
    out.emplace_back();
    return out;
  }
  for (size_t i = from; i < items.size(); ++i)
    for (auto& rest : Combinations(items, k - 1, i + 1)) {
      std::vector<T> c{items[i]};
      c.insert(c.end(), rest.begin(), rest.end());
      out.push_back(std::move(c));
    }
  return out;
}
template <typename T> void SwapIndex(std::vector<T>& v, size_t a, size_t b) { std::swap(v[a], v[b]); }
}  // namespace math

}  // namespace core
