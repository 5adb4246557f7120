#pragma once

#include "model/records/WndOpResult.h"

// What the adapter's wrappers answer with "@Develop-Offline-Debug" on.
inline constexpr RESULT_STATUS OFFLINE_SUCCESS(MODULE_SERVER, 0);

// True with "@Develop-Offline-Debug" on; the result record, when given, then reports OFFLINE_SUCCESS.
bool TakeOfflineShortCut(DEVICE_CMD_RESULT* result = nullptr);
