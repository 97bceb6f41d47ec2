// A feature-local value written straight to the store, without the profile mirror: the shop's,
// the offers' and the wardrobe's own bookkeeping.
#pragma once
#include <string>

#include "engine/core/Prefs.h"

namespace economy {

class LocalInt {
 public:
  constexpr LocalInt(const char* key, int defaultValue) : key_(key), default_(defaultValue) {}
  int get() const { return engine::Prefs::GetInt(key_, default_); }
  operator int() const { return get(); }
  void set(int value) const { engine::Prefs::SetInt(key_, value); }
  const LocalInt& operator=(int value) const { set(value); return *this; }
  const char* key() const { return key_; }

 private:
  const char* key_;
  int default_;
};

class LocalString {
 public:
  constexpr LocalString(const char* key, const char* defaultValue) : key_(key), default_(defaultValue) {}
  std::string get() const { return engine::Prefs::GetString(key_, default_); }
  operator std::string() const { return get(); }
  void set(const std::string& value) const { engine::Prefs::SetString(key_, value); }
  const LocalString& operator=(const std::string& value) const { set(value); return *this; }
  const char* key() const { return key_; }

 private:
  const char* key_;
  const char* default_;
};

}  // namespace economy
