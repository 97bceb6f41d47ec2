// Right-to-left shaping for labels that draw their text from left to right.
#pragma once

#include <string>
#include <string_view>

namespace engine::text {

// Turns logical (reading-order) UTF-8 text into the display form a left-to-right label
// draws glyph by glyph:
//  - lines (split on '\n') stay lines, in their order, joined by '\n' (a "\r\n" too);
//  - a line holding any right-to-left letter is laid out right to left: its characters in
//    reverse reading order, Arabic-script letters in their joined presentation forms
//    (U+FB50-U+FDFF, U+FE70-U+FEFC; lam + alef become one ligature), mirrored brackets;
//  - digit runs and Latin runs inside such a line keep their own order ("71" stays "71");
//  - a line without right-to-left letters comes out as it went in;
//  - a line that already holds presentation forms was shaped before and is kept as it is;
//  - direction marks and zero-width (non-)joiners are dropped once they have done their work.
// Malformed UTF-8 becomes U+FFFD; the result is always valid UTF-8.
std::string Shape(std::string_view logicalUtf8);

// True for the Arabic presentation-form blocks (U+FB50-U+FDFF, U+FE70-U+FEFC).
bool IsPresentationForm(char32_t c);

}  // namespace engine::text
