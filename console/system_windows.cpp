#include "console/system.h"

#include <windows.h>

#include <shellapi.h>

#include "pages/folder_rules.h"

namespace {

std::string utf8Of(const wchar_t* text, int length) {
    int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string bytes(size > 0 ? size : 0, '\0');
    if (size > 0) WideCharToMultiByte(CP_UTF8, 0, text, length, &bytes[0], size, nullptr, nullptr);
    return bytes;
}

std::wstring wideOf(const std::string& text, UINT from) {
    int length = static_cast<int>(text.size());
    int size = MultiByteToWideChar(from, 0, text.data(), length, nullptr, 0);
    std::wstring wide(size > 0 ? size : 0, L'\0');
    if (size > 0) MultiByteToWideChar(from, 0, text.data(), length, &wide[0], size);
    return wide;
}

bool isSeparator(wchar_t character) { return character == L'\\' || character == L'/'; }

bool isFolder(const std::wstring& path) {
    DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The folder that holds `path`; empty when there is none to make first.
std::wstring parentOf(const std::wstring& path) {
    std::size_t end = path.size();
    while (end > 0 && isSeparator(path[end - 1]))
        --end;
    while (end > 0 && !isSeparator(path[end - 1]))
        --end;
    while (end > 0 && isSeparator(path[end - 1]))
        --end;
    return path.substr(0, end);
}

// Made on the wide text: in a double-byte code page a character's second byte may be the
// byte of the backslash, so the ANSI text cannot be split at its backslashes.
bool makeFolder(const std::wstring& folder, std::wstring& failed, DWORD& error) {
    failed = folder;
    if (CreateDirectoryW(folder.c_str(), nullptr)) return true;
    error = GetLastError();
    if (isFolder(folder)) return true;
    if (error != ERROR_PATH_NOT_FOUND) return false;
    std::wstring parent = parentOf(folder);
    if (parent.empty() || !makeFolder(parent, failed, error)) return false;
    failed = folder;
    if (CreateDirectoryW(folder.c_str(), nullptr)) return true;
    error = GetLastError();
    return isFolder(folder);
}

// A console shows wide text as it is; to a file or a pipe the bytes are UTF-8 with CR LF.
void writeTo(DWORD which, const std::string& text) {
    HANDLE output = GetStdHandle(which);
    DWORD mode;
    DWORD written;
    if (GetConsoleMode(output, &mode)) {
        std::wstring wide = wideOf(text, CP_UTF8);
        WriteConsoleW(output, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        return;
    }
    std::string bytes;
    for (char character : text) {
        if (character == '\n') bytes += '\r';
        bytes += character;
    }
    WriteFile(output, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

} // namespace

// Read wide, since the 8-bit arguments have already lost what the ANSI code page cannot
// hold. CommandLineToArgvW splits the command line by the rules every program uses.
std::vector<ArgumentText> programArguments(int, char**) {
    std::vector<ArgumentText> arguments;
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!words) return arguments;
    for (int index = 1; index < count; ++index)
        arguments.emplace_back(words[index]);
    LocalFree(words);
    return arguments;
}

std::string shownText(const ArgumentText& text) {
    return utf8Of(text.data(), static_cast<int>(text.size()));
}

std::string shownPath(const std::string& writerPath) {
    return shownText(wideOf(writerPath, CP_ACP));
}

ArgumentText folderOf(const ArgumentText& given) {
    ArgumentText folder = given;
    folder.resize(trimTrailingSpace(&folder[0], folder.size()));
    return folder;
}

ArgumentText yearFolderOf(const ArgumentText& folder, std::int32_t year) {
    std::wstring name = std::to_wstring(year);
    if (folder.empty()) return name;
    return isSeparator(folder.back()) ? folder + name : folder + L'\\' + name;
}

DirectoryVerdict pageDirectoryOf(const ArgumentText& folder, std::string& directory) {
    directory.clear();
    if (folder.empty()) return DirectoryVerdict::kUsable;
    char converted[kDirectoryMax + 1];
    DirectoryVerdict verdict = writerDirectoryOf(folder.c_str(), folder.size(), converted);
    if (verdict == DirectoryVerdict::kUsable) directory = converted;
    return verdict;
}

unsigned codePage() { return GetACP(); }

bool makeFolders(const ArgumentText& folder, ArgumentText& failed, unsigned long& error) {
    if (folder.empty()) return true;
    DWORD code = 0;
    bool made = makeFolder(folder, failed, code);
    error = code;
    return made;
}

std::string systemErrorText(unsigned long error) {
    wchar_t* text = nullptr;
    DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                      FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // The system's texts end with CR LF.
    while (length > 0 &&
           (text[length - 1] == L'\r' || text[length - 1] == L'\n' || text[length - 1] == L' '))
        --length;
    std::string described =
        length > 0 ? utf8Of(text, static_cast<int>(length)) : "error " + std::to_string(error);
    LocalFree(text);
    return described;
}

bool errorOutputIsTerminal() {
    DWORD mode;
    return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

void writeOutput(const std::string& text) { writeTo(STD_OUTPUT_HANDLE, text); }
void writeError(const std::string& text) { writeTo(STD_ERROR_HANDLE, text); }
