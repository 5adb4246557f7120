/*
 * Keeps one command address, a wall and a cube, in a global guarded by addressLock. Every getter,
 * setter and sender goes through UpdateAddress, which applies the given changes and returns a copy
 * in a single locked step. The command then runs on that copy after the lock is released, so the
 * SDK call never holds the lock and a sender sends to the address it set.
 */
#include "gui/shell/seams/CubeCommandPath.h"

#include "core/options/ServerOptions.h"
#include "gui/shell/seams/GuiSeams.h"

#include <mutex>
#include <optional>

namespace {

struct CUBE_COMMAND_ADDRESS {
    std::string wallId;
    std::string cubeId;
};

std::mutex addressLock;
CUBE_COMMAND_ADDRESS currentAddress;

// Changes what is given and answers the address as it then stands, in one step.
CUBE_COMMAND_ADDRESS UpdateAddress(
    const std::optional<std::string>& wallId, const std::optional<std::string>& cubeId)
{
    std::lock_guard lock(addressLock);
    if (wallId)
        currentAddress.wallId = *wallId;
    if (cubeId)
        currentAddress.cubeId = *cubeId;
    // Returned by value, so callers work on a copy that later changes do not affect.
    return currentAddress;
}

CUBE_COMMAND_ANSWER Run(const CUBE_COMMAND_ADDRESS& address, const std::string& key, const std::string& value)
{
    // The answer when nothing is sent: a server status with code 0 and no results.
    CUBE_COMMAND_ANSWER answer{RESULT_STATUS(MODULE_SERVER, 0), {}};
    if (!OfflineDebugIsOn())
        answer.status =
            CubeOperations().RunCubeOperation(address.wallId, address.cubeId, {{key, value}}, answer.results);
    return answer;
}

// The senders whose callers are told nothing of the answer.
void Send(const CUBE_COMMAND_ADDRESS& address, const std::string& key, const std::string& value)
{
    Run(address, key, value);
}

} // namespace

std::string CurrentCubeWallId()
{
    // Passing nullopt for both only reads the address under the lock.
    return UpdateAddress(std::nullopt, std::nullopt).wallId;
}

std::string CurrentCubeTarget()
{
    return UpdateAddress(std::nullopt, std::nullopt).cubeId;
}

void SetCurrentCubeWallId(const std::string& wallId)
{
    UpdateAddress(wallId, std::nullopt);
}

void SetCurrentCubeTarget(const std::string& cubeId)
{
    UpdateAddress(std::nullopt, cubeId);
}

void SendCubeCommand(const std::string& key, const std::string& value)
{
    Send(UpdateAddress(std::nullopt, std::nullopt), key, value);
}

void SendCubeOsdKey(const std::string& keyCode)
{
    SendCubeCommand("OSDMENU", keyCode);
}

CUBE_COMMAND_ANSWER RunCubeCommandOnWall(const std::string& wallId, const std::string& key, const std::string& value)
{
    // The wall stays set after the call, so later SendCubeCommand calls go to it as well.
    return Run(UpdateAddress(wallId, std::nullopt), key, value);
}

void SendCubeCommandToAllCubes(const std::string& wallId, const std::string& key, const std::string& value)
{
    // The empty target stays set as well, so later SendCubeCommand calls also reach every cube
    // until a target is set again.
    Send(UpdateAddress(wallId, std::string()), key, value);
}
