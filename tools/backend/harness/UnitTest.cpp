/*
 * Exercises the social backend by hand: a request method returns at once, and the answer arrives
 * in a callback that counts it in replies and may update user or leaderboard. Register comes
 * first, because its reply stores the token that UpdateProfile, Login and Leaderboard read and
 * without which they only log a line. The callbacks hold this, so the object must live until the
 * answers are in.
 */
#include "tools/backend/harness/UnitTest.h"

#include <random>

#include "core/PlayerData.h"
#include "core/Utils.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SecureStore.h"
#include "services/AndroidServices.h"
#include "services/AppIdentity.h"
#include "services/JsonUtills.h"
#include "services/NuvekServices.h"

namespace harness {

using engine::Log;
using services::AppIdentity;
using services::JsonUtills;
using services::Post;

namespace {

JsonUtills::Member Text(const char* key, std::string value) { return {key, JsonUtills::Text(std::move(value))}; }

// Makes 32 random hex digits and keeps the first 8, so an id looks like "3fa9c01b".
std::string NewGuidPrefix() {
  std::random_device rd;
  static const char* hex = "0123456789abcdef";
  std::string guid;
  for (int i = 0; i < 32; ++i) guid += hex[rd() % 16];
  return guid.substr(0, 8);
}

}  // namespace

std::string UnitTest::TestToken() { return engine::SecureStore::Read(kTokenKey, ""); }

void UnitTest::Register() {
  std::string clientId = engine::Prefs::GetString(kClientIdKey, "");
  // A stored id is used again, so repeated runs register the same client. A new one is stored only
  // when a successful reply comes; after an error the next run makes another.
  if (clientId.empty()) clientId = NewGuidPrefix();
  services::NuvekServices::social().Register(
      [this, clientId](const Post::Respond& reply) {
        ++replies;
        auto read = User::FromJson(reply.data);
        // The token is kept even when no user record can be read, since the two are checked
        // separately. An empty one does not overwrite a stored token.
        if (!reply.token.empty()) engine::SecureStore::Write(kTokenKey, reply.token);
        if (read) {
          user = *read;
          engine::Prefs::SetString(kClientIdKey, user.client_id);
        } else {
          // The backend sent no user record: keep the id we asked with for the next run.
          engine::Prefs::SetString(kClientIdKey, clientId);
        }
        Log::Info("UnitTest.Register: done");
      },
      [this](const Post::Respond&) { ++replies; },
      {Text("client_id", clientId), Text("product_id", AppIdentity::identifier()), Text("version", AppIdentity::version()),
       Text("device_id", AppIdentity::deviceUniqueIdentifier())});
}

void UnitTest::UpdateProfile() {
  // Read from the store on each call, because the record taken from a Register reply replaces the
  // whole user, token included.
  user.token = TestToken();
  if (user.token.empty()) {
    Log::Info("Login first");
    return;
  }
  services::NuvekServices::social().UpdateProfile(
      [this](const Post::Respond&) { ++replies; }, [this](const Post::Respond&) { ++replies; },
      {{"data", JsonUtills::Value(core::PlayerData::UploadCopy())},
       Text("product_id", AppIdentity::identifier()),
       Text("token", user.token),
       Text("version", AppIdentity::version()),
       {"exposed_data", JsonUtills::Value(JsonUtills::ToJson(JsonUtills::Members{}))}});
}

void UnitTest::Login() {
  user.token = TestToken();
  if (user.token.empty()) {
    Log::Info("register first");
    return;
  }
  services::NuvekServices::social().Login(
      [this](const Post::Respond& reply) {
        ++replies;
        if (auto read = User::FromJson(reply.data)) {
          // Assigning the record overwrites every field, so the token in use is saved and put
          // back.
          const std::string token = user.token;
          user = *read;
          user.token = token;
        }
        Log::Info("UnitTest.Login: " + user.client_id);
      },
      [this](const Post::Respond&) { ++replies; },
      {Text("token", user.token), Text("product_id", AppIdentity::identifier())});
}

void UnitTest::Leaderboard(const std::string& boardName) {
  user.token = TestToken();
  if (user.token.empty()) {
    Log::Info("Login first");
    return;
  }
  services::NuvekServices::social().Leaderboard(
      [this](const Post::Respond& reply) {
        ++replies;
        leaderboard = reply.data;
        Log::Info("UnitTest.Leaderboard: " + reply.data);
      },
      [this](const Post::Respond&) { ++replies; },
      {Text("token", user.token), Text("product_id", AppIdentity::identifier()), Text("count", "50"), Text("type", boardName)});
}

void UnitTest::Share() { services::NuvekServices::instance()->androidServices()->Share(""); }

void UnitTest::ScreenShot() {
  // The logo is shown just for the picture. The callback hides it again even when path is empty,
  // in which case nothing is shared.
  if (screenshotLogo) screenshotLogo->SetActive(true);
  StartRoutine(core::Utils::ScreenshotAndSave([this](const std::string& path) {
    if (!path.empty()) services::NuvekServices::instance()->androidServices()->Share("تست اسکرین شات", path);
    if (screenshotLogo) screenshotLogo->SetActive(false);
  }));
}

std::string UnitTest::createTestJson() {
  const std::string text = R"({"equ":{"selected":0,"inventory":[[0,10,50,70,30]]},"activate":[]})";
  Log::Info(text);
  return text;
}

void UnitTest::Invest() {
  services::NuvekServices::social().Investment(
      bankTarget, "daily", 0, 0,
      [this](const Post::Respond& reply) {
        ++replies;
        Log::Info("UnitTest.Invest: " + reply.data);
      },
      [this](const Post::Respond& reply) {
        ++replies;
        Log::Info("UnitTest.Invest error: " + reply.data);
      });
}

void UnitTest::ReferralTest() {
  services::NuvekServices::social().Referral([this](const Post::Respond&) { ++replies; },
                                             [this](const Post::Respond&) { ++replies; }, {});
}

void UnitTest::OnKey(char key) {
  if (!isActiveAndEnabled()) return;
  if (key == 'D' || key == 'd') {
    ReferralTest();
  } else if (key == 'A' || key == 'a') {
    // One callback serves for success and failure, so the log line does not tell which it was.
    auto log = [this](const Post::Respond& reply) {
      ++replies;
      Log::Info("UnitTest.Referral: " + reply.data);
    };
    services::NuvekServices::social().Referral(log, log, {Text("test", "test")});
  }
}

// Loops without end: after each short pause another profile is sent without waiting for the
// earlier answer, so requests can overlap. Without a token each round only logs.
engine::Routine UnitTest::ServerTest() {
  for (;;) {
    co_await engine::Seconds(0.001f);
    UpdateProfile();
  }
}

}  // namespace harness
