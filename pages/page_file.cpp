/*
 * Gathers bytes in the buffer and flushes only when more arrive at a full one, so the last piece
 * waits for commit().
 */
#include "pages/page_file.h"

#include <cstring>

bool PageReplacement::write(const char* bytes, std::size_t count) {
    while (count > 0) {
        if (kept == sizeof buffer && !flush()) return false;
        std::size_t taken = count < sizeof buffer - kept ? count : sizeof buffer - kept;
        std::memcpy(buffer + kept, bytes, taken);
        kept += taken;
        bytes += taken;
        count -= taken;
    }
    return true;
}
