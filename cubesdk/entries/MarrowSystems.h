#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// What the SDK keeps per Marrow system id (process-wide, under the wall-map lock): whether the message port
// answered, the cubes last registered, and the socket of an accepted registration.
struct MARROW_SYSTEM_CUBES {
    int32_t systemId = -1;
    std::vector<uint16_t> addresses; // row x 100 + column, row by row
    uint8_t rows = 0;
    uint8_t columns = 0;
};

struct MARROW_SYSTEM_STATE {
    bool connected = false;
    MARROW_SYSTEM_CUBES cubes;
    int socket = -1; // -1: no accepted registration
};

// Closes the system's earlier socket, connects to the service's message port and registers the cubes of a
// wall of that size; the socket is kept only when the service accepts them.
void RegisterMarrowSystem(int32_t systemId, uint8_t rows, uint8_t columns);
// Shuts down and closes the system's socket and forgets it.
void DropMarrowSocket(int32_t systemId);
// The same for every system.
void CloseMarrowSockets();
// Closes every socket and forgets every system with its connection flag and cubes.
void ForgetMarrowSystems();
std::optional<MARROW_SYSTEM_STATE> FindMarrowSystem(int32_t systemId);
