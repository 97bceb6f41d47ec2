// Reads the shop's A/B test group at start-up, stores it as "shop_test" and tags the
// analytics data with the store and the group.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace services {

struct TestKey {
  std::string tag;
  std::string key;
};

class TestManager : public engine::Component {
 public:
  static TestManager* instance;
  TestKey testKey;
  std::string temp;

  TestManager();
  ~TestManager() override;
  void GetTestKeys();
};

}  // namespace services
