// The bytes of a month page: an HTML 4.01 Transitional page listing every day of the
// month on a line of its own, with a rule of underscores for notes. ASCII, CR LF lines.
#pragma once

#include <cstddef>
#include <cstdint>

// Room for any page, terminator included: the longest, December of the year -2147483648,
// is 2,091 bytes (a test writes it).
inline constexpr std::size_t kPageSizeMax = 4096;

class BoundedText;

// Where a page's bytes go; write() answers false when they could not all be written.
class PageOutput {
public:
    virtual bool write(const char* bytes, std::size_t count) = 0;

protected:
    ~PageOutput() = default;
};

// CR LF, as one write of two bytes.
bool writeLineEnd(PageOutput& page);

// Writes the page of `month` of `year`, its `days` days numbered from 1 and named from
// `weekday` on, in one write. `weekday` runs on through the month, so that it is the
// weekday of the next month's first day afterwards.
bool writeMonthPage(PageOutput& page, int month, std::int32_t year, int days, int& weekday);

// The same page's bytes appended to `page`; false when they did not all fit.
bool formatMonthPage(BoundedText& page, int month, std::int32_t year, int days, int& weekday);

// Forms "<directory><month>.htm" in `path`, a buffer of `size` characters, the directory
// used as it is (char or, for Windows' wide names, wchar_t). False when the path does not
// fit, rather than a shortened path that would name some other file; `path` then holds
// as much of it as fits.
template <class Char>
bool formatPagePath(Char* path, std::size_t size, const Char* directory, int month);
