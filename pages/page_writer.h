// The page writer: the one writer of both programs' files. It writes a year's twelve month
// pages, 0.htm to 11.htm, into a folder, and any other whole file, with the one set of
// failure rules that both programs keep. Nothing is shown here: the caller is told what
// failed and reports it in its own way.
#pragma once

#include <cstddef>
#include <cstdint>

#include "pages/page_file.h"
#include "pages/page_format.h"

// What a file written whole holds: it writes its bytes into the file it is given.
class FileContent {
public:
    virtual bool writeTo(PageOutput& file) = 0;

protected:
    ~FileContent() = default;
};

enum class WriteFailure {
    kNone,
    kInvalidFirstDay, // not a weekday from 0 to 6; nothing was opened
    kPathTooLong,     // the path did not fit the caller's buffer; nothing was opened
    kNotOpened,       // the system would not let the file be replaced, or not make its new one
    kNotWritten,      // not all of its bytes reached the new file, or it could not be put in
                      // place; the file is as it was
};

struct WriteResult {
    WriteFailure failure = WriteFailure::kNone;
    // Why, for kNotOpened and kNotWritten: the system's code (pages/page_file.h).
    unsigned long systemError = 0;
    // The page that failed, 0 to 11; -1 when no page was reached.
    int month = -1;

    bool written() const { return failure == WriteFailure::kNone; }
};

// Writes `content` as the file at `path` (the folder's directory and the file's name),
// replacing it whole (pages/page_file.h): at every moment the file is the old one or the
// new one, never a part. On a failure it is left as it was. The month is left at -1.
WriteResult writeWholeFile(PageFolder& folder, const PathChar* path, FileContent& content);

// Writes the pages of `year` into `folder`, whose directory is put before the page names
// as it is (it should end with the platform's separator; on Windows any path that Windows
// allows, wide), 1 January falling on `firstWeekday` (0 = Sunday). Each page's path is
// formed in `path`, a buffer of `pathSize` characters that the caller makes as long as its
// directories need; after a failure it holds the path of the page that failed (cut short
// for kPathTooLong). The first failure ends the writing: no later month is attempted, the
// pages before it stay complete and the failed one as it was; a folder that cannot be
// opened fails at the first page. Fills gDaysInMonth for the year, unless the weekday is
// refused.
WriteResult writePageSet(PageFolder& folder, std::int32_t year, int firstWeekday, PathChar* path,
                         std::size_t pathSize);
// The same into `directory`, a folder that this run did not make.
WriteResult writePageSet(std::int32_t year, int firstWeekday, const PathChar* directory,
                         PathChar* path, std::size_t pathSize);
