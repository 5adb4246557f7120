/*
 * Turns the multi-wall manager and the managed-device wall singleton into the objects that
 * processor event dispatch calls. CProcessorEventWalls asks the manager which walls hold a device
 * and wraps each one in a CEventWall. Every event method on a wrapper calls the global handler of
 * the same name with that wall. Device bookkeeping that belongs to no single wall goes directly to
 * the CMDeviceWall singleton.
 */
#include "wall/ProcessorEventHook.h"

#include "wall/MDeviceWall.h"
#include "wall/MultiWall.h"
#include "wall/ProcessorEvents.h"

namespace {

// One wall as the dispatch sees it; it keeps the wall alive while an event runs on it.
class CEventWall : public IProcessorEventWall {
public:
    explicit CEventWall(std::shared_ptr<CWall> wall) : wall_(std::move(wall)) {}

    // Returns the wall's own mutex, so wrappers made for the same wall on different events all
    // lock the same object.
    std::shared_mutex& Lock() override { return wall_->Lock(); }
    // The :: prefix is required here: inside this class, the bare name would resolve to this
    // member rather than to the free handler that takes the wall.
    void OnDisplayDeviceOnline(const std::string& p, CProSdkMsg& e) override { ::OnDisplayDeviceOnline(*wall_, p, e); }
    void OnDisplayDeviceOffline(const std::string& p, CProSdkMsg& e) override { ::OnDisplayDeviceOffline(*wall_, p, e); }
    void ReopenWindowsOfKey(const std::string& p, CProSdkMsg& e) override { ::ReopenWindowsOfKey(*wall_, p, e); }
    void FlagWindowsOfChannelGroup(const std::string& p, CProSdkMsg& e) override
    {
        ::FlagWindowsOfChannelGroup(*wall_, p, e);
    }
    void ReopenWindowsOfProcessor(const std::string& p, CProSdkMsg& e) override
    {
        ::ReopenWindowsOfProcessor(*wall_, p, e);
    }
    void FlagWindowsOfProcessor(const std::string& p, CProSdkMsg& e) override { ::FlagWindowsOfProcessor(*wall_, p, e); }
    void ForgetProcessorKey(const std::string& p, CProSdkMsg& e) override { ::ForgetProcessorKey(*wall_, p, e); }
    void OnProcessorWindowOpened(const std::string& p, CProSdkMsg& e) override
    {
        ::OnProcessorWindowOpened(*wall_, p, e);
    }
    void OnProcessorWindowChanged(const std::string& p, CProSdkMsg& e) override
    {
        ::OnProcessorWindowChanged(*wall_, p, e);
    }
    void OnProcessorWindowStyle(const std::string& p, CProSdkMsg& e) override { ::OnProcessorWindowStyle(*wall_, p, e); }
    void OnProcessorWindowClosed(const std::string& p, CProSdkMsg& e) override
    {
        ::OnProcessorWindowClosed(*wall_, p, e);
    }
    void OnProcessorAudioVolume(const std::string& p, CProSdkMsg& e) override { ::OnProcessorAudioVolume(*wall_, p, e); }

private:
    std::shared_ptr<CWall> wall_;
};

class CProcessorEventWalls : public IProcessorEventWalls {
public:
    explicit CProcessorEventWalls(CMultiWall& multiWall) : multiWall_(multiWall) {}

    std::list<std::shared_ptr<IProcessorEventWall>> CollectWallsWithDevice(const std::string& device) override
    {
        // The manager fills a local list, and each pointer is moved into a new wrapper, so no
        // extra reference is left behind; when no wall holds the device, the result is empty.
        std::list<std::shared_ptr<CWall>> walls;
        multiWall_.CollectWallsWithDevice(device, walls);
        std::list<std::shared_ptr<IProcessorEventWall>> eventWalls;
        for (std::shared_ptr<CWall>& wall : walls)
            eventWalls.push_back(std::make_shared<CEventWall>(std::move(wall)));
        return eventWalls;
    }
    // There is one matrix-device wall in the process.
    void AddEventDevice(const std::string& device, CProSdkMsg& event) override
    {
        CMDeviceWall::GetInstance().AddEventDevice(device, event);
    }
    // Like AddEventDevice, these go to the singleton and not to the manager passed to the
    // constructor.
    void RemoveEventDevice(CProEventMsg& event) override { CMDeviceWall::GetInstance().RemoveEventDevice(event); }
    void RemoveDevice(const std::string& device) override { CMDeviceWall::GetInstance().RemoveDevice(device); }
    void AddKeyForSignal(const std::string& device) override { CMDeviceWall::GetInstance().AddKeyForSignal(device); }

private:
    // Only a reference is kept, so the manager must outlive this object.
    CMultiWall& multiWall_;
};

} // namespace

// The caller owns the adapter and must keep multiWall alive for as long as the adapter is used.
std::shared_ptr<IProcessorEventWalls> MakeProcessorEventWalls(CMultiWall& multiWall)
{
    return std::make_shared<CProcessorEventWalls>(multiWall);
}
