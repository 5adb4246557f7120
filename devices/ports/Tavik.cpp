#include "devices/ports/Tavik.h"

#include "devices/ports/SerialHandles.h"
#include "model/helpers/UrlHelpers.h"
#include "platform/SerialPortResolver.h"

#include <filesystem>
#include <limits>
#include <system_error>

namespace {

bool InPortRange(int32_t number)
{
    return number >= 0 && number <= std::numeric_limits<uint16_t>::max();
}

} // namespace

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
    if (WriteSerialHandle(line_, bytes, length)) {
        failure_.clear();
        return true;
    }
    // A failed write broke the line, and its next turn opens the device again: where nothing is found at the
    // port's path any more (an adapter pulled out), that open is what fails.
    std::error_code error;
    const std::string path = SerialPortPath(static_cast<uint16_t>(portNumber_));
    failure_ = !path.empty() && std::filesystem::exists(path, error)
        ? "COM" + std::to_string(portNumber_) + " did not take the command."
        : CannotBeOpened();
    return false;
}

bool CTavik::Acquire()
{
    if (InPortRange(portNumber_))
        line_ = AcquireSerialHandle(static_cast<uint16_t>(portNumber_), settings_);
    failure_ = line_ ? std::string() : CannotBeOpened();
    return static_cast<bool>(line_);
}

std::string CTavik::CannotBeOpened() const
{
    return "COM" + std::to_string(portNumber_) + " cannot be opened.";
}
