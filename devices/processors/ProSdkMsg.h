#pragma once

#include "core/messages/DeviceReports.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

// What a processor driver module reports with an event code. The handlers test a message's class before they
// read it; a message of another class skips the step that wants it.
class CProSdkMsg {
public:
    virtual ~CProSdkMsg() = default;
};

class CProWarnMsg : public CProSdkMsg {
public:
    WARN_INFO warn;
};

// Kind 10 selects the matrix-device wall's steps of the display on-line and off-line events; in a 0x2004 event
// the kind is the channel group. The record's DeviceName is the device text of the event (a display device or an
// input key) and its MsgDescb the display text passed on in the display messages.
class CProEventMsg : public CProSdkMsg {
public:
    static constexpr uint32_t kAnyKind = 10;

    EVENT_INFO event;
    uint32_t kind = 0;

    const std::string& DeviceText() const { return event.DeviceName; }
    const std::string& DisplayText() const { return event.MsgDescb; }
};

// A window that the processor opened or changed by itself; the rectangle is in the processor's output
// coordinates.
class CProOpenWndMsg : public CProSdkMsg {
public:
    int32_t handle = -1;
    std::string text;
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    uint32_t windowType = 0;
    uint32_t style = 0;
    uint32_t styleMask = 0;
};

class CProOpenDAPWndMsg : public CProOpenWndMsg {
public:
    std::string applicationPath;
};

class CProOpenDNPWndMsg : public CProOpenWndMsg {
public:
    std::string streamUrl;
    uint32_t channel = 0;
    uint32_t decoderChannel = 0;
};

class CProOpenDSPWndMsg : public CProOpenWndMsg {
public:
    // Processor name to its input channels.
    std::map<std::string, std::set<uint16_t>> inputs;
};

class CProCloseWndMsg : public CProSdkMsg {
public:
    int32_t handle = -1;
};

// A style of 0x80000000 means none given; a mask of 0 applies nothing.
class CProChangeStyleMsg : public CProSdkMsg {
public:
    static constexpr uint32_t kNoStyle = 0x80000000;

    int32_t handle = -1;
    uint32_t style = kNoStyle;
    uint32_t mask = 0;
};

class CProAduioVolumeChangeMsg : public CProSdkMsg {
public:
    int32_t handle = -1;
    uint16_t volume = 0;
};
