// Store-page buttons: the game's product page, the makers' page and the rating page of the
// store the build is published on (the services settings' `publisher`). The app stores
// without a device plug-in open a configured web address; the others go through the
// Android bridge. Bound to buttons in the scene (also by name).
#pragma once
#include "engine/core/Component.h"

namespace shell {

class UIAndroidIntentController : public engine::Component {
 public:
  UIAndroidIntentController();

  void OpenCafebazaarPage();
  void OpenDeveloperPage();
  void OpenCafebazaarSurveyPage();

 private:
  enum class Page { Product, Developer, Vote };
  void Open(Page page);
};

}  // namespace shell
