#pragma once

#include "devices/processors/ProcessorEventWalls.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

class CZOLTSnapshotMgr;

// What the system does on one processor event: (processor or processor device name, message). Rows run on the
// thread that delivers the event.
using PROCESSOR_EVENT_HANDLER = std::function<void(const std::string& device, CProSdkMsg& event)>;
// Event code to its handler; the multi-wall manager holds it.
using PROCESSOR_EVENT_MAP = std::map<uint32_t, PROCESSOR_EVENT_HANDLER>;

// Sets the rows 0x1000, 0x2000 to 0x2007 and 0x3000 to 0x3004, replacing earlier ones. Warnings and events go
// to the alarm and event report, always after the walls' handlers; a processor that is ready goes to the
// snapshot manager given (the process-wide one by default).
void FillProcessorEventHandlers(PROCESSOR_EVENT_MAP& handlers);
void FillProcessorEventHandlers(PROCESSOR_EVENT_MAP& handlers, CZOLTSnapshotMgr& snapshot);

// Runs the handler on every wall that holds the device, in the walls' order, each under its wall's shared lock.
// Nothing without installed walls.
void ForEachWallWithDevice(const std::string& device, CProSdkMsg& event, PROCESSOR_WALL_HANDLER handler);
