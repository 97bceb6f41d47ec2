// A profile value that lives in the store: every read goes to the store with its default,
// every write goes through PlayerData::Save with mirroring into "savedata".
#pragma once
#include <climits>
#include <optional>
#include <string>

#include "core/PlayerData.h"
#include "engine/core/Prefs.h"

namespace core {

// Sums of amounts that may come from outside (a reply, a push, a remote number) stop at the
// ends of the 32-bit range instead of overflowing.
constexpr int SaturatedAdd(int a, long long b) {
  constexpr long long kFar = 1LL << 33;  // beyond any 32-bit sum, far from the 64-bit ends
  const long long sum = a + (b > kFar ? kFar : b < -kFar ? -kFar : b);
  return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}
// A whole number from outside as a 32-bit one; nothing when it does not fit.
constexpr std::optional<int> ToInt32(long long v) {
  if (v < INT_MIN || v > INT_MAX) return std::nullopt;
  return static_cast<int>(v);
}

class StoredInt {
 public:
  constexpr StoredInt(const char* key, int defaultValue) : key_(key), default_(defaultValue) {}
  int get() const { return engine::Prefs::GetInt(key_, default_); }
  operator int() const { return get(); }
  void set(int value) const { PlayerData::Save(key_, value, true, false); }
  const StoredInt& operator=(int value) const { set(value); return *this; }
  const StoredInt& operator+=(int delta) const { set(SaturatedAdd(get(), delta)); return *this; }
  const StoredInt& operator-=(int delta) const { set(SaturatedAdd(get(), -static_cast<long long>(delta))); return *this; }
  const char* key() const { return key_; }
  int defaultValue() const { return default_; }

 private:
  const char* key_;
  int default_;
};

// A flag stored as 0/1; any non-zero value reads as true.
class StoredFlag {
 public:
  constexpr StoredFlag(const char* key, bool defaultValue) : key_(key), default_(defaultValue) {}
  bool get() const { return engine::Prefs::GetInt(key_, default_ ? 1 : 0) != 0; }
  operator bool() const { return get(); }
  void set(bool value) const { PlayerData::Save(key_, value ? 1 : 0, true, false); }
  const StoredFlag& operator=(bool value) const { set(value); return *this; }
  const char* key() const { return key_; }

 private:
  const char* key_;
  bool default_;
};

}  // namespace core
