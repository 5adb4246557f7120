#include "devices/ports/Tavik.h"

#include "devices/ports/SerialHandles.h"
#include "model/helpers/UrlHelpers.h"

#include <limits>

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
    line_.Release();
    return Acquire();
}

bool CTavik::Send(const uint8_t* bytes, size_t length)
{
    if (!line_ && !Acquire())
        return false;
    return WriteSerialHandle(line_, bytes, length);
}

bool CTavik::Acquire()
{
    if (portNumber_ < 0 || portNumber_ > std::numeric_limits<uint16_t>::max())
        return false;
    line_ = AcquireSerialHandle(static_cast<uint16_t>(portNumber_), settings_);
    return static_cast<bool>(line_);
}
