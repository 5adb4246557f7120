#pragma once

#include "spath/graph/SPathResourceStore.h"

class CZOLTResourceMgr;

// The finder's resource store on a real installation: the resource manager's observer lists and its detailed
// look-ups. The manager calls the observers on the changing thread and the builders read back through it during
// the call; it takes no lock of its own, so that read-back cannot block.
class CSPathManagerStore : public ISPathResourceStore {
public:
    explicit CSPathManagerStore(CZOLTResourceMgr& manager) : manager_(manager) {}

    void RegisterAddDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer) override;
    void RegisterModifyDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer) override;
    void RegisterDeleteDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer) override;
    ZOLT_RESOURCE_PTR GetResource(int type, const std::string& oid) override;
    ZOLT_RESOURCE_PTR GetResourceByProvider(int type, const std::string& oid) override;

private:
    CZOLTResourceMgr& manager_;
};
