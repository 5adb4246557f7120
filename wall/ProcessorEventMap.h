#pragma once

#include <cstdint>
#include <map>
#include <string>

class CWall;
class CProSdkMsg;

// What a wall does on an event of one of its processors: (wall, processor name, event record).
using PROCESSOR_EVENT_HANDLER = void (*)(CWall& wall, const std::string& processor, CProSdkMsg& event);
// Processor event code to its handler.
using PROCESSOR_EVENT_MAP = std::map<uint32_t, PROCESSOR_EVENT_HANDLER>;
