// The \\?\ form of a Windows path, in which the page writer and monthwright-pages make
// every file call on Windows: a plain path is refused beyond 259 characters (MAX_PATH),
// and by CreateDirectoryW beyond 248, however long the folder that Windows allows; the
// \\?\ form goes to 32,767. The prefix also turns off the system's own reading of a path
// (a relative path, "/" for "\", "." and ".."), so it is put before the full path that
// GetFullPathNameW makes of it.
#pragma once

#include <cstddef>

// The longest path in the \\?\ form, in wide characters, the prefix included.
inline constexpr std::size_t kExtendedPathMax = 32767;

// Turns the full path at the start of `path` (`length` characters, as GetFullPathNameW
// gives one: "C:\..." or "\\server\share\...") into its \\?\ form in place,
// "\\?\C:\..." or "\\?\UNC\server\share\...", terminated in a buffer of `size`
// characters. A path that already has the form of a device or of \\?\ ("\\.\...",
// "\\?\...") stays as it is. Returns the new length; 0, the buffer unchanged, when it
// would not fit or be longer than kExtendedPathMax.
std::size_t toExtendedForm(wchar_t* path, std::size_t length, std::size_t size);

#ifdef _WIN32
// The \\?\ form of `path` (relative or full, with "/" or "\"), made full by
// GetFullPathNameW, in `extended`, a buffer of `size` characters; its length, or 0 when
// the system cannot make it full or it does not fit (extended_path_windows.cpp).
std::size_t extendedPathOf(const wchar_t* path, wchar_t* extended, std::size_t size);
#endif
