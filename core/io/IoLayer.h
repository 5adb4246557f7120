#pragma once

#include "platform/ResultStatus.h"

#include <system_error>

// Code of the I/O layer's module tag 0x60001 for a handle that is closed; a system error travels as 0x60002
// with its errno.
inline constexpr uint32_t IO_CLOSED = 4;

RESULT_STATUS IoStatus(uint32_t code);
RESULT_STATUS IoSystemStatus(const std::error_code& error);

// Starts the I/O threads once per process; later calls only answer. 0x60001:0, or the system's error when a
// thread cannot start.
RESULT_STATUS IoLayerInit();
// Stops the I/O threads; operations still in flight are dropped with the layer at exit.
void IoLayerShutdown();
