/*
 * Gives each ScopedSerialPortMapping a slot in one shared resolver. The resolver puts itself in
 * place of the program's resolver when its first mapping arrives and hands back the previous one
 * when its last mapping goes. Lookups, additions and removals share one mutex.
 */
#include "support/TestSerialPorts.h"

#include "platform/SerialPortResolver.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

namespace {

// Each number keeps its mappings in order of creation; the newest one answers.
class TestResolver final : public ISerialPortResolver {
public:
    std::string DevicePath(uint16_t portNumber) override
    {
        std::lock_guard lock(mutex_);
        const auto found = paths_.find(portNumber);
        // An unmapped number answers an empty path.
        return found == paths_.end() ? std::string() : found->second.back();
    }

    void Add(uint16_t portNumber, const std::string& path)
    {
        std::lock_guard lock(mutex_);
        // Only the first mapping installs this resolver, so the previous one is saved just once.
        if (paths_.empty())
            previous_ = SetSerialPortResolver(this);
        paths_[portNumber].push_back(path);
    }

    void Remove(uint16_t portNumber, const std::string& path)
    {
        std::lock_guard lock(mutex_);
        std::vector<std::string>& paths = paths_[portNumber];
        // Searching from the back removes the newest of equal mappings; std::next(found).base() is
        // the forward iterator to that same element.
        const auto found = std::find(paths.rbegin(), paths.rend(), path);
        if (found != paths.rend())
            paths.erase(std::next(found).base());
        // Removing a number that was never added creates an empty entry above, which is erased
        // again here.
        if (paths.empty())
            paths_.erase(portNumber);
        if (paths_.empty())
            SetSerialPortResolver(previous_);
    }

private:
    std::mutex mutex_;
    std::map<uint16_t, std::vector<std::string>> paths_;
    ISerialPortResolver* previous_ = nullptr;
};

TestResolver& Resolver()
{
    static TestResolver resolver;
    return resolver;
}

} // namespace

ScopedSerialPortMapping::ScopedSerialPortMapping(uint16_t portNumber, std::string path)
    : portNumber_(portNumber), path_(std::move(path))
{
    Resolver().Add(portNumber_, path_);
}

ScopedSerialPortMapping::~ScopedSerialPortMapping()
{
    Resolver().Remove(portNumber_, path_);
}
