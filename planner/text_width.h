// How wide a text is taken to be where the planner cannot measure it (the style sheet
// sizes its columns before any browser sets a letter): in units of a Latin letter, a
// letter of the East Asian scripts, which is set a whole em wide, counting two.
#pragma once

#include <string_view>

// The units of the UTF-8 text `text`.
int textWidthUnits(std::string_view text);

// Whether the code point is set a whole em wide (CJK ideographs, kana, hangul and the
// full-width forms).
bool isWideCharacter(char32_t point);
