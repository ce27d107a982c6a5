// A page's bytes collected in memory, and what the pages must hold: written out by the
// test from tests/harness/expected.h's names and calendar, apart from pages/, so that a
// fault in the program's tables or format shows against them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pages/page_format.h"

// Collects a page's bytes; can be told to fail from a given write on.
class MemoryPage final : public PageOutput {
public:
    explicit MemoryPage(int failingWrite = -1) : failingWrite(failingWrite) {}
    bool write(const char* bytes, std::size_t count) override;

    std::string bytes;
    std::vector<std::size_t> writeSizes;
    int writesAfterFailure = 0;

private:
    int failingWrite;
    bool failed = false;
};

// The twelve pages a year must have, January first, from 1 January on `firstWeekday`.
std::vector<std::string> yearPages(std::int32_t year, int firstWeekday);

// February 2024, from a Thursday: 41 lines, 1,959 bytes.
extern const char kFebruary2024[];

// The page size formula, with the test's month names: 233 + 2 x month name + 2 x year
// digits (with the sign) + the sum over the days of 57 + the day's digits.
std::size_t formulaPageSize(int month, std::int32_t year, int days);
