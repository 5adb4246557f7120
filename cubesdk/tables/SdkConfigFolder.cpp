/*
 * Builds SDK file paths by appending the folder name to the work path and matching file names
 * without regard to case.
 */
#include "cubesdk/tables/SdkConfigFolder.h"

#include "core/options/AppEnvironment.h"
#include "cubedrv/frames/CubeDriverHost.h"
#include "platform/IniFile.h"

std::string CubeSdkConfigFolder()
{
    // The work path is joined as it stands, with no separator added between it and the folder
    // name.
    return AppEnvironment().workPath + std::string(CUBE_SDK_FOLDER_NAME);
}

std::string MakeSdkFilePath(std::string_view name)
{
    return ResolvePathNoCase(CubeSdkConfigFolder(), name);
}
