/*
 * Starts and stops the SDK's shared state. InitCubeSDK builds the lookup tables and sets the
 * service addresses from the URLs. Only after that does it close any old walls and links, make a
 * new Tavik client, clear the cube index and load the settings. UninitCubeSDK resets the cancel
 * event and closes the links again.
 */
#include "cubesdk/entries/CubeSdkStart.h"

#include "cubesdk/entries/CubeWallEntries.h"
#include "cubesdk/entries/MarrowSystems.h"
#include "cubesdk/links/CommRecorder.h"
#include "cubesdk/links/CubeLinkState.h"
#include "cubesdk/links/CubeServiceAddress.h"
#include "cubesdk/tables/CubeModelRegistry.h"
#include "cubesdk/tables/CubeOperationTable.h"
#include "cubesdk/tables/CubeSdkStatus.h"
#include "cubesdk/tables/OsdKeyTable.h"
#include "cubesdk/tables/SdkConfig.h"
#include "cubesdk/walls/CubeIndex.h"
#include "cubesdk/walls/CubeWallMap.h"
#include "platform/Text.h"

namespace {

// A URL of any other kind changes no address. The host is turned from UTF-8 into eight-bit text,
// and Marrow takes the message port while Tavik takes the plain port.
void UseServiceUrl(const std::string& url)
{
    const CUBE_SERVICE_ADDRESS address = MakeServiceAddress(url);
    if (address.kind == SERVICE_KIND_MARROW)
        SetMarrowServiceAddress({Utf8ToEightBit(address.host), address.messagePort});
    else if (address.kind == SERVICE_KIND_TAVIK)
        SetTavikServiceAddress({Utf8ToEightBit(address.host), address.port});
}

} // namespace

RESULT_STATUS InitCubeSDK(const std::vector<std::string>& urls)
{
    StartCommRecorder();
    CubeSdkCancelEvent().Set();
    BuildOperationTable();
    BuildCubeModelRegistry();
    BuildOsdKeyTable();
    CopyOperationTable();
    for (const std::string& url : urls)
        UseServiceUrl(url);
    // CloseCubeLinks drops any existing Tavik client, so the EnsureTavikClient call below creates
    // a new one from the address just set by the URLs.
    CloseCubeLinks();
    EnsureTavikClient(false);
    ClearCubeIndex();
    LoadSdkConfig();
    return SdkStatus(0);
}

RESULT_STATUS UninitCubeSDK()
{
    // Reverses the Set done at start.
    CubeSdkCancelEvent().Reset();
    ForgetMarrowSystems();
    CloseCubeLinks();
    ResetCommRecorder();
    return SdkStatus(0);
}
