#pragma once

#include "core/options/BoolOption.h"
#include "core/options/LocalSysOpt.h"
#include "core/options/ThirdSdkPath.h"

#include <memory>
#include <string>

// Process-wide holders of the server's own options, read by the parts that use them.
std::shared_ptr<CLocalSysOpt>& TavikOption();
std::shared_ptr<CLocalSysOpt>& MarrowOption();
std::shared_ptr<CBoolOption>& OfflineDebugOption();
std::shared_ptr<CLocalSysOpt>& TestRtspOption();
std::shared_ptr<C3RdSdkPath>& ThirdSdkPathOption();

// The values of TAVIK and MARROW, their defaults while they are not registered.
std::string TavikUrl();
std::string MarrowUrl();
// True while "@Develop-Offline-Debug" is registered and on: device calls then report success without I/O.
bool OfflineDebugIsOn();

// Run step: creates 3RD_SDK_PATH, which extends the search path at once.
void CreateThirdSdkPathOption();
// Run step: registers DEBUG, which installs the debug log.
void RegisterDebugOption();
// Start of the server init: TAVIK, MARROW and the group "@Develop-Debug" with its children.
void RegisterServerOptions();
// Last step of the shut-down: empties the option manager and drops TAVIK, MARROW and the offline flag.
void UnregisterServerOptions();
