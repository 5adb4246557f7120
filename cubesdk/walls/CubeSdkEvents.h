#pragma once

#include "model/records/WndOpResult.h"

#include <functional>
#include <string>
#include <string_view>

// A host function the SDK reports its events to: the event record and a text.
using CUBE_SDK_EVENT_FUNC = std::function<void(const DEVICE_CMD_RESULT& event, const std::string& text)>;

// Keeps both functions (an empty one does nothing). Only the second is called; the first is kept for the host.
void SetCubeSdkEventCallbacks(CUBE_SDK_EVENT_FUNC first, CUBE_SDK_EVENT_FUNC second);
// Calls the second function with a record holding only the event's name and the cube's resource type, and an
// empty text. Any thread may send.
void SendCubeSdkEvent(std::string_view name);
