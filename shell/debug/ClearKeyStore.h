// Development button: deletes every key of the preference store (the whole profile).
#pragma once
#include "engine/core/Component.h"

namespace shell {

class ClearKeyStore : public engine::Component {
 public:
  ClearKeyStore();
  void clear();
};

}  // namespace shell
