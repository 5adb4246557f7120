#pragma once

#include <memory>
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

// The turn of one writer of a file that is read, changed and replaced whole: the lock of "<file>.lock" beside
// the file that the path leads to once its symbolic links are followed, so writers through a link and through
// its target take turns too. A writer reads the file under the lock, then replaces it, and loses no other
// writer's change.
class CFileWriterLock {
public:
    explicit CFileWriterLock(const std::string& path);

    // False when the links cannot be followed, when they lead to a folder or when the lock file cannot be made.
    bool Locked() const { return lock_ && lock_->Locked(); }
    // The path leads to a folder, which gets no lock.
    bool TargetIsFolder() const { return targetIsFolder_; }
    // The file to read and replace.
    const std::string& Target() const { return target_; }

private:
    std::string target_;
    bool targetIsFolder_ = false;
    std::unique_ptr<CFileLock> lock_;
};
