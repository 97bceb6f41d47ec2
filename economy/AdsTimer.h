// The daily limit of coin videos: the video that brings the count to the limit arms the
// "ShowAdLimit" timer; when it runs out (or the day ends) the count goes back to 0. A listener
// of the timer service ("Init", "ShowAdLimit").
#pragma once
#include "engine/core/Component.h"

namespace economy {

class AdsTimer : public engine::Component {
 public:
  AdsTimer();
  void Init();
  void ShowAdLimit();
};

}  // namespace economy
