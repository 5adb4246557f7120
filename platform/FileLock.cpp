#include "platform/FileLock.h"

#include "platform/ReplaceFile.h"

#include <cerrno>
#include <filesystem>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

CFileLock::CFileLock(const std::string& lockPath)
{
    const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    int result = 0;
    do {
        result = flock(fd, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        close(fd);
        return;
    }
    fd_ = fd;
}

CFileLock::~CFileLock()
{
    if (fd_ >= 0)
        close(fd_);
}

CFileWriterLock::CFileWriterLock(const std::string& path) : target_(ResolveFileLinks(path))
{
    std::error_code error;
    targetIsFolder_ = !target_.empty() && std::filesystem::is_directory(target_, error);
    // A folder is never replaced by a file: no writer gets a turn, and no lock file is left beside it.
    if (!target_.empty() && !targetIsFolder_)
        lock_ = std::make_unique<CFileLock>(target_ + ".lock");
}
