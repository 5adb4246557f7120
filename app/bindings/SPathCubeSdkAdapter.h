#pragma once

#include "cubesdk/adapter/CubeSDKDll.h"
#include "spath/builders/SPathCubeSdk.h"

// The signal-path finder's question to the cube SDK (how many input units a signal takes on a cube), asked
// through the host adapter. The start-up installs it for the finder.
class CSPathCubeSdkAdapter : public ISPathCubeSdk {
public:
    explicit CSPathCubeSdkAdapter(CCubeSDKDll& sdk = CCubeSDKDll::GetInstance()) : sdk_(sdk) {}

    // count gets the SDK's unit count (1 when the SDK leaves its record untouched); with offline-debug on the
    // SDK is not asked and count stays as it was.
    RESULT_STATUS GetSignalResolution(int32_t& count, const std::string& cubeKey, uint8_t channel,
        int flag) override;

private:
    CCubeSDKDll& sdk_;
};
