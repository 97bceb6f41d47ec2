// The letters of the wheel. A value's name is its letter: converting a Harf to text gives
// that one letter, and a one-letter text turns back into the Harf of that name. Only the
// Persian kaf (U+06A9) and yeh (U+06CC) are letters; their Arabic forms match nothing.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace puzzle {

// Enumerators are named after the letters' Unicode names; the numbers are the ones stored
// in level files and saved states.
enum class Harf : int32_t {
  None = 0,
  Alef = 1,      // U+0627
  Beh = 2,       // U+0628
  Peh = 3,       // U+067E
  Teh = 4,       // U+062A
  Theh = 5,      // U+062B
  Jeem = 6,      // U+062C
  Tcheh = 7,     // U+0686
  Hah = 8,       // U+062D
  Khah = 9,      // U+062E
  Dal = 10,      // U+062F
  Thal = 11,     // U+0630
  Reh = 12,      // U+0631
  Zain = 13,     // U+0632
  Jeh = 14,      // U+0698
  Seen = 15,     // U+0633
  Sheen = 16,    // U+0634
  Sad = 17,      // U+0635
  Dad = 18,      // U+0636
  Tah = 19,      // U+0637
  Zah = 20,      // U+0638
  Ain = 21,      // U+0639
  Ghain = 22,    // U+063A
  Feh = 23,      // U+0641
  Qaf = 24,      // U+0642
  Keheh = 25,    // U+06A9 (Persian kaf)
  Gaf = 26,      // U+06AF
  Lam = 27,      // U+0644
  Meem = 28,     // U+0645
  Noon = 29,     // U+0646
  Waw = 30,      // U+0648
  Heh = 31,      // U+0647
  FarsiYeh = 32, // U+06CC (Persian yeh)
};

inline constexpr int kHarfCount = 33;  // None and the 32 letters
inline constexpr int kLastHarf = 32;

// Whether a stored letter number names a value.
constexpr bool IsHarfNumber(long long n) { return n >= 0 && n <= kLastHarf; }

// The letter's code point; 0 for None.
char32_t HarfCodePoint(Harf harf);
// The value whose letter is this code point, or None.
Harf HarfFromCodePoint(char32_t codePoint);

// The value's name: its letter as UTF-8 text, "None" for None.
const std::string& HarfName(Harf harf);
// The value whose name equals `text`; false when no name does (the Arabic forms, a blank,
// two letters, "").
bool TryParseHarf(std::string_view text, Harf& out);

}  // namespace puzzle
