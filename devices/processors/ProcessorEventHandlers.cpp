/*
 * Builds the table of processor event handlers and the loop that runs a wall handler on each wall
 * holding a device. Warning and plain event rows only report. Device rows run the wall handler on
 * every wall with the device, then an optional matrix-device step on the installed walls, then the
 * report. Window rows run only the wall handler. The installed walls are fetched on each event, so
 * the rows follow installs made after the table was filled; 0x2005 also tells the snapshot manager
 * last.
 */
#include "devices/processors/ProcessorEventHandlers.h"

#include "core/logs/AlarmEventReport.h"
#include "core/server/ZOLTSnapshotMgr.h"
#include "devices/processors/ProSdkMsg.h"

#include <memory>
#include <mutex>

namespace {

using MATRIX_DEVICE_STEP = void (*)(IProcessorEventWalls& walls, const std::string& device, CProSdkMsg& event);

// The message as an event only when its kind matches. With kind 10 an event of kind 10 passes; an
// event of kind 3 or a warning gives null.
CProEventMsg* EventOfKind(CProSdkMsg& event, uint32_t kind)
{
    auto* reported = dynamic_cast<CProEventMsg*>(&event);
    return reported && reported->kind == kind ? reported : nullptr;
}

void ReportEvent(const std::string& device, CProSdkMsg& event)
{
    if (const auto* reported = dynamic_cast<const CProEventMsg*>(&event))
        CAlarmEventReport::GetInstance().ReportEvent(&reported->event, &device);
}

void ReportWarning(const std::string& device, CProSdkMsg& event)
{
    if (const auto* reported = dynamic_cast<const CProWarnMsg*>(&event))
        CAlarmEventReport::GetInstance().ReportWarn(&reported->warn, &device);
}

// An event of the walls and the matrix-device wall: the walls' handler, the matrix-device step, the report.
PROCESSOR_EVENT_HANDLER DeviceEvent(PROCESSOR_WALL_HANDLER onWalls, MATRIX_DEVICE_STEP onMatrixDevices)
{
    // Both pointers are copied into the handler, so it stands alone once built.
    return [onWalls, onMatrixDevices](const std::string& device, CProSdkMsg& event) {
        ForEachWallWithDevice(device, event, onWalls);
        // Fetched again after the wall loop, which took its own copy; an install in between may
        // give a different set.
        const std::shared_ptr<IProcessorEventWalls> walls = InstalledProcessorEventWalls();
        // A row built with no step, as 0x2007 is, skips this.
        if (walls && onMatrixDevices)
            onMatrixDevices(*walls, device, event);
        ReportEvent(device, event);
    };
}

// An event of the walls' windows only.
PROCESSOR_EVENT_HANDLER WindowEvent(PROCESSOR_WALL_HANDLER onWalls)
{
    return [onWalls](const std::string& device, CProSdkMsg& event) { ForEachWallWithDevice(device, event, onWalls); };
}

void RemoveEventDeviceOfAnyKind(IProcessorEventWalls& walls, const std::string&, CProSdkMsg& event)
{
    if (auto* reported = EventOfKind(event, CProEventMsg::kAnyKind))
        walls.RemoveEventDevice(*reported);
}

void AddEventDeviceOfAnyKind(IProcessorEventWalls& walls, const std::string& device, CProSdkMsg& event)
{
    if (EventOfKind(event, CProEventMsg::kAnyKind))
        walls.AddEventDevice(device, event);
}

void RemoveEventDevice(IProcessorEventWalls& walls, const std::string&, CProSdkMsg& event)
{
    // Unlike the kind-10 steps, any event message is removed whatever its kind; other classes
    // skip.
    if (auto* reported = dynamic_cast<CProEventMsg*>(&event))
        walls.RemoveEventDevice(*reported);
}

void AddEventDevice(IProcessorEventWalls& walls, const std::string& device, CProSdkMsg& event)
{
    // The message goes on whatever its class; the walls check it.
    walls.AddEventDevice(device, event);
}

void RemoveDevice(IProcessorEventWalls& walls, const std::string& device, CProSdkMsg&)
{
    walls.RemoveDevice(device);
}

void AddKeyForSignal(IProcessorEventWalls& walls, const std::string& device, CProSdkMsg&)
{
    walls.AddKeyForSignal(device);
}

} // namespace

void FillProcessorEventHandlers(PROCESSOR_EVENT_MAP& handlers)
{
    // Uses the process-wide snapshot manager.
    FillProcessorEventHandlers(handlers, CZOLTSnapshotMgr::GetInstance());
}

void FillProcessorEventHandlers(PROCESSOR_EVENT_MAP& handlers, CZOLTSnapshotMgr& snapshot)
{
    using WALL = IProcessorEventWall;
    // Assignment replaces any earlier row with the same code.
    handlers[0x1000] = ReportWarning;
    handlers[0x2000] = ReportEvent;
    handlers[0x2001] = DeviceEvent(&WALL::OnDisplayDeviceOnline, RemoveEventDeviceOfAnyKind);
    handlers[0x2002] = DeviceEvent(&WALL::OnDisplayDeviceOffline, AddEventDeviceOfAnyKind);
    handlers[0x2003] = DeviceEvent(&WALL::ReopenWindowsOfKey, RemoveEventDevice);
    handlers[0x2004] = DeviceEvent(&WALL::FlagWindowsOfChannelGroup, AddEventDevice);
    // The ready handler is captured by value and the snapshot by reference, so the manager must
    // outlive this row.
    handlers[0x2005] = [ready = DeviceEvent(&WALL::ReopenWindowsOfProcessor, RemoveDevice),
                        &snapshot](const std::string& device, CProSdkMsg& event) {
        ready(device, event);
        // After the walls, the matrix-device step and the report.
        snapshot.OnProcessorReady(device);
    };
    handlers[0x2006] = DeviceEvent(&WALL::FlagWindowsOfProcessor, AddKeyForSignal);
    handlers[0x2007] = DeviceEvent(&WALL::ForgetProcessorKey, nullptr);
    handlers[0x3000] = WindowEvent(&WALL::OnProcessorWindowOpened);
    handlers[0x3001] = WindowEvent(&WALL::OnProcessorWindowChanged);
    handlers[0x3002] = WindowEvent(&WALL::OnProcessorWindowStyle);
    handlers[0x3003] = WindowEvent(&WALL::OnProcessorWindowClosed);
    handlers[0x3004] = WindowEvent(&WALL::OnProcessorAudioVolume);
}

void ForEachWallWithDevice(const std::string& device, CProSdkMsg& event, PROCESSOR_WALL_HANDLER handler)
{
    const std::shared_ptr<IProcessorEventWalls> walls = InstalledProcessorEventWalls();
    if (!walls)
        return;
    // The list holds shared pointers, so each wall stays alive through its handler even if it is
    // removed meanwhile.
    for (const std::shared_ptr<IProcessorEventWall>& wall : walls->CollectWallsWithDevice(device)) {
        // Shared, so handlers of several events may run on one wall together, but none while its
        // lock is held exclusively.
        std::shared_lock lock(wall->Lock());
        (wall.get()->*handler)(device, event);
    }
}
