/* pages_floor <records> new|existing|plain: the least that writing the companion's files
   costs on Windows, for tools/bench.sh. It writes the files of <records> (pages_floor.h)
   with nothing but the calls they need, on the full wide paths with the \\?\ prefix that
   the program uses:
     new       a minimal safe writer into a new folder: CreateDirectory for each folder;
               for each file its temporary file beside it (".monthwright-<process id>.tmp")
               created new, its bytes in one WriteFile, CloseHandle, MoveFileEx onto the
               file;
     existing  the same over the tree already there (each CreateDirectory finds its
               folder), and before each file one check that it may be written (its
               attributes, for the read-only one);
     plain     for each file, CreateFile (created or emptied), one WriteFile, CloseHandle.
   Everything else (reading the records, forming the paths) comes first, and the time it
   took is printed, in microseconds, for the benchmark to take off. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#include <windows.h>

#include "bench/pages_floor.h"

static double nowMicroseconds(void) {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return (double)now.QuadPart * 1e6 / (double)frequency.QuadPart;
}

static char* readAll(const char* path, size_t* size) {
    char* bytes;
    DWORD got;
    size_t done = 0;
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE) return NULL;
    *size = GetFileSize(file, NULL);
    bytes = malloc(*size + 1);
    while (bytes && done < *size) {
        if (!ReadFile(file, bytes + done, (DWORD)(*size - done), &got, NULL) || got == 0)
            return NULL;
        done += got;
    }
    CloseHandle(file);
    return bytes;
}

/* The full wide path of `path`, with the \\?\ prefix, followed by `suffix`. */
static wchar_t* longPathOf(const char* path, const wchar_t* suffix) {
    wchar_t wide[MAX_PATH * 4], full[MAX_PATH * 4];
    wchar_t* whole;
    DWORD length;
    if (!MultiByteToWideChar(CP_ACP, 0, path, -1, wide, MAX_PATH * 4)) return NULL;
    length = GetFullPathNameW(wide, MAX_PATH * 4, full, NULL);
    if (length == 0 || length >= MAX_PATH * 4) return NULL;
    whole = malloc((length + wcslen(suffix) + 5) * sizeof *whole);
    if (whole) swprintf(whole, length + wcslen(suffix) + 5, L"\\\\?\\%ls%ls", full, suffix);
    return whole;
}

/* The temporary file of `page`, in the same folder. */
static wchar_t* temporaryOf(const wchar_t* page) {
    const wchar_t* slash = wcsrchr(page, L'\\');
    size_t folder = (size_t)(slash - page) + 1;
    wchar_t* name = malloc((folder + 32) * sizeof *name);
    if (!name) return NULL;
    wmemcpy(name, page, folder);
    swprintf(name + folder, 32, L".monthwright-%lu.tmp", GetCurrentProcessId());
    return name;
}

static int replace(const wchar_t* page, const wchar_t* temporary,
                   const struct FloorRecord* record) {
    DWORD written;
    BOOL done;
    HANDLE file = CreateFileW(temporary, GENERIC_WRITE, FILE_SHARE_READ, NULL, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) return 0;
    done = WriteFile(file, record->bytes, (DWORD)record->size, &written, NULL) &&
           written == record->size;
    return CloseHandle(file) && done && MoveFileExW(temporary, page, MOVEFILE_REPLACE_EXISTING);
}

int main(int argc, char** argv) {
    double start = nowMicroseconds(), prepared;
    size_t count, index;
    wchar_t **paths, **temporaries;
    int mode, status;
    struct FloorRecord* records = floorRecordsOf(argc, argv, readAll, &mode, &count, &status);
    if (!records) return status;
    paths = calloc(count, sizeof *paths);
    temporaries = calloc(count, sizeof *temporaries);
    for (index = 0; mode != kFloorPlain && paths && temporaries && index < count; ++index) {
        int file = records[index].kind == 'F';
        paths[index] = longPathOf(records[index].path, L"");
        if (!paths[index] || (file && !(temporaries[index] = temporaryOf(paths[index])))) return 1;
    }
    prepared = nowMicroseconds();

    for (index = 0; index < count; ++index) {
        const struct FloorRecord* record = &records[index];
        HANDLE file;
        DWORD written, attributes;
        BOOL done;
        if (record->kind == 'D') {
            if (mode == kFloorPlain
                    ? !CreateDirectoryA(record->path, NULL)
                    : !CreateDirectoryW(paths[index], NULL) &&
                          (mode != kFloorExisting || GetLastError() != ERROR_ALREADY_EXISTS))
                break;
            continue;
        }
        if (mode == kFloorExisting) {
            attributes = GetFileAttributesW(paths[index]);
            if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY))
                break;
        }
        if (mode != kFloorPlain) {
            if (!replace(paths[index], temporaries[index], record)) break;
            continue;
        }
        file = CreateFileA(record->path, GENERIC_WRITE, FILE_SHARE_READ, NULL, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, NULL);
        if (file == INVALID_HANDLE_VALUE) break;
        done = WriteFile(file, record->bytes, (DWORD)record->size, &written, NULL) &&
               written == record->size;
        if (!CloseHandle(file) || !done) break;
    }
    if (index < count) {
        fprintf(stderr, "pages_floor: %s: error %lu\n", records[index].path, GetLastError());
        return 1;
    }
    printf("%.0f\n", prepared - start);
    return 0;
}
