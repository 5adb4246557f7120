#pragma once

#include "cubesdk/links/TavikClient.h"
#include "platform/Event.h"

#include <cstdint>
#include <memory>
#include <string>

// Process-wide state of the cube links, which the SDK's start sets.

// The Tavik client. While there is none, every Tavik link operation is refused.
void SetInnerClient(std::unique_ptr<qov2::CInnerClient> client);
bool HasInnerClient();

// Where the Tavik serial-bridge service listens; its client is made from it.
struct TAVIK_SERVICE_ADDRESS {
    std::string host = "127.0.0.1";
    int32_t port = 5962;
};
TAVIK_SERVICE_ADDRESS TavikServiceAddress();
void SetTavikServiceAddress(const TAVIK_SERVICE_ADDRESS& address);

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
