#include "core/host/HostExports.h"
#include "model/vocabulary/ResourceTypes.h"

// Loaded into the finder's tests: the two host functions under their export names, over one signal.

extern "C" {

int createDebugLogCalls = 0;

CDebugLogAgent* CreateDebugLog()
{
    ++createDebugLogCalls;
    return nullptr;
}

RESULT_STATUS GetZOLTResouceEx(int type, const std::string& oid, int, ZOLT_RESOURCE_PTR& record)
{
    record.reset();
    if (type == RT_SIGNAL && oid == "KOLM_SIGNAL.MODULE") {
        auto signal = std::make_shared<BASE_SIGNAL_RESOURCE>();
        signal->oid = oid;
        signal->type = RT_SIGNAL;
        signal->output = 7;
        signal->model = "from the module";
        record = signal;
    }
    return RESULT_STATUS(MODULE_SERVER, record ? 0 : 0x2006);
}
}
