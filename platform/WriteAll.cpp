/*
 * Loops over write(2) until every byte is out or a failure other than EINTR occurs.
 */
#include "platform/WriteAll.h"

#include <cerrno>
#include <unistd.h>

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // A partial write drops only the bytes written, and the loop sends the rest.
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}
