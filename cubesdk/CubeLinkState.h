#pragma once

#include "cubesdk/TavikClient.h"
#include "platform/Event.h"

#include <cstdint>
#include <memory>
#include <string>

// Process-wide state of the cube links, which the SDK's start sets.

// The Tavik client. While there is none, every Tavik link operation is refused.
void SetInnerClient(std::unique_ptr<qov2::CInnerClient> client);
bool HasInnerClient();

// Where the Marrow cube-management service takes messages.
struct MARROW_SERVICE_ADDRESS {
    std::string host = "127.0.0.1";
    uint16_t messagePort = 5801;
};
MARROW_SERVICE_ADDRESS MarrowServiceAddress();
void SetMarrowServiceAddress(const MARROW_SERVICE_ADDRESS& address);

// The SDK's cancel event: created signalled; the SDK's stop resets it and its start sets it again.
// A Marrow connect gives up at once while it is reset.
CEvent& CubeSdkCancelEvent();
