/*
 * Bridges processor event dispatch to walls. The factory returns an adapter over the multi-wall
 * manager whose CollectWallsWithDevice wraps each wall that holds a device in a CEventWall. A
 * wrapper holds a shared reference to its wall and forwards each event method, with the processor
 * name and the event record, to the global handler that takes the wall. Operations that concern
 * the managed-device wall rather than a manager wall are sent to the CMDeviceWall singleton.
 */
#include "wall/events/ProcessorEventHook.h"

#include "wall/events/ProcessorEvents.h"
#include "wall/special/MDeviceWall.h"
#include "wall/walls/MultiWall.h"

namespace {

// One wall as the dispatch sees it; it keeps the wall alive while an event runs on it.
class CEventWall : public IProcessorEventWall {
public:
    explicit CEventWall(std::shared_ptr<CWall> wall) : wall_(std::move(wall)) {}

    // Hands back the wall's mutex itself. The wrapper has no lock of its own, so two wrappers for
    // one wall exclude each other.
    std::shared_mutex& Lock() override { return wall_->Lock(); }
    // Qualified with :: because, within the class, the bare name would find this member before the
    // global handler.
    void OnDisplayDeviceOnline(const std::string& processor, CProSdkMsg& event) override
    {
        ::OnDisplayDeviceOnline(*wall_, processor, event);
    }
    void OnDisplayDeviceOffline(const std::string& processor, CProSdkMsg& event) override
    {
        ::OnDisplayDeviceOffline(*wall_, processor, event);
    }
    void ReopenWindowsOfKey(const std::string& processor, CProSdkMsg& event) override
    {
        ::ReopenWindowsOfKey(*wall_, processor, event);
    }
    void FlagWindowsOfChannelGroup(const std::string& processor, CProSdkMsg& event) override
    {
        ::FlagWindowsOfChannelGroup(*wall_, processor, event);
    }
    void ReopenWindowsOfProcessor(const std::string& processor, CProSdkMsg& event) override
    {
        ::ReopenWindowsOfProcessor(*wall_, processor, event);
    }
    void FlagWindowsOfProcessor(const std::string& processor, CProSdkMsg& event) override
    {
        ::FlagWindowsOfProcessor(*wall_, processor, event);
    }
    void ForgetProcessorKey(const std::string& processor, CProSdkMsg& event) override
    {
        ::ForgetProcessorKey(*wall_, processor, event);
    }
    void OnProcessorWindowOpened(const std::string& processor, CProSdkMsg& event) override
    {
        ::OnProcessorWindowOpened(*wall_, processor, event);
    }
    void OnProcessorWindowChanged(const std::string& processor, CProSdkMsg& event) override
    {
        ::OnProcessorWindowChanged(*wall_, processor, event);
    }
    void OnProcessorWindowStyle(const std::string& processor, CProSdkMsg& event) override
    {
        ::OnProcessorWindowStyle(*wall_, processor, event);
    }
    void OnProcessorWindowClosed(const std::string& processor, CProSdkMsg& event) override
    {
        ::OnProcessorWindowClosed(*wall_, processor, event);
    }
    void OnProcessorAudioVolume(const std::string& processor, CProSdkMsg& event) override
    {
        ::OnProcessorAudioVolume(*wall_, processor, event);
    }

private:
    std::shared_ptr<CWall> wall_;
};

class CProcessorEventWalls : public IProcessorEventWalls {
public:
    explicit CProcessorEventWalls(CMultiWall& multiWall) : multiWall_(multiWall) {}

    std::list<std::shared_ptr<IProcessorEventWall>> CollectWallsWithDevice(const std::string& device) override
    {
        // Walls come from the manager into a local list and are moved, not copied, into their
        // wrappers. When the manager finds no wall, the returned list is empty.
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
    // These too bypass the manager and act only on the single managed-device wall.
    void RemoveEventDevice(CProEventMsg& event) override { CMDeviceWall::GetInstance().RemoveEventDevice(event); }
    void RemoveDevice(const std::string& device) override { CMDeviceWall::GetInstance().RemoveDevice(device); }
    void AddKeyForSignal(const std::string& device) override { CMDeviceWall::GetInstance().AddKeyForSignal(device); }

private:
    // Only a reference is kept, so this object must not outlive the manager it was built with.
    CMultiWall& multiWall_;
};

} // namespace

// The caller owns the adapter and must keep multiWall alive for as long as the adapter is used.
std::shared_ptr<IProcessorEventWalls> MakeProcessorEventWalls(CMultiWall& multiWall)
{
    return std::make_shared<CProcessorEventWalls>(multiWall);
}
