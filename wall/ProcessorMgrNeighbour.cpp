#include "wall/ProcessorMgrNeighbour.h"

#include "devices/ProcessorMgr.h"

void CProcessorMgrNeighbour::FillProcessorEventHandlers(PROCESSOR_EVENT_MAP& handlers)
{
    ::FillProcessorEventHandlers(handlers);
}

void CProcessorMgrNeighbour::UnloadProcessorDrivers()
{
    CProcessorMgr::GetInstance().UnloadProcessorDrivers();
}
