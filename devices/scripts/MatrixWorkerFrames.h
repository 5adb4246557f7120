#pragma once

#include "platform/ProcessChannel.h"

#include <cstddef>
#include <string>
#include <string_view>

// Frames on the channel between the program and its matrix-script worker: a body's length (32 bits,
// little-endian), then the body.
enum class FRAME_READ { Done, TimedOut, Closed, TooLong };

CProcessChannel::IO WriteFrame(CProcessChannel& channel, std::string_view body, CProcessChannel::DEADLINE deadline);
// One frame's body of at most maxBytes; TooLong leaves the rest of the frame unread.
FRAME_READ ReadFrame(CProcessChannel& channel, size_t maxBytes, CProcessChannel::DEADLINE deadline, std::string& body);
