// A profile value that lives in the store: every read goes to the store with its default,
// every write goes through PlayerData::Save with mirroring into "savedata".
#pragma once
#include <string>

#include "core/PlayerData.h"
#include "engine/core/Prefs.h"

namespace core {

class StoredInt {
 public:
  constexpr StoredInt(const char* key, int defaultValue) : key_(key), default_(defaultValue) {}
  int get() const { return engine::Prefs::GetInt(key_, default_); }
  operator int() const { return get(); }
  void set(int value) const { PlayerData::Save(key_, value, true, false); }
  const StoredInt& operator=(int value) const { set(value); return *this; }
  const StoredInt& operator+=(int delta) const { set(get() + delta); return *this; }
  const StoredInt& operator-=(int delta) const { set(get() - delta); return *this; }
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
