#pragma once

#include <cstdint>
#include <string>

// A device warning as the driver layer reports it. MsgTime is local time in a form the date reader accepts.
struct WARN_INFO {
    std::string DeviceName;
    int32_t DeviceType = 0;
    std::string MsgTime;
    // Carried and copied, never stored.
    std::string Reserved;
    uint32_t Slot = 0;
    uint32_t MsgId = 0;
    uint32_t MsgCode = 0;
    std::string MsgDescb;
    std::string ExtContent;
    uint32_t MsgLevel = 0;
    uint32_t MsgType = 0;
    uint32_t MsgStatus = 0;
    uint32_t UserType = 0;

    friend bool operator==(const WARN_INFO&, const WARN_INFO&) = default;
};

// A device event as the driver layer reports it; MsgTime as for a warning.
struct EVENT_INFO {
    std::string DeviceName;
    // Carried and copied, never stored.
    std::string Reserved;
    int32_t DeviceType = 0;
    uint32_t Slot = 0;
    uint32_t MsgCode = 0;
    uint32_t MsgId = 0;
    uint32_t ExptType = 0;
    std::string MsgDescb;
    std::string MsgTime;
    std::string ExtContent;

    friend bool operator==(const EVENT_INFO&, const EVENT_INFO&) = default;
};
