/* pages_floor <records> new|existing|plain: the least that writing the companion's files
   costs natively, for tools/bench.sh. It writes the files of <records> (pages_floor.h), as
   the program would write them, with nothing but the system calls they need:
     new       a minimal safe writer into a new folder: a mkdir for each folder; for each
               file its temporary file beside it (".monthwright-<process id>.tmp")
               created exclusively, its bytes in one write, the close, the rename onto the
               file: 4 calls a file;
     existing  the same over the tree already there (each mkdir finds its folder), and
               before each file one check that it may be written (access);
     plain     for each file, open (created or emptied), one write, close.
   Everything else (reading the records, forming the temporary names) comes first, and
   the time it took is printed, in microseconds, for the benchmark to take off. */
#define _POSIX_C_SOURCE 200809L
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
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

/* The temporary file of `path`, in the same folder. */
static char* temporaryOf(const char* path, long process) {
    const char* slash = strrchr(path, '/');
    size_t folder = slash ? (size_t)(slash - path) + 1 : 0;
    char* name = malloc(folder + sizeof ".monthwright-4294967295.tmp");
    if (!name) return NULL;
    memcpy(name, path, folder);
    sprintf(name + folder, ".monthwright-%ld.tmp", process);
    return name;
}

static int replace(const char* temporary, const struct FloorRecord* record) {
    int file = open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file < 0) return 0;
    if (!writeAll(file, record->bytes, record->size)) {
        close(file);
        return 0;
    }
    return close(file) == 0 && rename(temporary, record->path) == 0;
}

int main(int argc, char** argv) {
    double start = nowMicroseconds(), prepared;
    size_t count, index;
    char** temporaries;
    long process;
    int mode, status;
    struct FloorRecord* records = floorRecordsOf(argc, argv, readAll, &mode, &count, &status);
    if (!records) return status;
    temporaries = calloc(count, sizeof *temporaries);
    process = (long)getpid();
    for (index = 0; mode != kFloorPlain && temporaries && index < count; ++index)
        if (records[index].kind == 'F' &&
            !(temporaries[index] = temporaryOf(records[index].path, process)))
            return 1;
    prepared = nowMicroseconds();

    for (index = 0; index < count; ++index) {
        const struct FloorRecord* record = &records[index];
        int file;
        if (record->kind == 'D') {
            if (mkdir(record->path, 0777) != 0 && (mode != kFloorExisting || errno != EEXIST))
                break;
            continue;
        }
        if (mode == kFloorExisting && access(record->path, W_OK) != 0) break;
        if (mode != kFloorPlain) {
            if (!replace(temporaries[index], record)) break;
            continue;
        }
        file = open(record->path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (file < 0 || !writeAll(file, record->bytes, record->size) || close(file) != 0) break;
    }
    if (index < count) {
        perror(records[index].path);
        return 1;
    }
    printf("%.0f\n", prepared - start);
    return 0;
}
