#include "devices/scripts/MatrixWorkerFrames.h"

#include <cstdint>

CProcessChannel::IO WriteFrame(CProcessChannel& channel, std::string_view body, CProcessChannel::DEADLINE deadline)
{
    const auto length = static_cast<uint32_t>(body.size());
    std::string frame;
    frame.reserve(4 + body.size());
    for (int byte = 0; byte < 4; ++byte)
        frame += static_cast<char>((length >> (8 * byte)) & 0xFF);
    frame += body;
    return channel.Send(frame, deadline);
}

FRAME_READ ReadFrame(CProcessChannel& channel, size_t maxBytes, CProcessChannel::DEADLINE deadline, std::string& body)
{
    const auto outcome = [](CProcessChannel::IO io) {
        return io == CProcessChannel::IO::TimedOut ? FRAME_READ::TimedOut : FRAME_READ::Closed;
    };
    unsigned char header[4];
    if (const auto io = channel.Receive(reinterpret_cast<char*>(header), sizeof header, deadline);
        io != CProcessChannel::IO::Done)
        return outcome(io);
    const uint32_t length = header[0] | header[1] << 8 | header[2] << 16 | static_cast<uint32_t>(header[3]) << 24;
    if (length > maxBytes)
        return FRAME_READ::TooLong;
    body.resize(length);
    if (const auto io = channel.Receive(body.data(), body.size(), deadline); io != CProcessChannel::IO::Done)
        return outcome(io);
    return FRAME_READ::Done;
}
