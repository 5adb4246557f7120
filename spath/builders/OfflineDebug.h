#pragma once

// The option "@Develop-Offline-Debug": devices answer without being asked. Off while the option does not exist.
bool IsOfflineDebugOn();
