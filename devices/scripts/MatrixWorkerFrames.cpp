/*
 * Sends and receives the worker channel's length-prefixed frames. WriteFrame builds the four-byte
 * length and the body into one string and sends it with a single Send. ReadFrame receives the four
 * header bytes, checks the length against the caller's limit, sizes the buffer, and then receives
 * exactly that many body bytes.
 */
#include "devices/scripts/MatrixWorkerFrames.h"

CProcessChannel::IO WriteFrame(CProcessChannel& channel, std::string_view body, CProcessChannel::DEADLINE deadline)
{
    std::string frame;
    frame.reserve(4 + body.size());
    AppendChannelNumber(frame, static_cast<uint32_t>(body.size()));
    frame += body;
    return channel.Send(frame, deadline);
}

FRAME_READ ReadFrame(CProcessChannel& channel, size_t maxBytes, CProcessChannel::DEADLINE deadline, std::string& body)
{
    // A failed Receive of either the header or the body becomes TimedOut only for a timeout; every
    // other failure counts as Closed.
    const auto outcome = [](CProcessChannel::IO io) {
        return io == CProcessChannel::IO::TimedOut ? FRAME_READ::TimedOut : FRAME_READ::Closed;
    };
    char header[4];
    if (const auto io = channel.Receive(header, sizeof header, deadline); io != CProcessChannel::IO::Done)
        return outcome(io);
    const uint32_t length = ReadChannelNumber({header, sizeof header});
    // The length is checked before resize, so a header from the peer cannot grow the buffer past
    // maxBytes. For example, with maxBytes 100 a header of 101 returns TooLong and leaves body
    // untouched.
    if (length > maxBytes)
        return FRAME_READ::TooLong;
    body.resize(length);
    if (const auto io = channel.Receive(body.data(), body.size(), deadline); io != CProcessChannel::IO::Done)
        return outcome(io);
    return FRAME_READ::Done;
}
