// Gift-hall points: what each activity is worth (the remote "points" table over the scene's
// amounts), the award through the challenge manager, the slots that advertise each activity's
// worth, and the earned-points badge of the end of a game. Main thread only.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
class Animator;
class ParticleEffect;
class ScrollView;
}  // namespace ui
}  // namespace engine

namespace competitions {

class ChallengeManager;

class GiftHallManager : public engine::Component {
 public:
  struct InitPoint {
    std::string id;
    int amount = 0;
  };
  struct Point {
    std::string id;
    int amount = 0;
    engine::GameObject* pointObject = nullptr;
    engine::ui::Label* pointLbl = nullptr;
    engine::GameObject* enableObject = nullptr;
  };

  ChallengeManager* challengeManager = nullptr;
  std::vector<Point> GH_PointPlaces;
  engine::GameObject* getPoint = nullptr;
  engine::GameObject* getPointParticle = nullptr;  // shown again when the badge's burst is over
  engine::ui::Animator* getPointAnimation = nullptr;
  float badgeTime = 1.0f;  // how long the badge animation plays
  engine::ui::Label* pointLbl = nullptr;
  engine::ui::Label* pointPlaceLbl = nullptr;
  std::vector<InitPoint> points;
  engine::ui::ScrollView* placesList = nullptr;  // the points help's list of activities

  // A slot for activity `id` worth `amount` points until the remote table says otherwise, as a
  // row of the help list (captioned with the logical text `caption`) when the list is built.
  void AddPlace(const std::string& id, const std::string& caption, int amount);

  void SetPointes();
  void SetGiftHall();
  int AddPoint(const std::string& id);
  engine::Routine UpdatePoint_UI(int addedPoint);
  // progress "/" threshold before (before = true) or after an award of addedPoint.
  std::string PointPlaceText(int addedPoint, bool before) const;
};

}  // namespace competitions
