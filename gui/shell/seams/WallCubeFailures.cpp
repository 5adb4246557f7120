/*
 * Turns the cube SDK's answers about a wall into text for the operator. Each function returns
 * empty when there is nothing to explain. Otherwise it builds the wall's cube list with WallCubes
 * and passes it, with the SDK's results, to the reason builders. WallCubes reads the wall's unit
 * entries through the walls seam and the seam's resource manager.
 */
#include "gui/shell/seams/WallCubeFailures.h"

#include "cubesdk/entries/CubeFailureReason.h"
#include "cubesdk/tables/CubeSdkStatus.h"
#include "gui/shell/seams/GuiSeams.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/manager/ZOLTResourceMgr.h"

#include <algorithm>
#include <iterator>

namespace {

// The wall's cubes as the wall engine hands them to the cube SDK.
std::vector<CUBE_UNIT_PARAM> WallCubes(const std::string& wallId)
{
    std::vector<CUBE_UNIT_PARAM> cubes;
    const std::shared_ptr<WALL_RESOURCE> wall = WallOperations().GetWallResource(wallId);
    // An unknown wall gives an empty cube list.
    if (!wall)
        return cubes;
    for (const WALL_UNIT_INDEX& entry : wall->lsp) {
        const auto cube = std::dynamic_pointer_cast<CUBE_RESOURCE>(ResourceMgr().GetResource(RT_UNIT, entry.oid, true));
        // Units missing from the manager, or not cube resources, are skipped; cubes keep the order
        // of the wall's entries.
        if (cube)
            cubes.push_back(MakeCubeUnitParam(*cube));
    }
    return cubes;
}

} // namespace

QString WindowCubeFailureNote(const std::string& wallId, const WND_STATUSTREE_LIST& results)
{
    // Only the first window result is judged, and a null first result counts as no result.
    if (results.empty() || !results.front())
        return {};
    const std::string reason = CubeResultsFailure(results.front()->statustree, WallCubes(wallId));
    // A reason X becomes " (X)", ready to append to the window's line; no reason appends nothing.
    return reason.empty() ? QString() : " (" + QString::fromStdString(reason) + ")";
}

QString CubeCommandFailure(const std::string& wallId, const CUBE_COMMAND_ANSWER& answer)
{
    if (answer.status.Succeeded())
        return {};
    return QString::fromStdString(CubeOperationFailure(answer.status, answer.results, WallCubes(wallId)));
}

CUBE_COMMAND_OUTCOME CubeCommandOutcome(const std::string& wallId, const CUBE_COMMAND_ANSWER& answer)
{
    if (answer.status.Succeeded())
        return {};
    if (SomeCubesTookIt(answer.status))
        return {CUBES_TOOK_IT::Some, QString::fromStdString(FailedCubesAndReasons(answer.results, WallCubes(wallId)))};
    // When no cube took the command, the full failure text is used.
    return {CUBES_TOOK_IT::None, CubeCommandFailure(wallId, answer)};
}

QString WindowMoveCubeFailure(const std::string& wallId, const WND_STATUSTREE_LIST& results)
{
    if (results.empty() || !results.front())
        return {};
    std::list<DEVICE_CMD_RESULT> steps;
    // Steps answering the unknown-operation status are dropped before judging, so they do not
    // count as failures.
    std::ranges::copy_if(results.front()->statustree, std::back_inserter(steps), [](const DEVICE_CMD_RESULT& step) {
        return step.status != SdkStatus(CUBESDK_UNKNOWN_OPERATION);
    });
    return QString::fromStdString(CubeResultsFailure(steps, WallCubes(wallId)));
}

QString WallPanels(const std::string& wallId)
{
    const std::string port = CubeSerialPort(WallCubes(wallId));
    // With no port named by the wall's cubes, the text is just "the panels".
    return port.empty() ? QString("the panels") : QString::fromStdString("the panels on " + port);
}
