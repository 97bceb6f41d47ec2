/*
 * Turns a screen size and a quality level into one width and height and hands them to
 * applyResolution. The shape picks a list, the quality indexes into it, and a standard exception
 * on the way is logged instead of reaching the caller.
 */
#include "shell/GameSetting.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace shell {

ScreenRatio GameSetting::ShapeOf(engine::Vec2 screen, bool portrait) {
  float w = screen.x, h = screen.y;
  // Long side over short side: 1080 x 1920 in portrait gives 1.78, normal; 1536 x 2048 gives 1.33,
  // tablet. A zero divisor gives 0, so tablet.
  float shape = portrait ? (w > 0 ? h / w : 0) : (h > 0 ? w / h : 0);
  return shape < 1.7f ? ScreenRatio::tablet : ScreenRatio::normal;
}

void GameSetting::SetResolution() {
  try {
    currentRation = ShapeOf(screenSize, portrait);
    for (const auto& r : resolutions)
      if (r.ratio == currentRation) {
        selectedResolutions = r.resolutions;
        break;
      }
    size_t index = static_cast<size_t>(resolutionQuality);
    // When no entry matches the shape, selectedResolutions still holds its earlier content, so the
    // check is against whatever list is there.
    if (index >= selectedResolutions.size())
      throw std::out_of_range("no resolution at quality " + std::to_string(index) + " of " +
                              std::to_string(selectedResolutions.size()));
    int width = static_cast<int>(selectedResolutions[index].x);
    int height = static_cast<int>(selectedResolutions[index].y);
    if (applyResolution) applyResolution(width, height);
    engine::Log::Info("selected resolution : " + std::to_string(width) + "  " + std::to_string(height));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Resolution Setting Error! : ") + e.what());
  }
}

}  // namespace shell
