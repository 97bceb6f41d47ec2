// Small operations over scene objects used across the game.
#pragma once
#include "engine/core/GameObject.h"

namespace shell {

class TransformExtensions {
 public:
  // Local position (0, 0), no rotation, scale (1, 1).
  static void Reset(engine::GameObject* tr);
  // Puts `tr` under `parent`, then Reset.
  static void SetParentReset(engine::GameObject* tr, engine::GameObject* parent);
  // Destroys every child (all counted before any goes; they are gone at the end of the frame).
  static void DestroyChildrens(engine::GameObject* tr);
};

}  // namespace shell
