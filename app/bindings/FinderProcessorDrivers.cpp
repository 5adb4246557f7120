/*
 * Forwards each driver request to the manager returned by a stored accessor. The accessor is
 * called again on every request.
 */
#include "app/bindings/FinderProcessorDrivers.h"

// The default accessor is CProcessorMgr::GetInstance.
CFinderProcessorDrivers::CFinderProcessorDrivers() : CFinderProcessorDrivers(&CProcessorMgr::GetInstance) {}

// Calling an empty std::function throws std::bad_function_call, so the accessor given must not be
// empty.
CFinderProcessorDrivers::CFinderProcessorDrivers(std::function<CProcessorMgr&()> manager)
    : manager_(std::move(manager))
{
}

RESULT_STATUS CFinderProcessorDrivers::AddProcessor(const std::string& model, const std::string& oid,
                                                    const std::string& params)
{
    return manager_().AddProcessor(model, oid, params);
}

void CFinderProcessorDrivers::RemoveProcessor(const std::string& oid)
{
    manager_().RemoveProcessor(oid);
}

int CFinderProcessorDrivers::GetChannelCounts(const std::string& oid, int input)
{
    return manager_().GetChannelCounts(oid, input);
}
