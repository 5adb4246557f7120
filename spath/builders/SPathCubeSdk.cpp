/*
 * Gives the finder a cube SDK service that answers with a built-in fallback until a real SDK is
 * installed.
 */
#include "spath/builders/SPathCubeSdk.h"

#include "spath/graph/InstalledService.h"

namespace {

// The SDK's answer for a cube it does not know.
constexpr RESULT_STATUS kUnknownCube(MODULE_CUBESDK, 0x100C);

class CNoCubeSdk : public ISPathCubeSdk {
public:
    RESULT_STATUS GetSignalResolution(int32_t& count, const std::string&, uint8_t, int) override
    {
        // The count is set even on failure, so a caller that ignores the status still reads one
        // unit.
        count = 1;
        return kUnknownCube;
    }
};

using InstalledSdk = InstalledService<ISPathCubeSdk, CNoCubeSdk>;

} // namespace

ISPathCubeSdk& SPathCubeSdk()
{
    return InstalledSdk::Get();
}

void SetSPathCubeSdk(ISPathCubeSdk* sdk)
{
    InstalledSdk::Install(sdk);
}
