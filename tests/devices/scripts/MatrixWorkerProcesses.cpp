/*
 * Reads Linux /proc so tests can find the matrix workers that a process has started, check whether
 * a process is on a processor, reap a child within a time bound and measure this process's
 * resident memory. MatrixWorkersOf and IsRunning both read process state through ReadStat, so a
 * process that ends while it is being read counts as absent.
 */
#include "devices/scripts/MatrixWorkerProcesses.h"

#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
// The C library's header of this version leaves out the C linkage.
extern "C" {
#include <sys/pidfd.h>
}

namespace {

struct PROC_STAT {
    std::string name; // cut to 15 characters
    char state = 0;
    int parent = 0;
};

std::optional<PROC_STAT> ReadStat(const std::filesystem::path& folder)
{
    std::ifstream stat(folder / "stat");
    std::string line;
    if (!std::getline(stat, line))
        return std::nullopt;
    // "pid (name) state ppid ...": the name may hold blanks and parentheses.
    const size_t open = line.find('(');
    // The last ')' ends the name, so a name such as "a) b" still leaves the state and parent
    // fields after it.
    const size_t close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos)
        return std::nullopt;
    PROC_STAT parsed;
    parsed.name = line.substr(open + 1, close - open - 1);
    std::istringstream rest(line.substr(close + 1));
    rest >> parsed.state >> parsed.parent;
    return parsed;
}

} // namespace

std::vector<int> MatrixWorkersOf(int parent)
{
    if (parent == 0)
        parent = getpid();
    std::vector<int> workers;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // An entry that vanishes or cannot be read gives no stat and is skipped.
        const std::optional<PROC_STAT> stat = ReadStat(entry.path());
        if (stat && stat->parent == parent && stat->name == "korvanel_matrix")
            workers.push_back(std::stoi(name));
    }
    return workers;
}

bool IsRunning(int pid)
{
    const std::optional<PROC_STAT> stat = ReadStat("/proc/" + std::to_string(pid));
    // Only 'R' counts, so a sleeping or stopped process reads as not running.
    return stat && stat->state == 'R';
}

std::optional<int> AwaitChildEnd(int pid, std::chrono::milliseconds bound)
{
    const int handle = pidfd_open(pid, 0);
    if (handle < 0)
        return std::nullopt;
    pollfd ended{handle, POLLIN, 0};
    // The pidfd becomes readable when the process ends, so poll returns 1 at its end and 0 when
    // the bound passes first.
    const bool done = poll(&ended, 1, static_cast<int>(bound.count())) == 1;
    close(handle);
    int status = 0;
    // After a timeout the child is left unreaped, and waitpid does not block because the child has
    // already ended; a pid that is not this process's child fails here.
    if (!done || waitpid(pid, &status, 0) != pid)
        return std::nullopt;
    return status;
}

size_t ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    size_t resident = 0;
    statm >> pages >> resident;
    // The second field of statm counts resident pages; an unreadable file leaves it zero, giving
    // 0.
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}
