/*
 * Turns failed cube SDK results into one line of reasons. CReasons walks a result tree and keeps,
 * for each failed unit result, only its deepest failed unit steps. It maps each status to a phrase
 * and merges equal phrases into one reason that lists the cubes behind it, in first-seen order.
 * The entry functions differ in whether port and wall reasons name cubes, and in falling back on
 * the operation's own status.
 */
#include "cubesdk/entries/CubeFailureReason.h"

#include "cubesdk/entries/CubeSdkEntry.h"
#include "cubesdk/links/CubeServiceAddress.h"
#include "cubesdk/links/SerialPort.h"
#include "cubesdk/tables/CubeSdkStatus.h"
#include "model/vocabulary/ResourceTypes.h"
#include "platform/ResultStatusText.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

// What RunCubeOperation answers when it asked no cube: a command for every cube reaches only the panels.
constexpr RESULT_STATUS kNoCubeAsked(MODULE_CUBESDK, 3);

// One reason and the cubes it was given for (none for a reason of the port or of the whole wall).
struct CUBE_REASON {
    // The phrase; reasons are matched by it exactly.
    std::string what;
    // Names as CubeName gives them, each at most once.
    std::vector<std::string> cubes;
};

class CReasons {
public:
    // With everyCube, a reason of the port or of the whole wall names the cube it was given for as well.
    CReasons(const std::vector<CUBE_UNIT_PARAM>& cubes, bool everyCube = false) : cubes_(cubes), everyCube_(everyCube)
    {
    }

    // The failed cube results of the list, each at its deepest failed cube step.
    void AddFailed(const std::list<DEVICE_CMD_RESULT>& results)
    {
        for (const DEVICE_CMD_RESULT& result : results) {
            // Results of other types, or results that succeeded, are skipped together with their
            // steps, even when a step failed.
            if (!FailedCubeResult(result))
                continue;
            // A failed result with a failed unit step is replaced by its steps, so the reason
            // comes from the deepest failure. A failed result with no failed step counts itself.
            if (std::ranges::any_of(result.subroutine, FailedCubeResult))
                AddFailed(result.subroutine);
            else
                Add(result.status, result.action, result.oid);
        }
    }

    // A status of the cube SDK, of one cube when cubeId is given.
    void Add(RESULT_STATUS status, const std::string& command, const std::string& cubeId)
    {
        // Without everyCube, port, wall and unknown-command reasons carry no cube. The other
        // reasons name the cube whenever cubeId is given.
        const std::string wide = everyCube_ ? CubeName(cubeId) : std::string();
        // Transport statuses are matched by module and code, then the SDK's statuses by equality;
        // anything unmatched is reported as the raw status text.
        if (status.module == MODULE_CUBE_TRANSPORT && status.code == qov2::SERIAL_NOT_OPEN)
            Add(PortName() + " cannot be opened or configured", wide);
        else if (status.module == MODULE_CUBE_TRANSPORT && status.code == qov2::SERIAL_FAILED)
            Add("the command did not go out on " + PortName(), wide);
        else if (status == SdkStatus(CUBESDK_NO_TAVIK_CLIENT))
            Add("the cube SDK has no serial link (option TAVIK)", wide);
        else if (status == SdkStatus(CUBESDK_NO_WALL))
            Add("the cube SDK has not set up the wall", wide);
        else if (status == CUBE_SDK_ENTRY_MISSING)
            Add("the cube SDK is not started", wide);
        else if (status == SdkStatus(CUBESDK_NO_MARROW_LINK))
            Add("no link to the cube-management service", CubeName(cubeId));
        else if (status == SdkStatus(CUBESDK_NO_SUCH_CUBE))
            Add("no driver on this wall", CubeName(cubeId));
        else if (status == SdkStatus(CUBESDK_UNKNOWN_OPERATION))
            Add("the cube SDK knows no command " + command, wide);
        else if (status == SdkStatus(CUBESDK_NO_WINDOW_FRAME))
            Add("its driver built no window frame", CubeName(cubeId));
        else if (cubeId.empty())
            Add("the cube SDK answered " + ResultStatusText(status));
        else
            Add("answered " + ResultStatusText(status), CubeName(cubeId));
    }

    bool Empty() const { return reasons_.empty(); }

