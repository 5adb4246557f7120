/*
 * Reads a file whole. A missing file gives empty text, and any other failure to open or read gives
 * nothing.
 */
#include "platform/FileBytes.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

std::optional<std::string> ReadWholeFile(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? std::optional<std::string>(std::string()) : std::nullopt;
    std::string bytes;
    char buffer[4096];
    ssize_t count = 0;
    // Loops to the end of the file and retries a read that a signal interrupted; any other error
    // leaves count negative.
    while ((count = read(fd, buffer, sizeof(buffer))) != 0) {
        if (count > 0)
            bytes.append(buffer, static_cast<size_t>(count));
        else if (errno != EINTR)
            break;
    }
    close(fd);
    if (count < 0)
        return std::nullopt;
    return bytes;
}
