// The Year field's text as the year of a generation.
#pragma once

#include <cstddef>
#include <cstdint>

// Decimal digits, with blanks (spaces, tabs) before and after them, whose value fits 32 bits
// unsigned: sets `year` and answers true. Anything else ("", "2O24", "1e3", "2,024",
// "20 24", "-1", "4294967296") answers false and leaves `year` alone. The page writer takes
// the value bit for bit, so 4294967295 is the year -1.
bool yearFromText(const wchar_t* text, std::size_t length, std::uint32_t& year);
