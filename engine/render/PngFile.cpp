/*
 * Saves RGBA pixels as a PNG file and loads a PNG back into the same layout, through libpng. Both
 * functions open the file, create libpng's two structs, set the error return point, then move the
 * rows. Detected failures give false, with the structs freed by hand and the file closed by its
 * smart pointer.
 */
#include "engine/render/PngFile.h"

#include <png.h>

#include <cstdio>
#include <memory>

#include "engine/core/Log.h"

namespace engine::render {

namespace {
struct FileCloser {
  void operator()(FILE* f) const { if (f) std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;
}  // namespace

bool WritePng(const std::string& path, const Image& image) {
  // The buffer must hold exactly four bytes a pixel, 16 for a 2 x 2 picture, since the row
  // pointers below are computed from the size alone.
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
    Log::Error("render: no picture to write to " + path);
    return false;
  }
  File f(std::fopen(path.c_str(), "wb"));
  if (!f) {
    Log::Error("render: cannot write " + path);
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  // libpng reports an error by jumping back here, where setjmp then returns non-zero.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    Log::Error("render: writing " + path + " failed");
    return false;
  }
  png_init_io(png, f.get());
  png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y)
    png_write_row(png, const_cast<png_bytep>(image.rgba.data() + static_cast<size_t>(y) * image.width * 4));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool ReadPng(const std::string& path, Image& out) {
  File f(std::fopen(path.c_str(), "rb"));
  if (!f) return false;
  png_byte sig[8];
  if (std::fread(sig, 1, 8, f.get()) != 8 || png_sig_cmp(sig, 0, 8) != 0) {
    Log::Error("render: " + path + " is not a PNG file");
    return false;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    Log::Error("render: " + path + " is a broken PNG file");
    return false;
  }
  png_init_io(png, f.get());
  // The eight signature bytes are consumed already, so libpng must be told to start after them.
  png_set_sig_bytes(png, 8);
  png_read_info(png, info);
  // Palette, grey, 16-bit and alpha-less files all end as four 8-bit channels, which the row size
  // below relies on.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  Image img;
  img.width = static_cast<int>(png_get_image_width(png, info));
  img.height = static_cast<int>(png_get_image_height(png, info));
  img.rgba.resize(static_cast<size_t>(img.width) * img.height * 4);
  std::vector<png_bytep> rows(img.height);
  for (int y = 0; y < img.height; ++y) rows[y] = img.rgba.data() + static_cast<size_t>(y) * img.width * 4;
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  // The caller's image is replaced only after a full read.
  out = std::move(img);
  return true;
}

}  // namespace engine::render
