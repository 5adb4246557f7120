#pragma once

#include <list>
#include <memory>
#include <shared_mutex>
#include <string>

class CProSdkMsg;
class CProEventMsg;

// One wall that shows a processor, as that processor's events reach it: each handler takes the processor name
// and the event message and ignores a message of the wrong class. The wall engine implements it.
class IProcessorEventWall {
public:
    virtual ~IProcessorEventWall() = default;

    // The wall's reader/writer lock; every handler runs with it held shared.
    virtual std::shared_mutex& Lock() = 0;

    virtual void OnDisplayDeviceOnline(const std::string& processor, CProSdkMsg& event) = 0;      // 0x2001
    virtual void OnDisplayDeviceOffline(const std::string& processor, CProSdkMsg& event) = 0;     // 0x2002
    virtual void ReopenWindowsOfKey(const std::string& processor, CProSdkMsg& event) = 0;         // 0x2003
    virtual void FlagWindowsOfChannelGroup(const std::string& processor, CProSdkMsg& event) = 0;  // 0x2004
    virtual void ReopenWindowsOfProcessor(const std::string& processor, CProSdkMsg& event) = 0;   // 0x2005
    virtual void FlagWindowsOfProcessor(const std::string& processor, CProSdkMsg& event) = 0;     // 0x2006
    virtual void ForgetProcessorKey(const std::string& processor, CProSdkMsg& event) = 0;         // 0x2007
    virtual void OnProcessorWindowOpened(const std::string& processor, CProSdkMsg& event) = 0;    // 0x3000
    virtual void OnProcessorWindowChanged(const std::string& processor, CProSdkMsg& event) = 0;   // 0x3001
    virtual void OnProcessorWindowStyle(const std::string& processor, CProSdkMsg& event) = 0;     // 0x3002
    virtual void OnProcessorWindowClosed(const std::string& processor, CProSdkMsg& event) = 0;    // 0x3003
    virtual void OnProcessorAudioVolume(const std::string& processor, CProSdkMsg& event) = 0;     // 0x3004
};

using PROCESSOR_WALL_HANDLER = void (IProcessorEventWall::*)(const std::string& processor, CProSdkMsg& event);

// The walls and the matrix-device wall as the processor event rows reach them. The wall engine installs it at
// the multi-wall manager's start; without it the rows only report.
class IProcessorEventWalls {
public:
    virtual ~IProcessorEventWalls() = default;

    // The walls whose display devices include the device, in the multi-wall manager's order.
    virtual std::list<std::shared_ptr<IProcessorEventWall>> CollectWallsWithDevice(const std::string& device) = 0;

    // The matrix-device wall, each step under that wall's own locks.
    virtual void AddEventDevice(const std::string& device, CProSdkMsg& event) = 0;
    virtual void RemoveEventDevice(CProEventMsg& event) = 0;
    virtual void RemoveDevice(const std::string& device) = 0;
    // Records the device in every matrix-device window that shows it as a signal.
    virtual void AddKeyForSignal(const std::string& device) = 0;
};

// Null removes them. Safe while events arrive on other threads.
void InstallProcessorEventWalls(std::shared_ptr<IProcessorEventWalls> walls);
std::shared_ptr<IProcessorEventWalls> InstalledProcessorEventWalls();
