// The \\?\ form that every file call of the writer and of monthwright-pages takes on
// Windows: from a full path natively and under Wine, and from any path under Wine.
#include "pages/extended_path.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

std::string shown(const std::wstring& text) {
    std::string ascii;
    for (wchar_t character : text)
        ascii += character < 0x80 ? static_cast<char>(character) : '?';
    return ascii.size() > 60 ? ascii.substr(0, 60) + "... (" + std::to_string(text.size()) + ")"
                             : ascii;
}

TEST(ExtendedForm, PutsThePrefixBeforeAFullPath) {
    struct Case {
        std::wstring full;
        std::wstring extended;
    };
    const Case cases[] = {
        {L"C:\\Pages", L"\\\\?\\C:\\Pages"},
        {L"C:\\", L"\\\\?\\C:\\"},
        {L"z:\\a b\\\u00E9t\u00E9\\\u8868\\", L"\\\\?\\z:\\a b\\\u00E9t\u00E9\\\u8868\\"},
        {L"\\\\server\\share\\Pages", L"\\\\?\\UNC\\server\\share\\Pages"},
        {L"\\\\server\\share", L"\\\\?\\UNC\\server\\share"},
        // Already in the \\?\ form, or a device's.
        {L"\\\\?\\C:\\Pages", L"\\\\?\\C:\\Pages"},
        {L"\\\\?\\UNC\\server\\share", L"\\\\?\\UNC\\server\\share"},
        {L"\\\\.\\pipe\\name", L"\\\\.\\pipe\\name"},
    };
    for (const Case& c : cases) {
        std::vector<wchar_t> buffer(c.full.begin(), c.full.end());
        buffer.resize(c.full.size() + 16, L'#');
        std::size_t length = toExtendedForm(buffer.data(), c.full.size(), buffer.size());
        EXPECT_EQ(length, c.extended.size()) << shown(c.full);
        EXPECT_TRUE(std::wstring(buffer.data()) == c.extended) << shown(buffer.data());
    }
}

// 32,767 characters with the prefix, and room for its terminator in the buffer; otherwise
// refused, the buffer as it was.
TEST(ExtendedForm, TakesUpTo32767CharactersWithThePrefix) {
    struct Case {
        std::wstring start;     // of the full path, which is then filled up with 'd'
        std::size_t fullLength; // the full path's length
        std::size_t bufferSize; // in characters
        std::size_t extended;   // the length of its \\?\ form; 0: refused
    };
    const Case cases[] = {
        {L"C:\\", 32763, 32768, 32767},
        {L"C:\\", 32764, 32768, 0},
        {L"C:\\", 32763, 40000, 32767},
        {L"C:\\", 32764, 40000, 0},
        {L"C:\\", 300, 305, 304},
        {L"C:\\", 300, 304, 0},
        {L"\\\\server\\share\\", 32761, 32768, 32767},
        {L"\\\\server\\share\\", 32762, 32768, 0},
        {L"\\\\server\\share\\", 300, 306, 0},
        {L"\\\\server\\share\\", 300, 307, 306},
        {L"\\\\?\\C:\\", 32767, 32768, 32767},
        {L"\\\\?\\C:\\", 32768, 32769, 0},
        {L"\\\\?\\C:\\", 300, 300, 0},
    };
    for (const Case& c : cases) {
        std::wstring full = c.start + std::wstring(c.fullLength - c.start.size(), L'd');
        std::vector<wchar_t> buffer(full.begin(), full.end());
        buffer.resize(c.bufferSize > full.size() ? c.bufferSize : full.size() + 1, L'#');
        buffer[full.size()] = L'\0';
        std::size_t length = toExtendedForm(buffer.data(), full.size(), c.bufferSize);
        EXPECT_EQ(length, c.extended) << shown(full) << " in " << c.bufferSize;
        if (c.extended == 0) {
            EXPECT_TRUE(std::wstring(buffer.data()) == full) << "changed: " << shown(full);
        } else {
            EXPECT_EQ(std::wstring(buffer.data()).size(), c.extended);
        }
    }
}

#ifdef _WIN32
// What the system makes full, relative to the current folder, then in the \\?\ form.
TEST(ExtendedPath, IsTheFullPathWithThePrefix) {
    wchar_t current[MAX_PATH];
    DWORD length = GetCurrentDirectoryW(MAX_PATH, current);
    ASSERT_GT(length, 0u);
    std::wstring here(current, length);
    if (here.back() != L'\\') here += L'\\';
    std::wstring drive = here.substr(0, 2);
    const std::wstring deep(400, L'd');
    struct Case {
        std::wstring path;
        std::wstring extended;
    };
    const Case cases[] = {
        {L"pages\\2024\\0.htm", L"\\\\?\\" + here + L"pages\\2024\\0.htm"},
        {L"pages/2024/", L"\\\\?\\" + here + L"pages\\2024\\"},
        {L"a\\.\\b\\..\\c", L"\\\\?\\" + here + L"a\\c"},
        {drive + L"/x/./y", L"\\\\?\\" + drive + L"\\x\\y"},
        {deep + L"\\" + deep + L"\\11.htm", L"\\\\?\\" + here + deep + L"\\" + deep + L"\\11.htm"},
        {L"\\\\server\\share\\x", L"\\\\?\\UNC\\server\\share\\x"},
        {L"\\\\?\\C:\\a\\b", L"\\\\?\\C:\\a\\b"},
    };
    for (const Case& c : cases) {
        std::vector<wchar_t> extended(kExtendedPathMax + 1);
        std::size_t made = extendedPathOf(c.path.c_str(), extended.data(), extended.size());
        EXPECT_EQ(made, c.extended.size()) << shown(c.path);
        EXPECT_TRUE(std::wstring(extended.data()) == c.extended)
            << shown(c.path) << " gave " << shown(extended.data());
    }
    std::vector<wchar_t> small(here.size() + 10);
    EXPECT_EQ(extendedPathOf(deep.c_str(), small.data(), small.size()), 0u);
}
#endif

} // namespace
