#pragma once

#include <cstdint>
#include <string_view>

// What a cube operation's code means on the wire, beside the frame the driver builds.

// The reply code under which a driver makes its generic check of a reply.
inline constexpr uint16_t ANY_REPLY_CODE = 0xFFFF;

// The code that a cube's answer to the operation carries; 0 for an operation without one.
uint16_t OperationReplyCode(uint32_t operationCode);
// The item code of the operation's query to a Marrow cube; 0 for an operation that has none.
uint16_t MarrowItemCode(uint32_t operationCode);
// The 16-byte replies that a serial cube of the model sends to the operation's query: the QYR LCD panels
// answer their identity and status queries in three frames, the 08LCD panels do not answer at all.
uint8_t ReplyCountForOperation(std::string_view model, uint32_t operationCode);
