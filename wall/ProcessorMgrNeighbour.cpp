/*
 * Forwards the walls' processor calls to the processor driver manager singleton. The event handler
 * rows come from the global filler function instead.
 */
#include "wall/ProcessorMgrNeighbour.h"

#include "devices/ProcessorMgr.h"

// The :: reaches the free function of the same name, which this member would otherwise hide.
void CProcessorMgrNeighbour::FillProcessorEventHandlers(PROCESSOR_EVENT_MAP& handlers)
{
    ::FillProcessorEventHandlers(handlers);
}

void CProcessorMgrNeighbour::UnloadProcessorDrivers()
{
    CProcessorMgr::GetInstance().UnloadProcessorDrivers();
}

RESULT_STATUS CProcessorMgrNeighbour::SwitchChannel(const std::string& processor, int channel,
                                                    const std::set<int>& outputs, DEVICE_CMD_RESULT& result)
{
    // The driver manager takes a list, so the set's outputs are copied in ascending order, each
    // appearing once; ReleaseChannel passes its set on unchanged.
    const std::list<int32_t> outputList(outputs.begin(), outputs.end());
    return CProcessorMgr::GetInstance().SwitchChannel(processor, channel, outputList, result);
}

RESULT_STATUS CProcessorMgrNeighbour::ReleaseChannel(const std::string& processor, int channel,
                                                     const std::set<int>& values, DEVICE_CMD_RESULT& result)
{
    return CProcessorMgr::GetInstance().ReleaseChannel(processor, channel, values, result);
}
