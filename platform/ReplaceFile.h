#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

// Every file the program writes is replaced in one step: the bytes go into a temporary file in the target's
// folder, which is synced and renamed over the target, and then the folder is synced, so a reader or a power
// cut finds either the old or the new file. A symbolic link is followed and its target replaced; an existing
// file keeps its mode; a file that nobody may write is refused and left as it is; a new file gets the mode
// asked for, less the umask.

inline constexpr mode_t kSharedFileMode = 0666;
// For a new file that holds a secret (Config.INI holds the administrator's password hash).
inline constexpr mode_t kSecretFileMode = 0600;

inline constexpr size_t kReplacePathCapacity = 4096;

// A replacement for a writer that writes as it goes. It allocates nothing, so a signal handler may use it.
// A replacement that is not committed removes its temporary file.
class CFileReplacement {
public:
    CFileReplacement(const char* path, mode_t newFileMode);
    ~CFileReplacement();
    CFileReplacement(const CFileReplacement&) = delete;
    CFileReplacement& operator=(const CFileReplacement&) = delete;

    // The temporary file; -1 when the target was refused or the file could not be made.
    int Fd() const { return fd_; }
    // Syncs and closes the file, renames it over the target and syncs the folder; false when the file is
    // not in place.
    bool Commit();

private:
    char target_[kReplacePathCapacity] = {};
    char temporary_[kReplacePathCapacity] = {};
    int fd_ = -1;
};

bool ReplaceFile(const std::string& path, std::string_view bytes, mode_t newFileMode = kSharedFileMode);

// Moves a finished file to a name that must still be free, and syncs the folder. It never replaces a file that
// another process put there in the meantime: then the answer is false with errno EEXIST and the file stays
// where it was.
bool MoveFileNoReplace(const std::string& from, const std::string& to);

// The file that the path names once its symbolic links are followed: the path itself when it is no link or
// names nothing yet. Empty when the links go round or a step cannot be read.
std::string ResolveFileLinks(const std::string& path);
