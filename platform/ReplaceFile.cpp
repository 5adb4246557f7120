#include "platform/ReplaceFile.h"

#include "platform/WriteAll.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kMaxLinks = 40;
constexpr int kMaxNameAttempts = 100;

// A path in a fixed buffer: nothing here may allocate.
class PathText {
public:
    PathText(char* buffer, size_t capacity) : buffer_(buffer), capacity_(capacity) { buffer_[0] = '\0'; }

    bool Append(const char* text, size_t length)
    {
        if (!ok_ || length_ + length >= capacity_)
            return ok_ = false;
        std::memcpy(buffer_ + length_, text, length);
        length_ += length;
        buffer_[length_] = '\0';
        return true;
    }
    bool Append(const char* text) { return Append(text, std::strlen(text)); }
    bool AppendNumber(unsigned long value)
    {
        char digits[24];
        size_t count = 0;
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        for (; count > 0; --count)
            Append(&digits[count - 1], 1);
        return ok_;
    }
    // Keeps the folder part with its '/'; nothing when there is no '/'.
    void CutToFolder()
    {
        const char* slash = std::strrchr(buffer_, '/');
        length_ = slash ? static_cast<size_t>(slash - buffer_) + 1 : 0;
        buffer_[length_] = '\0';
    }
    void Clear()
    {
        length_ = 0;
        buffer_[0] = '\0';
        ok_ = true;
    }
    bool Ok() const { return ok_; }

private:
    char* buffer_;
    size_t capacity_;
    size_t length_ = 0;
    bool ok_ = true;
};

// Follows the links of path into out; false when they go round, do not fit or cannot be read.
bool ResolveLinks(const char* path, char* out, size_t capacity)
{
    PathText resolved(out, capacity);
    if (!resolved.Append(path))
        return false;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        char link[kReplacePathCapacity];
        const ssize_t length = readlink(out, link, sizeof(link));
        if (length < 0)
            return errno == EINVAL || errno == ENOENT;
        if (static_cast<size_t>(length) >= sizeof(link))
            return false;
        // A relative link is read from the folder of the link.
        if (link[0] == '/')
            resolved.Clear();
        else
            resolved.CutToFolder();
        if (!resolved.Append(link, static_cast<size_t>(length)))
            return false;
    }
    return false;
}

// An existing target must be a regular file that may be written; its mode goes to the replacement.
bool CheckTarget(const char* target, bool& exists, mode_t& mode)
{
    struct stat status {};
    if (stat(target, &status) != 0) {
        exists = false;
        return errno == ENOENT;
    }
    exists = true;
    mode = status.st_mode & 07777;
    return S_ISREG(status.st_mode) && (mode & 0222) != 0 && faccessat(AT_FDCWD, target, W_OK, AT_EACCESS) == 0;
}

void SyncFolderOf(const char* target)
{
    char folder[kReplacePathCapacity];
    PathText text(folder, sizeof(folder));
    text.Append(target);
    text.CutToFolder();
    if (folder[0] == '\0')
        text.Append(".");
    const int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

} // namespace

CFileReplacement::CFileReplacement(const char* path, mode_t newFileMode)
{
    bool exists = false;
    mode_t mode = 0;
    if (!ResolveLinks(path, target_, sizeof(target_)) || !CheckTarget(target_, exists, mode))
        return;
    static std::atomic<unsigned long> counter{0};
    PathText temporary(temporary_, sizeof(temporary_));
    for (int attempt = 0; attempt < kMaxNameAttempts && fd_ < 0; ++attempt) {
        temporary.Clear();
        temporary.Append(target_);
        temporary.Append(".tmp");
        temporary.AppendNumber(static_cast<unsigned long>(getpid()));
        temporary.Append("_");
        temporary.AppendNumber(counter++);
        if (!temporary.Ok())
            break;
        fd_ = open(temporary_, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : newFileMode);
        if (fd_ < 0 && errno != EEXIST)
            break;
    }
    if (fd_ >= 0 && exists && fchmod(fd_, mode) != 0) {
        close(fd_);
        fd_ = -1;
        unlink(temporary_);
    }
    if (fd_ < 0)
        temporary_[0] = '\0';
}

CFileReplacement::~CFileReplacement()
{
    if (fd_ >= 0)
        close(fd_);
    if (temporary_[0] != '\0')
        unlink(temporary_);
}

bool CFileReplacement::Commit()
{
    if (fd_ < 0)
        return false;
    bool ok = fsync(fd_) == 0;
    ok = close(fd_) == 0 && ok;
    fd_ = -1;
    if (!ok || rename(temporary_, target_) != 0)
        return false;
    temporary_[0] = '\0';
    // The rename itself lives in the folder; without this sync a power cut may undo it.
    SyncFolderOf(target_);
    return true;
}

bool ReplaceFile(const std::string& path, std::string_view bytes, mode_t newFileMode)
{
    CFileReplacement file(path.c_str(), newFileMode);
    return file.Fd() >= 0 && WriteAll(file.Fd(), bytes) && file.Commit();
}

bool MoveFileNoReplace(const std::string& from, const std::string& to)
{
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
        // File systems without the flag: a hard link fails in the same way on a name that is taken.
        if ((errno != EINVAL && errno != ENOSYS) || link(from.c_str(), to.c_str()) != 0)
            return false;
        unlink(from.c_str());
    }
    SyncFolderOf(to.c_str());
    return true;
}

std::string ResolveFileLinks(const std::string& path)
{
    char resolved[kReplacePathCapacity];
    return ResolveLinks(path.c_str(), resolved, sizeof(resolved)) ? std::string(resolved) : std::string();
}
