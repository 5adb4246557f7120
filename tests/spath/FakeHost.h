#pragma once

#include "spath/FakeResourceStore.h"
#include "spath/graph/SPathHostFunctions.h"

// Host functions over a fake resource store: the look-up answers from the store as the executable's export
// answers from the resource manager. Installed for the next start of the route visitor while it lives.
class CFakeHost {
public:
    explicit CFakeHost(CFakeResourceStore& store);
    ~CFakeHost();
    CFakeHost(const CFakeHost&) = delete;
    CFakeHost& operator=(const CFakeHost&) = delete;

    static RESULT_STATUS GetZOLTResouceEx(int type, const std::string& oid, int detailed, ZOLT_RESOURCE_PTR& record);
    // Every look-up asked for, as "<type>:<oid>:<detailed>".
    static std::vector<std::string> requests;
};
