/*
 * Runs the start-up load order: options first, then the screen-protection settings and their
 * actions, and the driver host last, so the drivers find the tables already filled.
 */
#include "cubesdk/tables/SdkConfig.h"

#include "cubesdk/tables/AutoScreenProtectTable.h"
#include "cubesdk/tables/CubeSdkDriverHost.h"
#include "cubesdk/tables/MiscConfig.h"
#include "cubesdk/tables/SdkConfigFolder.h"
#include "cubesdk/tables/SdkOptionTable.h"
#include "cubesdk/tables/TimeActions.h"

void LoadSdkConfig()
{
    std::string text;
    // When the file cannot be read, the defaults replace whatever table was there before.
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
