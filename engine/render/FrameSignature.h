// A fingerprint of everything a frame would draw: the drawing list (each widget's corners,
// colour, grey, alpha, clip, and its kind's own state: sprite name and fill, label text and
// style, texture name, live particles), the immediate GUI's commands, the blur and the output
// size. Two frames with the same fingerprint draw the same pixels, so the window can skip
// drawing and presenting a frame in which nothing changed.
#pragma once
#include <cstdint>
#include <vector>

namespace engine::ui {
struct DrawItem;
}

namespace engine::render {

uint64_t FrameSignature(const std::vector<ui::DrawItem>& items, float blur, int outW, int outH);

}  // namespace engine::render
