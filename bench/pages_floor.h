/* What the floors of the companion benchmark read: the files of a run, in the order the
   program writes them, prepared by companion_bench. A record is a kind byte ('D' a folder
   to make, 'F' a file to write), the path's length (4 bytes, little-endian) and the path,
   then, for a file, its length and its bytes. Paths are the program's own. */
#ifndef MONTHWRIGHT_PAGES_FLOOR_H
#define MONTHWRIGHT_PAGES_FLOOR_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

struct FloorRecord {
    char kind;
    const char* path; /* terminated */
    const char* bytes;
    size_t size;
};

/* The record at `*at` of the `size` bytes at `records`, its path terminated in place; moves
   `*at` past it. 0 at the end, or for records cut short. */
static int nextFloorRecord(char* records, size_t size, size_t* at, struct FloorRecord* record) {
    uint32_t length;
    if (*at + 5 > size) return 0;
    record->kind = records[*at];
    length = (uint32_t)(unsigned char)records[*at + 1] |
             (uint32_t)(unsigned char)records[*at + 2] << 8 |
             (uint32_t)(unsigned char)records[*at + 3] << 16 |
             (uint32_t)(unsigned char)records[*at + 4] << 24;
    *at += 5;
    if (length >= size - *at) return 0;
    record->path = records + *at;
    *at += length;
    record->bytes = NULL;
    record->size = 0;
    if (record->kind == 'F') {
        if (*at + 4 > size) return 0;
        record->size = (uint32_t)(unsigned char)records[*at] |
                       (uint32_t)(unsigned char)records[*at + 1] << 8 |
                       (uint32_t)(unsigned char)records[*at + 2] << 16 |
                       (uint32_t)(unsigned char)records[*at + 3] << 24;
        /* The terminator goes where the size was: the size is read. */
        records[*at] = '\0';
        *at += 4;
        if (record->size > size - *at) return 0;
        record->bytes = records + *at;
        *at += record->size;
    } else {
        if (*at >= size) return 0;
        /* A folder's record is followed by one byte of room for its terminator. */
        records[*at] = '\0';
        *at += 1;
    }
    return 1;
}

/* What a floor writes like (pages_floor_posix.c, pages_floor_windows.c). */
enum { kFloorNew, kFloorExisting, kFloorPlain };

/* The floor's command line, `<records> new|existing|plain`, and the records of the file it
   names, read by the floor's own `readAll`: sets `*mode` and `*count`. NULL after saying
   why, with the status to end with in `*status`. */
static struct FloorRecord* floorRecordsOf(int argc, char** argv,
                                          char* (*readAll)(const char*, size_t*), int* mode,
                                          size_t* count, int* status) {
    size_t size = 0, at = 0, capacity = 1024;
    struct FloorRecord* records = malloc(capacity * sizeof *records);
    char* bytes;
    *count = 0;
    *status = 1;
    *mode = argc != 3                          ? -1
            : strcmp(argv[2], "new") == 0      ? kFloorNew
            : strcmp(argv[2], "existing") == 0 ? kFloorExisting
            : strcmp(argv[2], "plain") == 0    ? kFloorPlain
                                               : -1;
    if (*mode < 0) {
        fprintf(stderr, "usage: pages_floor <records> new|existing|plain\n");
        *status = 2;
        return NULL;
    }
    bytes = readAll(argv[1], &size);
    if (!bytes || !records) {
        fprintf(stderr, "pages_floor: cannot read %s\n", argv[1]);
        return NULL;
    }
    while (at < size) {
        if (*count == capacity) records = realloc(records, (capacity *= 2) * sizeof *records);
        if (!records || !nextFloorRecord(bytes, size, &at, &records[*count])) {
            fprintf(stderr, "pages_floor: %s is cut short\n", argv[1]);
            return NULL;
        }
        ++*count;
    }
    return records;
}

#endif
