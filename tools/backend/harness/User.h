// The backend's user record as the harness reads it from replies.
#pragma once
#include <string>

#include "engine/core/Json.h"

namespace harness {

struct User {
  std::string name;
  std::string client_id;
  std::string token;
  int score = 0;
  int coin = 0;
  int gem = 0;
  std::string exposed_data;
  std::string data;
  int invited = 0;
  std::string invite_code;
  int lastLevel = 0;
  std::string remote_data;
  std::string ab_test;

  User() = default;
  User(std::string name, int coin, int score, std::string data, std::string exposed_data, int invited,
       std::string invite_code, int lastLevel, std::string remote_data, std::string ab_test = "");

  std::string ToJson() const;
  // Members by name; absent ones keep their defaults. Nullopt when the text is no object.
  static std::optional<User> FromJson(const std::string& text);
};

}  // namespace harness
