#pragma once

#include <string>

// An advisory lock on a lock file, held while the object lives. It excludes other holders of the same lock
// file in this process (each holder opens the file on its own) and in other processes.
class CFileLock {
public:
    // Creates the lock file (for its owner only) when it is missing and waits for the lock.
    explicit CFileLock(const std::string& lockPath);
    ~CFileLock();
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;

    // False when the lock file could not be opened or locked.
    bool Locked() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};
