/*
 * Loads the SDK's settings: the misc config, or the default options when it cannot be read. It
 * then loads the auto screen-protect file, rebuilds its actions from an emptied list and installs
 * the driver host.
 */
#include "cubesdk/SdkConfig.h"

#include "cubesdk/AutoScreenProtectTable.h"
#include "cubesdk/CubeSdkDriverHost.h"
#include "cubesdk/MiscConfig.h"
#include "cubesdk/SdkConfigFolder.h"
#include "cubesdk/SdkOptionTable.h"
#include "cubesdk/TimeActions.h"

void LoadSdkConfig()
{
    std::string text;
    if (GetMiscConfigText(text).Failed())
        ReplaceSdkOptions(DefaultSdkOptions());
    else
        LoadMiscConfig(text);

    LoadAutoScreenProtectsFile(MakeSdkFilePath(AUTO_SCREEN_PROTECTS_FILE_NAME));
    // Loading again must not double the actions.
    ScreenProtectActions().clear();
    RebuildScreenProtectActions();
    InstallCubeSdkDriverHost();
}
