// The resolution chooser: picks a screen size by the screen's shape (a tall phone or a
// squarer tablet) and a quality level. Nothing in the game calls it; a developer control may.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace shell {

enum class ResolutionQuality { low = 0, medium = 1, high = 2, veryHigh = 3 };
enum class ScreenRatio { normal = 0, tablet = 1 };

struct ResolutionData {
  ScreenRatio ratio = ScreenRatio::normal;
  std::vector<engine::Vec2> resolutions;  // one per quality level
};

class GameSetting : public engine::Component {
 public:
  ResolutionQuality resolutionQuality = ResolutionQuality::high;
  std::vector<ResolutionData> resolutions;
  ScreenRatio currentRation = ScreenRatio::normal;
  std::vector<engine::Vec2> selectedResolutions;

  // The screen as it is, and how to change it (full screen).
  engine::Vec2 screenSize{1080, 1920};
  bool portrait = true;
  std::function<void(int width, int height)> applyResolution;

  static ScreenRatio ShapeOf(engine::Vec2 screen, bool portrait);
  void SetResolution();
};

}  // namespace shell
