/*
 * Starts and stops the cube SDK's process-wide state. InitCubeSDK starts the recorder and sets the
 * cancel event so that Marrow connects may proceed. It then builds the operation, model and OSD
 * key tables, applies each service URL, closes old links, clears the cube index and loads the
 * configuration. UninitCubeSDK resets the event before it forgets systems and closes links.
 */
#include "cubesdk/CubeSdkStart.h"

#include "cubesdk/CommRecorder.h"
#include "cubesdk/CubeIndex.h"
#include "cubesdk/CubeLinkState.h"
#include "cubesdk/CubeModelRegistry.h"
#include "cubesdk/CubeOperationTable.h"
#include "cubesdk/CubeSdkStatus.h"
#include "cubesdk/CubeServiceAddress.h"
#include "cubesdk/CubeWallEntries.h"
#include "cubesdk/CubeWallMap.h"
#include "cubesdk/MarrowSystems.h"
#include "cubesdk/OsdKeyTable.h"
#include "cubesdk/SdkConfig.h"
#include "platform/Text.h"

namespace {

// Hosts are converted from UTF-8 to 8-bit text. A URL of any other kind is ignored, and when
// several URLs share a kind the last one sets the address.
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
    // Runs after BuildOperationTable so the lookup copy holds the built rows.
    CopyOperationTable();
    for (const std::string& url : urls)
        UseServiceUrl(url);
    CloseCubeLinks();
    EnsureTavikClient(false);
    ClearCubeIndex();
    LoadSdkConfig();
    // Returns success whatever the steps above did.
    return SdkStatus(0);
}

RESULT_STATUS UninitCubeSDK()
{
    // Reset first, so that a Marrow connect gives up at once instead of holding up the closes
    // below.
    CubeSdkCancelEvent().Reset();
    ForgetMarrowSystems();
    CloseCubeLinks();
    ResetCommRecorder();
    return SdkStatus(0);
}
