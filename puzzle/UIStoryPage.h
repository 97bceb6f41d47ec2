// One page of a season's story book: the text of an unlocked part, or for a locked part the
// level whose win unlocks it (and, on the first locked page from the third season on, the
// button that buys the next part). The rating page is a UIStoryPage too: its like and dislike
// buttons, the "rated" mark and the "no connection" notice.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace puzzle {

class ShowStory;

class UIStoryPage : public engine::Component {
 public:
  engine::ui::Label* storyLbl = nullptr;
  engine::ui::Label* commingSoonLbl = nullptr;
  engine::GameObject* orLbl = nullptr;
  engine::GameObject* commingSoonImg = nullptr;
  engine::GameObject* buyStoryPart = nullptr;
  engine::ui::Label* cost = nullptr;
  // The rating page.
  engine::GameObject* rateButtens = nullptr;
  engine::GameObject* ratedObj = nullptr;
  engine::GameObject* notConnectedObj = nullptr;
  engine::ui::Label* votersLbl = nullptr;  // everyone's votes, on the rating page
  engine::ui::Label* rateLbl = nullptr;
  ShowStory* book = nullptr;

  // Page text in reading order, broken into rows of about `rowLength` letters and shaped.
  static std::string PageText(const std::string& logical, int rowLength = 30);

  void ShowText(const std::string& logical);
  void ShowLocked(const std::string& comingSoonText, bool buyable, int price);
  void BuyStoryPart();
  void InitRatePageUI(const std::string& seasonName);
  void RateBook(bool like);

 private:
  engine::Routine NotConnected();
  engine::RoutineId notConnected_ = 0;
};

}  // namespace puzzle
