// The date text that the first weekday of a year is parsed from.
#pragma once

#include <cstddef>

inline constexpr std::size_t kDateTextSize = 32;

// "01-01-" followed by as much of `yearText` as fits, terminated. Day and month are both
// 01, so the text names 1 January in either order of the two. A null year text gives
// "01-01-" alone.
void formDateText(wchar_t (&dateText)[kDateTextSize], const wchar_t* yearText);
