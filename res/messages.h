// Every text that Monthwright shows its user, in one place. The window program shows them
// in message boxes (frame/message_box.h).
#pragma once

inline constexpr char kFinishedMessage[] = "Finished!";

// Generate, before anything is written.
inline constexpr char kNoDayComboMessage[] = "Cannot get days combo box";
inline constexpr char kNoDaySelectedMessage[] = "No item selected";
inline constexpr char kYearNotANumberMessage[] = "Year must be a whole number from 0 to 4294967295";
inline constexpr char kDirectoryTooLongMessage[] = "Output directory is too long";
inline constexpr char kDirectoryNotInCodePageMessage[] =
    "Output directory has characters this program cannot use";

// Get first day, and the Start day when the window opens.
inline constexpr char kNoFirstDayMessage[] = "Error getting first day";

// The page writer.
inline constexpr char kInvalidFirstDayMessage[] = "Invalid first day. Must be in the range 0..6";
// Followed by the path of the page.
inline constexpr char kCannotWriteFilePrefix[] = "Cannot write file ";
