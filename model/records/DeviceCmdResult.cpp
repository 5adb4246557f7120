/*
 * Copies a device command result tree by plain value assignment.
 */
#include "model/records/DeviceCmdResult.h"

void CopyDeviceCmdResult(const DEVICE_CMD_RESULT& source, DEVICE_CMD_RESULT& target)
{
    target = source;
}
