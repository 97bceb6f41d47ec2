/*
 * Puts the texture name ahead of the base widget's description.
 */
#include "engine/ui/Texture.h"

namespace engine::ui {

std::string Texture::Describe() const { return "texture=" + textureName_ + " " + Widget::Describe(); }

}  // namespace engine::ui
