// The UI system: pointer input, the back key, hit testing and the screen blur.
//
// Screen space = world space: design units (kDesignWidth x kDesignHeight, 9:16), origin at the
// screen's centre, y up. The window front-end maps the mouse into it; headless tests inject the
// same events:
//   UI::InjectPointerDown(x, y); App::Step(); UI::InjectPointerMove(x2, y2); UI::InjectPointerUp(x2, y2);
// Injected events queue up and are dispatched, in order, in the Input phase of the next frame.
//
// Install() hooks the UI into App's Input, Late and Render phases (pointer events, tweens, the
// immediate-mode GUI pass); call it
// once at start-up and again after App::Reset() (which forgets phases). Reset() also forgets the
// pointer state (tests).
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine::ui {

struct PointerEvent {
  Vec2 position{};       // where the pointer is now
  Vec2 delta{};          // movement since the last event
  Vec2 pressPosition{};  // where the press began
  GameObject* pressed = nullptr;  // the object the press began on
  bool isDown = false;
  bool dragStarted = false;
};

class UI {
 public:
  static constexpr float kDesignWidth = 720;
  static constexpr float kDesignHeight = 1280;

  static void Install();
  static void Reset();

  // Events into the UI (design units).
  static void InjectPointerDown(float x, float y);
  static void InjectPointerMove(float x, float y);
  static void InjectPointerUp(float x, float y);
  static void InjectBack();
  static void InjectText(const std::string& utf8);  // typed text, to the focused input field
  static void InjectBackspace();  // to the focused field; the back key when none has focus
  static void InjectSubmit();     // Return, to the focused field

  // True in the frame after the back key went down (several presses in one frame count once).
  static bool BackPressedThisFrame();
  // Other keys (debug toggles): a printable key by its lower-case character ('a', '1', '`').
  static void InjectKey(char32_t key);
  static bool KeyPressedThisFrame(char32_t key);

  static const PointerEvent& currentEvent();
  static Vec2 pointerPosition();
  static bool pointerDown();
  static GameObject* hoveredObject();
  static GameObject* pressedObject();
  // This frame's pointer input: whether a press ended and where, and the movement summed.
  static bool releasedThisFrame();
  static Vec2 releasePosition();
  static Vec2 pointerFrameDelta();
  // The press under way will not end in a click (a drag handler took it over).
  static void CancelClick();

  // Seconds between two clicks of a double click (real time), and the movement that turns a
  // press into a drag (design units).
  static float doubleClickTime;
  static float dragThreshold;

  // The topmost active hit area under a point (drawing order, clipping respected), or nullptr.
  static GameObject* HitTest(Vec2 world);
  // All of them, topmost first.
  static std::vector<GameObject*> HitTestAll(Vec2 world);

  // The camera of the UI is the identity: these exist so callers say what they mean.
  static Vec2 ScreenToWorld(Vec2 screen) { return screen; }
  static Vec2 WorldToScreen(Vec2 world) { return world; }

  // Screen blur 0 (sharp) .. 1 (fully blurred), drawn only while enabled. Panels with depth
  // at least blurAboveDepth are drawn after the blur, sharp (the popup in front).
  static float blur();
  static void setBlur(float amount);
  static bool blurEnabled();
  static void setBlurEnabled(bool on);
  static int blurAboveDepth;

  // Engine: one frame of input (the Input phase runs it).
  static void ProcessInput();
};

}  // namespace engine::ui
