#include "app/bindings/SPathCubeSdkAdapter.h"

RESULT_STATUS CSPathCubeSdkAdapter::GetSignalResolution(int32_t& count, const std::string& cubeKey,
    uint8_t channel, int flag)
{
    int units = count;
    // The finder's flag 0 (input side) is the adapter's clear flag.
    const RESULT_STATUS status = sdk_.GetSignalResolution(units, cubeKey, channel, flag != 0);
    count = units;
    return status;
}
