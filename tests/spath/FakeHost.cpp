/*
 * Answers the route visitor's resource look-up from a fake store reached through a file-level
 * pointer, logging each request as it goes.
 */
#include "spath/FakeHost.h"

namespace {

CFakeResourceStore* hostStore = nullptr;

} // namespace

std::vector<std::string> CFakeHost::requests;

CFakeHost::CFakeHost(CFakeResourceStore& store)
{
    hostStore = &store;
    requests.clear();
    // Only the look-up is installed; the other host function stays null.
    SetSPathHostFunctions({nullptr, &CFakeHost::GetZOLTResouceEx});
}

CFakeHost::~CFakeHost()
{
    SetSPathHostFunctions({});
    hostStore = nullptr;
}

RESULT_STATUS CFakeHost::GetZOLTResouceEx(int type, const std::string& oid, int detailed, ZOLT_RESOURCE_PTR& record)
{
    requests.push_back(std::to_string(type) + ':' + oid + ':' + std::to_string(detailed));
    // Without an installed store, every look-up fails.
    record = hostStore ? hostStore->GetResource(type, oid) : nullptr;
    return RESULT_STATUS(MODULE_SERVER, record ? 0 : 0x2006);
}
