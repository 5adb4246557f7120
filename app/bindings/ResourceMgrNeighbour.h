#pragma once

#include "wall/walls/WallNeighbours.h"

// The walls' neighbour over the process's resource manager: detailed records, observers kept by the manager.
class CResourceMgrNeighbour : public IWallResourceMgr {
public:
    ZOLT_RESOURCE_PTR GetResource(int type, const std::string& oid) override;
    void RegisterAddDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer) override;
    void RegisterModifyDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer) override;
    void RegisterDeleteDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer) override;
    ZOLT_RESOURCE_PTR FindFirstResource(int type, const std::set<std::string>& texts) override;
    bool IsListedApplication(const std::string& command) override;
};
