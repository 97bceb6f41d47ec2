// The kind bits of the UI pieces (Component::kindBits). The draw list, the painter and hit
// tests tell widgets, panels, labels and colliders apart every frame; GameObject::As and
// GetComponent use these bits for them instead of a dynamic_cast. Each kind class declares
// its bit as kKindBit, names itself as KindClass and adds the bit to its base's kindBits().
#pragma once
#include <cstdint>

namespace engine::ui {

enum KindBit : uint32_t {
  kWidgetKind = 1u << 0,
  kPanelKind = 1u << 1,
  kLabelKind = 1u << 2,
  kSpriteKind = 1u << 3,
  kTextureKind = 1u << 4,
  kParticlesKind = 1u << 5,
  kColliderKind = 1u << 6,
};

}  // namespace engine::ui
