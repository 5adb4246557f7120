#include "cubesdk/SdkConfig.h"

#include "cubesdk/CubeSdkDriverHost.h"
#include "cubesdk/MiscConfig.h"
#include "cubesdk/SdkOptionTable.h"

void LoadSdkConfig()
{
    std::string text;
    if (GetMiscConfigText(text).Failed())
        ReplaceSdkOptions(DefaultSdkOptions());
    else
        LoadMiscConfig(text);
    InstallCubeSdkDriverHost();
}
