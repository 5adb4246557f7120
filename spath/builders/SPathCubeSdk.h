#pragma once

#include "platform/ResultStatus.h"

#include <cstdint>
#include <string>

// What the finder asks the cube control SDK: how many input units a signal takes on a cube. The SDK's host
// adapter installs itself; until then every cube is unknown to it and a signal takes one unit.
class ISPathCubeSdk {
public:
    virtual ~ISPathCubeSdk() = default;
    // count receives the unit count of the signal type code on the cube (1, or 2 for a signal that takes two
    // input units), 1 when the SDK has no answer; flag 0 asks about the input side, 1 about the output side.
    virtual RESULT_STATUS GetSignalResolution(int32_t& count, const std::string& cubeKey, uint8_t channel,
                                              int flag) = 0;
};

ISPathCubeSdk& SPathCubeSdk();
// Null puts back the stand-in (count 1, 0x30001:0x100C). The installed SDK must outlive its use.
void SetSPathCubeSdk(ISPathCubeSdk* sdk);
