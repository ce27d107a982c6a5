/* pages_floor <records> whole|plain: the least that writing the companion's files costs
   natively, for tools/bench.sh. It writes the files of <records> (pages_floor.h), as the
   program would write them, with nothing but the system calls they need: a mkdir for each
   folder, and for each file
     whole  the file's bytes into a temporary file beside it, created exclusively, in one
            write, closed, then renamed onto the file (a page is replaced, never emptied);
     plain  open (created or emptied), one write, close.
   Everything else (reading the records, forming the temporary names) comes first, and
   the time it took is printed, in microseconds, for the benchmark to take off. */
#define _POSIX_C_SOURCE 200809L
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "bench/pages_floor.h"

static double nowMicroseconds(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec * 1e6 + (double)now.tv_nsec / 1e3;
}

static char* readAll(const char* path, size_t* size) {
    struct stat about;
    char* bytes;
    size_t done = 0;
    int file = open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0 || fstat(file, &about) != 0) return NULL;
    *size = (size_t)about.st_size;
    bytes = malloc(*size + 1);
    while (bytes && done < *size) {
        ssize_t got = read(file, bytes + done, *size - done);
        if (got <= 0) return NULL;
        done += (size_t)got;
    }
    close(file);
    return bytes;
}

static int writeAll(int file, const char* bytes, size_t size) {
    while (size > 0) {
        ssize_t done = write(file, bytes, size);
        if (done <= 0) return 0;
        bytes += done;
        size -= (size_t)done;
    }
    return 1;
}

/* The temporary file of `path`: ".<name>.tmp" in the same folder. */
static char* temporaryOf(const char* path) {
    const char* slash = strrchr(path, '/');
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
        int file;
        if (record->kind == 'D') {
            if (mkdir(record->path, 0777) != 0) break;
            continue;
        }
        file = whole ? open(target, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)
                     : open(target, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (file < 0 || !writeAll(file, record->bytes, record->size) || close(file) != 0) break;
        if (whole && rename(target, record->path) != 0) break;
    }
    if (index < count) {
        perror(records[index].path);
        return 1;
    }
    printf("%.0f\n", prepared - start);
    return 0;
}
