/*
 * Keeps one state record per Marrow system id in a function-local map, and each entry point takes
 * the wall-map lock before touching it. Registration connects to the service's message port,
 * stores the connection flag and a generated address list, and keeps the socket only when the
 * service accepts the cubes. The other calls close sockets or copy a record out.
 */
#include "cubesdk/entries/MarrowSystems.h"

#include "cubesdk/links/CubeLinkState.h"
#include "cubesdk/links/MarrowService.h"
#include "cubesdk/walls/CubeWallMap.h"

#include <map>

#include <sys/socket.h>
#include <unistd.h>

namespace {

std::map<int32_t, MARROW_SYSTEM_STATE>& Systems()
{
    static std::map<int32_t, MARROW_SYSTEM_STATE> systems;
    return systems;
}

// Setting the descriptor to -1 makes a second close of the same field do nothing.
void CloseSocket(int& socket)
{
    if (socket < 0)
        return;
    shutdown(socket, SHUT_RDWR);
    close(socket);
    socket = -1;
}

// Row-major codes of row x 100 + column: 2 rows and 3 columns give 0, 1, 2, 100, 101, 102.
std::vector<uint16_t> CubeAddresses(uint8_t rows, uint8_t columns)
{
    std::vector<uint16_t> addresses;
    for (uint16_t row = 0; row < rows; ++row) {
        for (uint16_t column = 0; column < columns; ++column)
            addresses.push_back(static_cast<uint16_t>(row * 100 + column));
    }
    return addresses;
}

} // namespace

void RegisterMarrowSystem(int32_t systemId, uint8_t rows, uint8_t columns)
{
    std::lock_guard lock(CubeWallMapLock());
    // The record is created on first use, so a failed registration still leaves an entry with its
    // flag and cubes.
    MARROW_SYSTEM_STATE& system = Systems()[systemId];
    // A socket left from an earlier registration would stay open with nobody reading it.
    CloseSocket(system.socket);
    int socket = -1;
    system.connected = ConnectMarrowMsgPort(MarrowServiceAddress().host, socket);
    system.cubes = {systemId, CubeAddresses(rows, columns), rows, columns};
    if (system.connected && RegisterMarrowCubes(socket, static_cast<uint32_t>(systemId), system.cubes.addresses))
        system.socket = socket;
    else
        CloseSocket(socket);
}

void DropMarrowSocket(int32_t systemId)
{
    std::lock_guard lock(CubeWallMapLock());
    const auto found = Systems().find(systemId);
    if (found != Systems().end())
        CloseSocket(found->second.socket);
}

void CloseMarrowSockets()
{
    std::lock_guard lock(CubeWallMapLock());
    for (auto& [systemId, system] : Systems())
        CloseSocket(system.socket);
}

void ForgetMarrowSystems()
{
    std::lock_guard lock(CubeWallMapLock());
    CloseMarrowSockets();
    Systems().clear();
}

std::optional<MARROW_SYSTEM_STATE> FindMarrowSystem(int32_t systemId)
{
    std::lock_guard lock(CubeWallMapLock());
    const auto found = Systems().find(systemId);
    if (found == Systems().end())
        return std::nullopt;
    return found->second;
}
