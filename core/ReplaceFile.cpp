/*
 * Replaces a file's contents by writing a fresh temporary file beside it, syncing it and renaming
 * it over the target, so readers see either the old or the new contents whole.
 */
#include "core/ReplaceFile.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

std::string TemporaryPathFor(const std::string& path)
{
    static std::atomic<unsigned> counter{0};
    // The process id and a per-process counter keep concurrent temporaries apart; O_EXCL below
    // refuses any name already taken.
    return path + ".tmp" + std::to_string(getpid()) + "_" + std::to_string(counter++);
}

} // namespace

bool ReplaceFile(const std::string& path, std::string_view bytes)
{
    const std::string temporary = TemporaryPathFor(path);
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    struct stat existing {};
    // A new target gets 0666 less the umask; an existing one keeps its permission bits.
    bool ok = stat(path.c_str(), &existing) != 0 || fchmod(fd, existing.st_mode & 07777) == 0;
    ok = ok && WriteAll(fd, bytes) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    ok = ok && rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok)
        unlink(temporary.c_str());
    return ok;
}
