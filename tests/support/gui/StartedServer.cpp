#include "support/gui/StartedServer.h"

#include "spath/graph/SPathHostFunctions.h"
#include "store/manager/ZOLTResourceMgr.h"

namespace {

// What the program's export of that name answers, for the finder of a program that exports nothing.
RESULT_STATUS LookUpResource(int type, const std::string& oid, int detailed, ZOLT_RESOURCE_PTR& record)
{
    record = CZOLTResourceMgr::GetInstance().GetResource(type, oid, detailed != 0);
    return RESULT_STATUS(MODULE_SERVER, record ? 0 : 0x2006);
}

} // namespace

StartedServer::StartedServer()
{
    SetSPathHostFunctions({nullptr, &LookUpResource});
    InitServer(chain_.initSteps);
}

StartedServer::~StartedServer()
{
    ShutdownServer(chain_.shutdownSteps);
    SetSPathHostFunctions({});
}