    std::string Text() const
    {
        // Example: {"answered X", [01-01, 01-02]} and {"the cube SDK is not started", []} give
        // "cubes 01-01, 01-02: answered X; the cube SDK is not started".
        std::string text;
        for (const CUBE_REASON& reason : reasons_) {
            if (!text.empty())
                text += "; ";
            if (!reason.cubes.empty()) {
                text += reason.cubes.size() == 1 ? "cube " : "cubes ";
                for (size_t at = 0; at < reason.cubes.size(); ++at)
                    text += (at == 0 ? "" : ", ") + reason.cubes[at];
                text += ": ";
            }
            text += reason.what;
        }
        return text;
    }

private:
    static bool FailedCubeResult(const DEVICE_CMD_RESULT& result)
    {
        return result.type == RT_UNIT && result.status.Failed();
    }

    void Add(const std::string& what, const std::string& cube = {})
    {
        // A linear search keeps reasons in first-seen order; a later cube with the same phrase
        // joins the existing reason.
        auto reason = std::ranges::find(reasons_, what, &CUBE_REASON::what);
        if (reason == reasons_.end())
            reason = reasons_.insert(reasons_.end(), CUBE_REASON{what, {}});
        // An empty cube adds the reason without a name, and a cube already listed is not repeated.
        if (!cube.empty() && std::ranges::find(reason->cubes, cube) == reason->cubes.end())
            reason->cubes.push_back(cube);
    }

    std::string PortName() const
    {
        const std::string port = CubeSerialPort(cubes_);
        // Used when no cube names a serial port.
        return port.empty() ? "the cubes' serial port" : port;
    }

    // "01-02" (row and column from 1) for a cube of the wall, any other as the SDK was given it; none for the
    // whole wall.
    std::string CubeName(const std::string& cubeId) const
    {
        const auto cube = std::ranges::find(cubes_, cubeId, &CUBE_UNIT_PARAM::cubeId);
        // Empty ids, and ids not among the wall's cubes, come back unchanged.
        if (cubeId.empty() || cube == cubes_.end())
            return cubeId;
        char name[16];
        // Row and column are zero-based, so row 0, column 1 prints as "01-02".
        std::snprintf(name, sizeof name, "%.2d-%.2d", cube->row + 1, cube->column + 1);
        return name;
    }

    // A reference: the vector passed to the constructor must outlive this object.
    const std::vector<CUBE_UNIT_PARAM>& cubes_;
    bool everyCube_;
    std::vector<CUBE_REASON> reasons_;
};

} // namespace

std::string CubeResultsFailure(const std::list<DEVICE_CMD_RESULT>& results, const std::vector<CUBE_UNIT_PARAM>& cubes)
{
    CReasons reasons(cubes);
    reasons.AddFailed(results);
    return reasons.Text();
}

std::string FailedCubesAndReasons(
    const std::list<DEVICE_CMD_RESULT>& results, const std::vector<CUBE_UNIT_PARAM>& cubes)
{
    CReasons reasons(cubes, true);
    reasons.AddFailed(results);
    return reasons.Text();
}

bool SomeCubesTookIt(RESULT_STATUS status)
{
    return status == SdkStatus(CUBESDK_PARTLY_FAILED);
}

std::string CubeOperationFailure(
    RESULT_STATUS status, const std::list<DEVICE_CMD_RESULT>& results, const std::vector<CUBE_UNIT_PARAM>& cubes)
{
    if (status.Succeeded())
        return {};
    if (status == kNoCubeAsked)
        return "no cube of the wall takes the command for all its cubes";
    CReasons reasons(cubes);
    reasons.AddFailed(results);
    // When no unit result failed, the operation's own status becomes the reason, with no command
    // and no cube.
    if (reasons.Empty())
        reasons.Add(status, {}, {});
    return reasons.Text();
}

std::string CubeSerialPort(const std::vector<CUBE_UNIT_PARAM>& cubes)
{
    std::optional<uint8_t> port;
    // Cubes reached through Marrow name no port. Of the others, the last one's COM number wins:
    // COM2 then COM5 answers "COM5".
    for (const CUBE_UNIT_PARAM& cube : cubes) {
        const CUBE_SERVICE_ADDRESS address = MakeServiceAddress(cube.url);
        if (address.kind != SERVICE_KIND_MARROW)
            port = address.comNumber;
    }
    return port ? "COM" + std::to_string(*port) : std::string();
}
