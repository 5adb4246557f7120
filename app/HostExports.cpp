/*
 * C-linkage entry points that modules in the process call by name. Each one hands its arguments to
 * a process-wide singleton (the option manager, the resource manager, the message broadcaster or
 * the redundancy interface) or to a helper. The resource look-ups turn the manager's answer into a
 * RESULT_STATUS, and return any value through reference parameters.
 */
#include "core/host/HostExports.h"

#include "core/diagnostics/DebugLogAgent.h"
#include "core/host/RedundinterfaceAPI.h"
#include "core/options/ServerOptions.h"
#include "core/options/SysOptMgr.h"
#include "core/server/ZOLTMsgBroadcaster.h"
#include "model/vocabulary/SignalPairTable.h"
#include "platform/WorkPath.h"
#include "store/manager/ZOLTResourceMgr.h"

#include <new>

// The functions that the program exports by name for the modules running in it. Each builds the component it
// needs on first use and forwards to it.

namespace {

// Status code reported under MODULE_SERVER when the resource manager returns no record.
constexpr uint32_t kResourceNotFound = 0x2006;

} // namespace

extern "C" const char* GetKOLMWorkPath()
{
    // A function-local static, so it is computed once, on the first call, from the executable's
    // path. The returned pointer stays valid for the rest of the process because the string is
    // never changed.
    static const std::string workPath = OptionWorkPathOf(ExecutablePath());
    return workPath.c_str();
}

extern "C" CDebugLogAgent* CreateDebugLog()
{
    // The nothrow form returns null instead of throwing when allocation fails. The caller owns the
    // agent.
    return new (std::nothrow) CDebugLogAgent;
}

extern "C" void AddSysOpt(std::shared_ptr<ISysOpt> option)
{
    CSysOptMgr::GetInstance().Add(option);
}

extern "C" RESULT_STATUS GetSysOptValue(const std::string& name, std::string& value)
{
    return CSysOptMgr::GetInstance().GetValue(name, value);
}

extern "C" RESULT_STATUS GetDataFromResDB(const std::string& storeName, const std::string& key, std::string& value)
{
    // The list starts with the one key and an empty value. Afterwards the front pair's value is
    // copied out whatever the status, so a failed look-up can still overwrite the caller's value
    // with an empty string.
    TEXT_PAIR_LIST pairs{{key, std::string()}};
    const RESULT_STATUS status = CZOLTResourceMgr::GetInstance().GetXmlData(storeName, pairs);
    if (!pairs.empty())
        value = pairs.front().second;
    return status;
}

extern "C" RESULT_STATUS GetDataFromResouce(const std::string& storeName, const std::list<const std::string*>& keys,
    std::string& value)
{
    // Only the first key is used. An empty list or a null first key returns a default-constructed
    // status and leaves value untouched.
    if (keys.empty() || !keys.front())
        return RESULT_STATUS();
    return GetDataFromResDB(storeName, *keys.front(), value);
}

extern "C" RESULT_STATUS InterGetZOLTResouceEx(int type, const std::string& oid, int detailed, bool flag1, bool flag2,
    ZOLT_RESOURCE_PTR& record)
{
    // Any nonzero detailed counts as true. The record is assigned either way, and the code is 0
    // when a record came back, kResourceNotFound otherwise.
    record = CZOLTResourceMgr::GetInstance().GetResource(type, oid, detailed != 0, flag1, flag2);
    return RESULT_STATUS(MODULE_SERVER, record ? 0 : kResourceNotFound);
}

extern "C" RESULT_STATUS GetZOLTResouceEx(int type, const std::string& oid, int detailed, ZOLT_RESOURCE_PTR& record)
{
    // The short form fixes flag1 to false and flag2 to true.
    return InterGetZOLTResouceEx(type, oid, detailed, false, true, record);
}

extern "C" RESULT_STATUS GetZOLTResouce(int type, const std::string& oid, ZOLT_RESOURCE_PTR& record)
{
    return GetZOLTResouceEx(type, oid, 1, record);
}

extern "C" void BroadcastZOLTMsg(VMSG_LIST& messages)
{
    CZOLTMsgBroadcaster::GetInstance().PostMessages(messages);
}

extern "C" void ZOLTConvertAPSignalOut(uint32_t* signalOut)
{
    // A null pointer is ignored; otherwise the value is converted in place.
    if (signalOut)
        ConvertAPSignalOut(*signalOut);
}

extern "C" uint64_t ZOLT2RYXRegisterRecvFunc(void* function)
{
    return CRedundinterfaceAPI::GetInstance().RegisterRecvFunc(function);
}

extern "C" uint64_t ZOLT2RYXRegisterSendFunc(void* function)
{
    return CRedundinterfaceAPI::GetInstance().RegisterSendFunc(function);
}

extern "C" uint64_t ZOLT2RYXSendData(const std::string& tag, const std::string& data)
{
    return CRedundinterfaceAPI::GetInstance().SendData(tag, data);
}

extern "C" bool ZOLT2RYXIsNormal()
{
    return CRedundinterfaceAPI::GetInstance().IsNormal();
}

extern "C" bool IsOffLineDebug()
{
    return OfflineDebugIsOn();
}
