/*
 * Asks the cube SDK for a cube's hardware information and copies it into the record. Input ports
 * are rebuilt from the reported list; a port whose logical number the cube already had keeps its
 * sources, new ones start without, and ports no longer reported are dropped. For example, old
 * ports 1 and 2 with reported 2 and 3 give port 2 with its sources and port 3 without. On failure
 * nothing is written.
 */
#include "gui/shell/seams/CubeChannels.h"

#include "gui/shell/seams/GuiSeams.h"
#include "model/records/CubeRecords.h"

#include <algorithm>

bool LoadCubeChannels(const std::string& wallId, CUBE_RESOURCE& cube)
{
    CUBE_HARDWAREINFO info;
    CubeOperations().GetCubeChannels(wallId, cube.index, info);
    // The SDK answers under its own tag; only the code says whether the query worked.
    if (info.status.Failed())
        return false;
    cube.engine = info.engine;
    cube.mcu = info.mcu;
    cube.fpga = info.fpga;
    cube.flash = info.flash;
    cube.signalchannel = info.signalchannel;
    cube.outport = info.outport;
    cube.wndchannel = info.wndchannel;
    std::vector<SPATH_INPUT_DYNAMIC> inputs;
    for (const SPATH_INPUT_STATIC& reported : info.inport) {
        SPATH_INPUT_DYNAMIC& input = inputs.emplace_back();
        // Only the reported static part is copied; the dynamic part starts empty.
        static_cast<SPATH_INPUT_STATIC&>(input) = reported;
        const auto previous = std::find_if(cube.inport.begin(), cube.inport.end(),
            [&](const SPATH_INPUT_DYNAMIC& old) { return old.logicno == reported.logicno; });
        if (previous != cube.inport.end())
            input.headwater = std::move(previous->headwater);
    }
    // Stable, so ports with the same logical number stay in the order the SDK reported them.
    std::stable_sort(inputs.begin(), inputs.end(),
        [](const SPATH_INPUT_DYNAMIC& a, const SPATH_INPUT_DYNAMIC& b) { return a.logicno < b.logicno; });
    cube.inport = std::move(inputs);
    return true;
}
