/* pages_floor <records> whole|plain: the least that writing the companion's files costs on
   Windows, for tools/bench.sh. It writes the files of <records> (pages_floor.h) with
   nothing but the calls they need: CreateDirectory for each folder, and for each file
     whole  its bytes into a temporary file beside it, created new, in one WriteFile,
            CloseHandle, then MoveFileEx onto the file, replacing it;
     plain  CreateFile (created or emptied), one WriteFile, CloseHandle.
   Everything else (reading the records, forming the temporary names) comes first, and
   the time it took is printed, in microseconds, for the benchmark to take off. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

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

/* The temporary file of `path`: ".<name>.tmp" in the same folder. */
static char* temporaryOf(const char* path) {
    const char* slash = strrchr(path, '\\');
    size_t folder = slash ? (size_t)(slash - path) + 1 : 0;
    char* name = malloc(strlen(path) + sizeof "..tmp");
    if (!name) return NULL;
    memcpy(name, path, folder);
    sprintf(name + folder, ".%s.tmp", path + folder);
    return name;
}

int main(int argc, char** argv) {
    double start = nowMicroseconds(), prepared;
    size_t size = 0, at = 0, count = 0, capacity = 1024, index;
    struct FloorRecord* records = malloc(capacity * sizeof *records);
    char** temporaries;
    char* bytes;
    int whole;
    if (argc != 3 || (strcmp(argv[2], "whole") != 0 && strcmp(argv[2], "plain") != 0)) {
        fprintf(stderr, "usage: pages_floor <records> whole|plain\n");
        return 2;
    }
    whole = strcmp(argv[2], "whole") == 0;
    bytes = readAll(argv[1], &size);
    if (!bytes || !records) {
        fprintf(stderr, "pages_floor: cannot read %s\n", argv[1]);
        return 1;
    }
    while (at < size) {
        if (count == capacity) records = realloc(records, (capacity *= 2) * sizeof *records);
        if (!records || !nextFloorRecord(bytes, size, &at, &records[count])) {
            fprintf(stderr, "pages_floor: %s is cut short\n", argv[1]);
            return 1;
        }
        ++count;
    }
    temporaries = calloc(count, sizeof *temporaries);
    for (index = 0; whole && temporaries && index < count; ++index)
        if (records[index].kind == 'F' && !(temporaries[index] = temporaryOf(records[index].path)))
            return 1;
    prepared = nowMicroseconds();

    for (index = 0; index < count; ++index) {
        const struct FloorRecord* record = &records[index];
        const char* target = whole ? temporaries[index] : record->path;
        HANDLE file;
        DWORD written;
        BOOL done;
        if (record->kind == 'D') {
            if (!CreateDirectoryA(record->path, NULL)) break;
            continue;
        }
        file = CreateFileA(target, GENERIC_WRITE, FILE_SHARE_READ, NULL,
                           whole ? CREATE_NEW : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
        if (file == INVALID_HANDLE_VALUE) break;
        done = WriteFile(file, record->bytes, (DWORD)record->size, &written, NULL) &&
               written == record->size;
        if (!CloseHandle(file) || !done) break;
        if (whole && !MoveFileExA(target, record->path, MOVEFILE_REPLACE_EXISTING)) break;
    }
    if (index < count) {
        fprintf(stderr, "pages_floor: %s: error %lu\n", records[index].path, GetLastError());
        return 1;
    }
    printf("%.0f\n", prepared - start);
    return 0;
}
