// The backend test harness: a developer component for trying backend requests by hand -
// register a test account, log in, upload the profile, fetch a leaderboard, share, and
// send investment and referral requests. No part of the game uses it.
//
// The test account keeps its own login token ("tdd_token" in protected storage): the
// harness never reads or writes the player's "token".
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "tools/backend/harness/User.h"

namespace harness {

class UnitTest : public engine::Component {
 public:
  static constexpr const char* kTokenKey = "tdd_token";
  static constexpr const char* kClientIdKey = "tdd_client_id";

  User user;
  std::string leaderboard;  // the last leaderboard reply's data
  engine::GameObject* screenshotLogo = nullptr;
  std::string bankTarget = "leaderboard";
  // How many replies (of any kind) arrived; the command-line runner waits on it.
  int replies = 0;

  void Register();
  void UpdateProfile();
  void Login();
  void Leaderboard(const std::string& boardName);
  void Share();
  void ScreenShot();
  std::string createTestJson();
  void Invest();
  void ReferralTest();
  // The test scene's keys: 'D' and 'A' send referral requests.
  void OnKey(char key);
  engine::Routine ServerTest();

  static std::string TestToken();
};

}  // namespace harness
