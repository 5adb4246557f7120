/*
 * Forwards each resource question from the walls to the process-wide CZOLTResourceMgr singleton,
 * adding only the fixed arguments below.
 */
#include "app/bindings/ResourceMgrNeighbour.h"

#include "store/manager/ZOLTResourceMgr.h"

ZOLT_RESOURCE_PTR CResourceMgrNeighbour::GetResource(int type, const std::string& oid)
{
    // The third argument is always true here, whatever the wall asks.
    return CZOLTResourceMgr::GetInstance().GetResource(type, oid, true);
}

void CResourceMgrNeighbour::RegisterAddDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer)
{
    // Ownership of the observer moves into the manager, which leaves the caller's pointer empty.
    CZOLTResourceMgr::GetInstance().RegisterAddDelegate(type, std::move(observer));
}

void CResourceMgrNeighbour::RegisterModifyDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer)
{
    CZOLTResourceMgr::GetInstance().RegisterModifyDelegate(type, std::move(observer));
}

void CResourceMgrNeighbour::RegisterDeleteDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer)
{
    CZOLTResourceMgr::GetInstance().RegisterDeleteDelegate(type, std::move(observer));
}

ZOLT_RESOURCE_PTR CResourceMgrNeighbour::FindFirstResource(int type, const std::set<std::string>& texts)
{
    return CZOLTResourceMgr::GetInstance().FindFirstResource(type, texts);
}

bool CResourceMgrNeighbour::IsListedApplication(const std::string& command)
{
    // The leading :: selects the free function rather than this member of the same name, which
    // would call itself.
    return ::IsListedApplication(command, CZOLTResourceMgr::GetInstance());
}
