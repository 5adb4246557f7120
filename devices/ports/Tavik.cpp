#include "devices/ports/Tavik.h"

#include "devices/ports/SerialHandles.h"
#include "model/helpers/UrlHelpers.h"

#include <limits>

CTavik::~CTavik()
{
    Release();
}

bool CTavik::Open(std::string_view url)
{
    int start = -1;
    int end = -1;
    FindQueryValue("COM", url, start, end);
    int number = portNumber_;
    ParseUrlPartInt(url, start, end, number);
    portNumber_ = number;
    FindQueryValue("SETTING", url, start, end);
    CopyUrlPart(url, end, start, settings_);
    Release();
    return Acquire();
}

bool CTavik::Send(const uint8_t* bytes, size_t length)
{
    if (handle_ < 0 && !Acquire())
        return false;
    return WriteSerialHandle(handle_, bytes, length);
}

bool CTavik::Acquire()
{
    if (portNumber_ < 0 || portNumber_ > std::numeric_limits<uint16_t>::max())
        return false;
    handle_ = AcquireSerialHandle(static_cast<uint16_t>(portNumber_), settings_);
    return handle_ >= 0;
}

void CTavik::Release()
{
    if (handle_ >= 0)
        ReleaseSerialHandle(handle_);
    handle_ = -1;
}
