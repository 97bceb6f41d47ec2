// PNG files of RGBA pixels (through libpng): screenshots out, and back in for checks.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine::render {

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4, rows top first
};

bool WritePng(const std::string& path, const Image& image);
bool ReadPng(const std::string& path, Image& out);

}  // namespace engine::render
