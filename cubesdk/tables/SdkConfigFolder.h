#pragma once

#include <string>
#include <string_view>

// The SDK's configuration folder: the work path followed by "CubeSDK_XML/".
std::string CubeSdkConfigFolder();
// The path of a file of that folder. An existing file whose name differs only in A-Z case is the one meant,
// since the folder's files were named on a system that ignores case.
std::string MakeSdkFilePath(std::string_view name);
